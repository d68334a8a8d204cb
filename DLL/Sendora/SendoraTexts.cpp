/*
 * Turns resource ids into UTF-16 texts through the application object's table and shows them in
 * message boxes. Both message functions end in the current message service, which also gets the
 * caption looked up by id.
 */
#include "DLL/Sendora/SendoraTexts.h"

#include "DLL/Sendora/SendoraApp.h"

std::u16string LoadSendoraString(std::uint32_t id) {
    return CSendoraApp::Get().Texts().Get(id);
}

platform::MessageResult ShowSendoraMessage(std::uint32_t textId, std::uint32_t captionId, platform::MessageIcon icon,
                                           platform::MessageButtons buttons) {
    // The loaded string is a temporary that lives until this call returns, long enough for the
    // view taken of it.
    return ShowSendoraMessageText(LoadSendoraString(textId), captionId, icon, buttons);
}

platform::MessageResult ShowSendoraMessageText(std::u16string_view text, std::uint32_t captionId,
                                               platform::MessageIcon icon, platform::MessageButtons buttons) {
    return platform::CurrentMessages().Show(text, LoadSendoraString(captionId), icon, buttons);
}
