#include "Brodaline/res/BrodalineTexts.h"

platform::ResourceTexts& BrodalineTexts() {
    static platform::ResourceTexts texts(BrodalineEnglishTexts());
    return texts;
}

std::u16string LoadResString(std::uint32_t id) {
    return BrodalineTexts().Get(id);
}

platform::MessageResult ShowResMessage(std::uint32_t textId, std::uint32_t captionId, platform::MessageIcon icon,
                                       platform::MessageButtons buttons) {
    return ShowResMessageText(LoadResString(textId), captionId, icon, buttons);
}

platform::MessageResult ShowResMessageText(std::u16string_view text, std::uint32_t captionId,
                                           platform::MessageIcon icon, platform::MessageButtons buttons) {
    return platform::CurrentMessages().Show(text, LoadResString(captionId), icon, buttons);
}
