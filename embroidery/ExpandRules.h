#pragma once

// The rules of the lettering generator's layout types and the number handling its layout pass
// and its stitch pass share. Internal to CExpand's sources.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace expand {


inline const std::uint8_t* const kEndOfText = reinterpret_cast<const std::uint8_t*>(~std::uintptr_t{0});

constexpr double kHuge = 1.7e308;
// The angles the arc arithmetic of the generator has always used, rounded as they are (the
// design model's EMB_PI has fewer places): changing them would move stitches.
constexpr double kHalfTurn = 3.141592654;
constexpr double kWholeTurn = 6.283185307;
constexpr double kQuarterTurn = 1.570796327;
constexpr double kThreeQuarterTurn = 4.71238898;
// The most an arc row may span (to five places): more would overlap its own start.
constexpr double kArcRowLimit = 6.28318;
// Limits of the values a generation accepts: far beyond any real lettering, near enough that no
// position can leave the double range or the needle's integer range.
constexpr double kMaxLength = 1e9;
constexpr double kMaxScale = 1000.0;
constexpr double kMaxSize = 1e6;
constexpr double kMaxPosition = 1e9;

inline bool IsHorizontal(int t) { return (t >= 1 && t <= 16) || (t >= 41 && t <= 48); }
inline bool IsVertical(int t) { return t >= 17 && t <= 32; }
inline bool IsArcType(int t) { return t >= 33 && t <= 40; }
inline bool IsArcUp(int t) { return t >= 33 && t <= 36; }
// Even horizontal and arc types centre each element vertically in its row.
inline bool CentresElements(int t) { return t % 2 == 0; }
// Arc types whose circle is shifted so that its point at the start angle is the origin.
inline bool ShiftsCircle(int t) { return t == 33 || t == 34 || t == 37 || t == 38; }
// 0 none, 1 clockwise, 2 half turn, 3 counter-clockwise.
inline int TurnOf(int t) {
    if (t >= 41) return (t - 41) / 2;
    if (t <= 32) return ((t - 1) % 16) / 4;
    return 0;
}
// Position 1..4 of the type in its block of four.
inline int AlignOf(int t) { return (t - 1) % 4 + 1; }

inline bool Finite(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// A position in design units as a whole needle position: truncated or rounded half away from
// zero, and kept inside the range every later difference can hold.
inline std::int64_t Truncate(double v) {
    if (!(v == v)) return 0;
    return static_cast<std::int64_t>(std::clamp(v, -kMaxPosition, kMaxPosition));
}
inline std::int64_t Round(double v) {
    if (!(v == v)) return 0;
    return static_cast<std::int64_t>(std::round(std::clamp(v, -kMaxPosition, kMaxPosition)));
}
inline int Sign(std::int64_t v) { return v < 0 ? -1 : 1; }
inline std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

inline double Angle(double dx, double dy) {
    if (dx == 0) {
        return dy >= 0 ? kQuarterTurn : kThreeQuarterTurn;
    }
    double a = std::atan2(dy, dx);
    if (dy < 0) a += kWholeTurn;
    return a;
}
inline bool SameAngle(double a, double b) { return std::trunc((a - b) * 1e7) == 0; }


}  // namespace expand
