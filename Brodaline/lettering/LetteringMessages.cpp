/*
 * Shows the lettering message boxes from string-table texts. The number, character and text
 * variants turn their argument into UTF-16 and meet in ShowFormatted, which fills the text in and
 * shows it.
 */
#include "Brodaline/lettering/LetteringMessages.h"

#include <string>

#include "Brodaline/res/BrodalineTexts.h"
#include "platform/ResourceTexts.h"

namespace {

std::u16string NumberText(int number) {
    const std::string digits = std::to_string(number);
    // Digits and the minus sign are ASCII, so widening them one by one gives valid UTF-16.
    return std::u16string(digits.begin(), digits.end());
}

void ShowFormatted(std::uint32_t textId, std::u16string_view argument) {
    std::u16string format = LoadResString(textId);
    // The table's "%c" names one character; it is filled like a text.
    for (std::size_t at = format.find(u"%c"); at != std::u16string::npos; at = format.find(u"%c", at + 2)) {
        // Only the letter after the percent sign changes, so the length stays the same and the
        // search can go on two characters further.
        format[at + 1] = u's';
    }
    ShowResMessageText(platform::FormatText(format, {argument}), IDS_CONFIRM, platform::MessageIcon::Information);
}

} // namespace

void ShowLetteringMessage(std::uint32_t textId) {
    ShowResMessage(textId, IDS_CONFIRM, platform::MessageIcon::Information);
}

void ShowLetteringNumberMessage(std::uint32_t textId, int number) { ShowFormatted(textId, NumberText(number)); }

void ShowLetteringCharMessage(std::uint32_t textId, char16_t ch) {
    // The count comes first: one copy of ch.
    ShowFormatted(textId, std::u16string(1, ch));
}

void ShowLetteringTextMessage(std::uint32_t textId, std::u16string_view text) {
    ShowFormatted(textId, text);
}

void ShowIntegerRangeMessage(int minimum, int maximum) {
    // The minimum fills the first placeholder and the maximum the second.
    ShowResMessageText(platform::FormatText(LoadResString(IDS_INTEGER_RANGE), {NumberText(minimum), NumberText(maximum)}),
                       IDS_APP_TITLE, platform::MessageIcon::Warning);
}
