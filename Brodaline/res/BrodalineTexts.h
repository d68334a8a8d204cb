#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/MessageService.h"
#include "platform/ResourceTexts.h"
#include "Brodaline/res/Resource.h"

// The program's string table: the English texts built in, and the Japanese module
// "BrodalineJ" when the interface language asks for it.
std::span<const platform::TextEntry> BrodalineEnglishTexts();
platform::ResourceTexts& BrodalineTexts();
// The command prompts, a table of their own beside the string table that keeps the commands'
// menu texts under the same ids.
std::span<const platform::TextEntry> BrodalineEnglishPrompts();

// One text of the program's string table (empty when no table holds the id).
std::u16string LoadResString(std::uint32_t id);

// A command's prompt: its description and its tooltip. Both are empty when the command has none,
// and while a language module holds the texts, as the prompts are English only.
struct CommandPrompt {
    std::u16string description;
    std::u16string tooltip;
};
CommandPrompt LoadResPrompt(std::uint32_t commandId);

// A message box with a text and a caption from the program's string table, shown through
// the current message service.
platform::MessageResult ShowResMessage(std::uint32_t textId, std::uint32_t captionId, platform::MessageIcon icon,
                                       platform::MessageButtons buttons = platform::MessageButtons::Ok);
// The same with a text already made (for example a formatted one).
platform::MessageResult ShowResMessageText(std::u16string_view text, std::uint32_t captionId,
                                           platform::MessageIcon icon,
                                           platform::MessageButtons buttons = platform::MessageButtons::Ok);
