#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The label under a picture of the browser's icon grid: a text wider than its cell wraps
// over two lines, breaking at the last space that lets the first line fit, else after the
// last character that fits; only where even two lines are too short does the second line
// end in "...".
namespace labellines {

// The width of a text in pixels.
using Measure = std::function<int(std::u16string_view)>;

// One line when the text fits the width, else two. A character pair that makes one
// character is never split.
std::vector<std::u16string> BreakLabel(std::u16string_view text, int width, const Measure& measure);

} // namespace labellines
