#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "DLL/Peekwell/PeekwellResource.h"
#include "platform/TextEntry.h"

// The preview library's string table: the English texts built in, and those of the language
// module while one is installed (CPeekwellApp::ChangeLanguage).
std::span<const platform::TextEntry> PeekwellEnglishTexts();

// One text of the library's table (empty when no table holds the id).
std::u16string LoadPeekwellString(std::uint32_t id);
