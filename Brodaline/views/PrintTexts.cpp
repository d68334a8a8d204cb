/*
 * Builds the header, size and page number texts of a printed page; numbers are turned into text
 * first and then put into the format's places.
 */
#include "Brodaline/views/PrintTexts.h"

#include <string>

#include "Brodaline/res/BrodalineTexts.h"
#include "platform/ResourceTexts.h"

namespace {

std::u16string Number(long long value) {
    // The digits and the minus sign are ASCII, so widening each char gives valid UTF-16.
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

} // namespace

std::u16string PrintHeaderLine(std::u16string_view headerText, std::u16string_view title) {
    return std::u16string(headerText.empty() ? title : headerText);
}

std::u16string DesignSizeCaption(long long width, long long height) {
    // Integer division and remainder split the tenths without rounding: 1234 becomes 123 and 4.
    return platform::FormatText(u"%s (w, h): %d.%d x %d.%d mm",
                                {LoadResString(IDS_DESIGN_SIZE), Number(width / 10), Number(width % 10),
                                 Number(height / 10), Number(height % 10)});
}

std::u16string PageNumberText(int page) {
    return platform::FormatText(u"- %d -", {Number(page)});
}
