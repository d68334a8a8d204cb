#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "embroidery/ColorData.h"
#include "platform/TextCodec.h"

// Colour names are kept in the interface's 8-bit code page: CP932 for the Japanese interface,
// CP1252 otherwise. At most this many bytes of a name are stored.
constexpr std::size_t COLOR_NAME_MAX_BYTES = 30;

platform::CodePage InterfaceCodePage(int language);
// The code page of the running program's interface (CP1252 without an application object).
platform::CodePage CurrentInterfaceCodePage();

// The first bytes of an 8-bit text, at most maxBytes, never ending in the middle of a
// double-byte character of the code page.
std::string CutCodePageText(std::string_view bytes, platform::CodePage page, std::size_t maxBytes);

// The name of a colour: the text up to a NUL, converted to the code page and cut to 30
// bytes, the rest of the 32-byte field zero.
void SetColorName(tagColorData& color, std::u16string_view text, platform::CodePage page);
// The same for a name that is already 8-bit text in the code page (a chart file's field).
void SetColorNameBytes(tagColorData& color, std::string_view bytes, platform::CodePage page);
std::u16string ColorNameText(const tagColorData& color, platform::CodePage page);

// The text without leading and trailing blanks (spaces, tabs, ideographic spaces).
std::u16string TrimBlanks(std::u16string_view text);
