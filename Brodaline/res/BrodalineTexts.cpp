/*
 * Looks up the program's texts and command prompts by id and shows messages made from them.
 */
#include "Brodaline/res/BrodalineTexts.h"

platform::ResourceTexts& BrodalineTexts() {
    // Created on first use and handed out by reference, so a language module loaded into it
    // affects later lookups everywhere.
    static platform::ResourceTexts texts(BrodalineEnglishTexts());
    return texts;
}

std::u16string LoadResString(std::uint32_t id) {
    return BrodalineTexts().Get(id);
}

CommandPrompt LoadResPrompt(std::uint32_t commandId) {
    static const platform::ResourceTexts prompts(BrodalineEnglishPrompts());
    if (BrodalineTexts().IsLanguageModuleLoaded()) {
        return {};
    }
    const std::u16string text = prompts.Get(commandId);
    // The first line break parts description from tooltip: "Open a file\nOpen" gives "Open a file"
    // and "Open". Without a break the whole text is the description.
    const std::size_t lineBreak = text.find(u'\n');
    if (lineBreak == std::u16string::npos) {
        return {text, {}};
    }
    return {text.substr(0, lineBreak), text.substr(lineBreak + 1)};
}

platform::MessageResult ShowResMessage(std::uint32_t textId, std::uint32_t captionId, platform::MessageIcon icon,
                                       platform::MessageButtons buttons) {
    return ShowResMessageText(LoadResString(textId), captionId, icon, buttons);
}

platform::MessageResult ShowResMessageText(std::u16string_view text, std::uint32_t captionId,
                                           platform::MessageIcon icon, platform::MessageButtons buttons) {
    return platform::CurrentMessages().Show(text, LoadResString(captionId), icon, buttons);
}
