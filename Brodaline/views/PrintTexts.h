#pragma once

#include <string>
#include <string_view>

// The texts of a printed page.

// The header line: the header text of the print setup, or the document's title while that
// text is empty.
std::u16string PrintHeaderLine(std::u16string_view headerText, std::u16string_view title);

// The footer's size line from a design box of width x height (0.1 mm), in whole millimetres
// and tenths: "Design Size (w, h): 123.4 x 56.7 mm".
std::u16string DesignSizeCaption(long long width, long long height);

// The footer's page number: "- 2 -".
std::u16string PageNumberText(int page);
