#pragma once

#include <cstddef>

// A position in mm as whole 0.1 mm, truncated toward zero (held within +-10^9; 0 for NaN).
// Inline: every emitted stitch takes two.
inline int OrdTenths(double mm) {
    const double tenths = mm * 10;
    if (!(tenths == tenths)) {
        return 0;
    }
    if (tenths >= 1e9) {
        return 1000000000;
    }
    if (tenths <= -1e9) {
        return -1000000000;
    }
    return static_cast<int>(tenths);  // the conversion truncates toward zero
}

// A byte capacity computed in floating point, held within what a layout can sensibly reserve.
std::size_t OrdCapacityBytes(double bytes);

// One swing unit in mm at 100 % width: 9 / 44.
constexpr double ORD_SWING_UNIT_MM = 0.20454545454545456;

// The unit factors of an STX pattern, each in the order of operations the layouts have always
// used, so that every result stays the same to the last bit:
// feed units (1/6 mm) as mm: multiplied by 5, then divided by 30;
constexpr double OrdFeedToMm(double feed) { return feed * 5 / 30; }
// swing units (9/44 mm) as mm: multiplied by 9, then divided by 44;
constexpr double OrdSwingToMm(double swing) { return swing * 9 / 44; }
// whole swing units as mm with the factor taken as one number (the run layouts).
constexpr double OrdSwingStepsToMm(double steps) { return steps * ORD_SWING_UNIT_MM; }

// Swing units added to the lateral values for a base line: +22 for 1, -22 for 3, else 0.
constexpr int OrdBaseLineShift(int baseLine) { return baseLine == 1 ? 22 : baseLine == 3 ? -22 : 0; }

// The engine's base line (1..3) for a dialog's base-line radio (0 Left, 1 Center, 2 Right); 0,
// which shifts nothing like any value outside 1..3, for an index outside the radio.
constexpr int OrdBaseLineOfIndex(int index) { return index >= 0 && index <= 2 ? index + 1 : 0; }
