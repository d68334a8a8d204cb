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
    constexpr double kLimit = 4294967296.0;  // far beyond the int32 range, well inside int64's
    if (v >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v <= -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // v + 0.5 is not negative for v >= 0 and v - 0.5 is negative otherwise, so truncating
    // them is taking their floor and their ceiling.
    const std::int64_t r = v >= 0 ? static_cast<std::int64_t>(v + 0.5) : static_cast<std::int64_t>(v - 0.5);
    if (r >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (r <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(r);
}

// An angle in whole degrees brought into 0..359 with a true modulo (-450 -> 270).
constexpr int EmbNormalizeAngle(long long degrees) {
    long long r = degrees % 360;
    return static_cast<int>(r < 0 ? r + 360 : r);
}
