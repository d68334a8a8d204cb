/*
 * Turns a transfer result into a text id and an icon, and shows them. Machine codes are tested
 * first because they are also greater than Silent and would otherwise get the undefined-error
 * text.
 */
#include "DLL/Sendora/CommunicationError.h"

#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"

std::optional<CommunicationMessage> CommunicationErrorMessage(int code) {
    constexpr auto warning = platform::MessageIcon::Warning;
    if (code < 0 || (code & 0x8000) != 0) {
        // 0x8005 gives n = 5 and text base + 5; 0x8028 (n = 40) and -1 fall outside 1 to 32 and
        // give the base text.
        const int n = code - TransferResult::MachineBase;
        return CommunicationMessage{IDS_MACHINE_ERROR_BASE + (n >= 1 && n <= 32 ? n : 0), warning};
    }
    if (code == TransferResult::Success || code == TransferResult::Cancelled || code == TransferResult::Silent) {
        return std::nullopt;
    }
    if (code > TransferResult::Silent) {
        return CommunicationMessage{IDS_NO_DEFINED_ERROR, warning};
    }
    const auto icon = code == TransferResult::OutOfMemory ? platform::MessageIcon::Error : warning;
    return CommunicationMessage{IDS_NO_DEFINED_ERROR + static_cast<std::uint32_t>(code), icon};
}

void ShowCommunicationErrorMessage(int code) {
    if (const auto message = CommunicationErrorMessage(code)) {
        ShowSendoraMessage(message->textId, IDS_CAPTION_COMM_ERROR, message->icon);
    }
}
