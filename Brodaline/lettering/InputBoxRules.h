#pragma once

#include <string_view>

// The most characters the input method box hands to the letter window at once (the letter
// window's limit).
constexpr int INPUT_BOX_MAX_CHARS = 80;

// Enter in the input method box: true when its text may be typed into the letter window;
// a longer text shows 10516 with the limit and the box stays open.
bool AcceptInputBoxText(std::u16string_view text);
