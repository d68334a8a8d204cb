#include "Brodaline/views/LabelLines.h"

namespace labellines {

namespace {

constexpr std::u16string_view kEllipsis = u"...";

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The longest length of text's beginning that fits the width when suffix follows it, at a
// character boundary (0 when not even one character fits).
std::size_t FittingLength(std::u16string_view text, int width, const Measure& measure,
                          std::u16string_view suffix = {}) {
    std::size_t low = 0, high = text.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        std::u16string candidate(text.substr(0, mid));
        candidate += suffix;
        if (measure(candidate) <= width) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    while (low > 0 && low < text.size() && IsLowSurrogate(text[low])) {
        --low;
    }
    return low;
}

// At least one character, so that every line moves the text on.
std::size_t AtLeastOneCharacter(std::u16string_view text, std::size_t length) {
    if (length > 0 || text.empty()) {
        return length;
    }
    return text.size() > 1 && IsLowSurrogate(text[1]) ? 2 : 1;
}

} // namespace

std::vector<std::u16string> BreakLabel(std::u16string_view text, int width, const Measure& measure) {
    if (measure(text) <= width) {
        return {std::u16string(text)};
    }
    const std::size_t fits = AtLeastOneCharacter(text, FittingLength(text, width, measure));
    // A space right after the part that fits breaks there as well as one inside it.
    const std::size_t space = text.substr(0, std::min(fits + 1, text.size())).find_last_of(u' ');
    std::u16string_view first, rest;
    const bool wordBreak = space != std::u16string_view::npos && text.find_first_not_of(u' ') < space;
    if (wordBreak) {
        first = text.substr(0, space);
        rest = text.substr(space + 1);
    } else {
        first = text.substr(0, fits);
        rest = text.substr(fits);
    }
    while (!first.empty() && first.back() == u' ') {
        first.remove_suffix(1);
    }
    while (!rest.empty() && rest.front() == u' ') {
        rest.remove_prefix(1);
    }
    if (rest.empty() || measure(rest) <= width) {
        return {std::u16string(first), std::u16string(rest)};
    }
    std::u16string second(rest.substr(0, FittingLength(rest, width, measure, kEllipsis)));
    second += kEllipsis;
    return {std::u16string(first), second};
}

} // namespace labellines
