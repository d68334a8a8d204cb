#pragma once

#include <cstdint>
#include <string_view>

// The lettering windows' message boxes: a text from the string table with the caption
// "Confirm" and the information icon. A "%c" in the text takes a character, "%d" a number,
// "%s" a text.
void ShowLetteringMessage(std::uint32_t textId);
void ShowLetteringNumberMessage(std::uint32_t textId, int number);
void ShowLetteringCharMessage(std::uint32_t textId, char16_t ch);
void ShowLetteringTextMessage(std::uint32_t textId, std::u16string_view text);

// The number check of a dialog's edit: "Please enter an integer between %d and %d." with the
// program's title and the warning icon.
void ShowIntegerRangeMessage(int minimum, int maximum);
