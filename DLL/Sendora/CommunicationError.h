#pragma once

#include <cstdint>
#include <optional>

#include "platform/MessageService.h"

// The message that tells the user about a transfer result: a host code 1..12 its own text, a
// code above 13 "No defined error.", a code with bit 0x8000 set (a machine code, and negative
// codes such as -1) the machine text 12520 + n for 0x8000 + n (n 1..32) or 12520. Codes 0, 4
// and 13 tell nothing. Every message has the warning icon but "out of memory" (10).
struct CommunicationMessage {
    std::uint32_t textId;
    platform::MessageIcon icon;
};
std::optional<CommunicationMessage> CommunicationErrorMessage(int code);

// Shows the message of a result with the caption "Communication Error" through the current
// message service; nothing for the silent codes.
void ShowCommunicationErrorMessage(int code);
