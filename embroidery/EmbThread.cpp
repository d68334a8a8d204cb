/*
 * Turns thread codes into UTF-16 text, either as a number in the form set for the brand or as the
 * name in a colour chart. Both lookups clear out first, so a failed call leaves it empty.
 * GetColorName may fill and empty m_colors, so one object must not be used by two callers at once.
 */
#include "embroidery/EmbThread.h"

#include <cstdio>
#include <initializer_list>

#include "embroidery/ColorCharts.h"

namespace {

std::u16string Widen(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) {
        // Through unsigned char a byte such as 0xE9 becomes U+00E9; a signed char would extend to
        // 0xFFE9.
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
    return out;
}

std::u16string Format(const char* format, int code) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, code);
    return Widen(buffer);
}

bool IsOneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

// Brand 5 prints its nine special colours 9001..9009 by name.
constexpr const char* BRAND5_SPECIAL_NAMES[] = {"358s", "B8", "K33", "K37", "K38",
                                                "P52", "Y11", "Y40", "Y52"};

// The widths are minimums: for brand 1 code 12 prints as 0012, 449 as 449 and 4117 as 04117, while
// a longer code keeps all its digits.
const char* FormatFor(int brand, int code) {
    switch (brand) {
    case 1:
        if (IsOneOf(code, {255, 449, 450})) return "%03d";
        return code == 4117 ? "%05d" : "%04d";
    case 2:
        return IsOneOf(code, {10, 15}) ? "%03d" : "%04d";
    case 3:
        return "B%d";
    case 4: case 6: case 19: case 20: case 21:
        return "%04d";
    case 7:
        return IsOneOf(code, {145, 250}) ? "%d" : "%04d";
    case 8: case 9: case 30: case 31: case 32: case 33: case 34: case 35:
        return "%03d";
    case 10:
        return "%04d";
    case 22:
        return IsOneOf(code, {3917, 3918, 3922}) ? "N%d" : "%d";
    default:
        return "%d";
    }
}

} // namespace

bool CEmbThread::FormatThreadNumber(int brand, int code, std::u16string& out) {
    out.clear();
    if (code < 0 || (brand == 3 && code > 9999)) {
        return false;
    }
    // The range test also keeps the index within the table: 9001 takes entry 0 and 9009 entry 8.
    if (brand == 5 && code >= 9001 && code <= 9009) {
        out = Widen(BRAND5_SPECIAL_NAMES[code - 9001]);
    } else if (brand == 10 && (code == 0 || code == 9999)) {
        out = u"SB";
    } else {
        out = Format(FormatFor(brand, code), code);
    }
    return true;
}

bool CEmbThread::GetColorName(int code, std::u16string& out) {
    out.clear();
    // Remembered now, because after the fill an owner's array could no longer be told from the
    // scratch copy.
    const bool filledHere = m_colors.empty();
    if (filledHere) {
        m_colors.assign(g_threadColorChart.begin(), g_threadColorChart.end());
    }
    for (const tagColorData& row : m_colors) {
        if (row.m_threadCode == code) {
            out = Widen(row.Name());
            break;
        }
    }
    if (filledHere) {
        m_colors.clear();
        m_colors.shrink_to_fit();
    }
    return !out.empty();
}
