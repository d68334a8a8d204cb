#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text conversions that never depend on the machine's locale. Malformed input never throws:
// a byte sequence or code unit that cannot be decoded becomes U+FFFD, a character that a
// code page cannot hold becomes '?'.

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The two 8-bit code pages that design and setting files use.
enum class CodePage { Cp932 = 932, Cp1252 = 1252 };

std::u16string DecodeCodePage(std::string_view bytes, CodePage page);
std::string EncodeCodePage(std::u16string_view text, CodePage page);

// Folds letters for comparisons without regard to case (Latin, Greek and Cyrillic letters,
// including the full-width Latin ones); other characters stay as they are.
char16_t FoldCase(char16_t c);
std::u16string FoldCase(std::u16string_view text);
// The reverse of FoldCase: the same small letters made capitals.
char16_t UpperCase(char16_t c);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

} // namespace platform
