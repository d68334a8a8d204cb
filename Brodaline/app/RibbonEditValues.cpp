/*
 * Turns what is typed or spun in the ribbon's edit boxes into usable numbers. EditBoxInteger
 * parses the text, the ...Of functions bring the number into range, and SpinStep moves it within
 * the limits from EditBoxRangeOf. The replacement text is set only when the typed number had to
 * change.
 */
#include "Brodaline/app/RibbonEditValues.h"

#include <algorithm>
#include <climits>

#include "Brodaline/app/CommandIds.h"

namespace {

std::u16string Shown(long long value) {
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

EditBoxValue Clamped(int typed, int low, int high) {
    if (typed < low) {
        return {low, Shown(low)};
    }
    if (typed > high) {
        return {high, Shown(high)};
    }
    return {typed, std::nullopt};
}

} // namespace

int EditBoxInteger(std::u16string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
        // Capped at one above INT_MAX so that long digit strings cannot overflow, while
        // -2147483648 still comes out exactly.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

EditBoxValue ResizePercentOf(int typed) {
    return Clamped(typed, 80, 120);
}

EditBoxValue RotateAngleOf(int typed) {
    const long long a = typed;
    if (a < 0) {
        // Wraps into 0..359: -1 gives 359, -360 gives 0 and -361 gives 359 again. The long long
        // lets INT_MIN be negated.
        const long long angle = 359 - ((-a - 1) % 360);
        return {static_cast<int>(angle), Shown(angle)};
    }
    if (a >= 360) {
        return {static_cast<int>(a % 360), Shown(a % 360)};
    }
    return {typed, std::nullopt};
}

EditBoxValue GridSizeOf(int typed) {
    return Clamped(typed, 1, 30);
}

std::optional<EditBoxRange> EditBoxRangeOf(int commandId) {
    switch (commandId) {
    case ID_EDIT_RESIZE: return EditBoxRange{80, 120};
    // Wider than one turn, so spinning can pass 0 or 360; RotateAngleOf turns 720 into 0.
    case ID_EDIT_ROTATE: return EditBoxRange{-360, 720};
    case ID_GRID_SIZE: return EditBoxRange{1, 30};
    case ID_SPACE_SIZE: return EditBoxRange{0, 100};
    default: return std::nullopt;
    }
}

std::optional<int> SpinStep(const EditBoxRange& range, std::u16string_view text, int step) {
    const long long shown = EditBoxInteger(text);
    const long long next = std::clamp<long long>(shown + step, range.low, range.high);
    // No value means the step changes nothing, as at a limit. Text outside the range jumps to its
    // edge: 200 in 80..120 becomes 120, and empty text, read as 0, becomes 80.
    if (next == shown) {
        return std::nullopt;
    }
    return static_cast<int>(next);
}
