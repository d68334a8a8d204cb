#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The value of pi every transform of the design model uses, so that the extents, the
// renderer and the flattener turn stitches identically.
constexpr double EMB_PI = 3.141592653589;

// Rounds half away from zero (2.5 -> 3, -2.5 -> -3); saturates outside the int32 range.
inline std::int32_t EmbRound(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    double r = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(r);
}

// An angle in whole degrees brought into 0..359 with a true modulo (-450 -> 270).
constexpr int EmbNormalizeAngle(long long degrees) {
    long long r = degrees % 360;
    return static_cast<int>(r < 0 ? r + 360 : r);
}
