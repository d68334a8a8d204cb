#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "DLL/Sendora/SendoraResource.h"
#include "platform/MessageService.h"
#include "platform/ResourceTexts.h"

// The transfer library's string table: the English texts built in, and those of the language
// module while one is installed (CSendoraApp::ChangeLanguage).
std::span<const platform::TextEntry> SendoraEnglishTexts();

// One text of the library's table (empty when no table holds the id).
std::u16string LoadSendoraString(std::uint32_t id);

// A message box with a text and a caption from the library's table, shown through the
// current message service.
platform::MessageResult ShowSendoraMessage(std::uint32_t textId, std::uint32_t captionId, platform::MessageIcon icon,
                                           platform::MessageButtons buttons = platform::MessageButtons::Ok);
// The same with a text already made.
platform::MessageResult ShowSendoraMessageText(std::u16string_view text, std::uint32_t captionId,
                                               platform::MessageIcon icon,
                                               platform::MessageButtons buttons = platform::MessageButtons::Ok);
