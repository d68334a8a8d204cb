/*
 * Keeps a fine-tune number in step with the text it came from. Typed text is checked and parsed
 * before either field changes, while spinning and restoring start from a number and format the
 * text from it. Check reads the text again, not the stored number, so text set directly is still
 * caught before conversion.
 */
#include "Brodaline/shapeconv/OrdFineTune.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Tenths of a mm, truncated, of a value in mm: clamped in floating point first, so that no
// value (a huge typed number, a damaged stored one) is out of the int range when converted.
int TenthsOf(double mm) {
    // std::clamp would let a NaN through, and converting that to int is undefined.
    if (std::isnan(mm)) {
        return 0;
    }
    return static_cast<int>(std::clamp(mm * 10, -1.0e6, 1.0e6));
}

}  // namespace

bool IsValidFineTuneText(std::string_view text) {
    int points = 0;
    int minuses = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != '-') {
            return false;
        }
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '.') {
            // One character at most may follow the point: "1.5" passes, "1.25" does not.
            if (++points > 1 || text.size() - i - 1 > 1) {
                return false;
            }
        } else if (c == '-') {
            if (++minuses > 1 || i != 0) {
                return false;
            }
        } else if (c == '0' && (next == '-' || (next >= '0' && next <= '9'))) {
            // Refuses leading zeros such as "05". It also refuses "100", which is out of range in
            // any case.
            return false;
        }
    }
    return true;
}

double FineTuneTextValue(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

std::string FormatFineTune(double tenths) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%2.1f", tenths / 10.0);
    return buffer;
}

int OrdFineTune::Change(std::string_view text) {
    if (text.empty()) {
        return ORD_MSG_FINE_TUNE_EMPTY;
    }
    const int tenths = TenthsOf(FineTuneTextValue(text));
    // Both fields keep their last accepted values when the text is refused. A lone "-" passes with
    // the value 0, so a negative number can be typed sign first.
    if (!IsValidFineTuneText(text) || tenths < -100 || tenths > 100) {
        return ORD_MSG_FINE_TUNE_RANGE;
    }
    m_fineTune = tenths;
    m_fineTuneText = std::string(text);
    return 0;
}

void OrdFineTune::Spin(int delta) {
    // Text "1.5" with a delta of 1 gives 16, formatted as "1.6"; at "10.0" a further step up stays
    // there.
    const double v = std::clamp((FineTuneTextValue(m_fineTuneText) + delta / 10.0) * 10, -100.0, 100.0);
    Change(FormatFineTune(v));
}

void OrdFineTune::Reset() {
    m_fineTune = 0;
    m_fineTuneText = FormatFineTune(0);
}

void OrdFineTune::Restore(double storedMm) {
    // 1.55 mm becomes 15 tenths and the text "1.5".
    m_fineTune = std::clamp(TenthsOf(storedMm), -100, 100);
    m_fineTuneText = FormatFineTune(m_fineTune);
}

int OrdFineTune::Check(bool interactive) {
    if (m_fineTuneText.empty() || !IsValidFineTuneText(m_fineTuneText)) {
        return ORD_MSG_FINE_TUNE_EMPTY;
    }
    const int tenths = TenthsOf(FineTuneTextValue(m_fineTuneText));
    if (tenths >= -100 && tenths <= 100) {
        return 0;
    }
    if (interactive) {
        // Text "12.5" snaps to 100 and "10.0". This call still fails, but the next one finds a
        // usable text.
        m_fineTune = tenths < 0 ? -100 : 100;
        m_fineTuneText = FormatFineTune(m_fineTune);
    }
    return -1;
}
