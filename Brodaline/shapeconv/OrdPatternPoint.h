#pragma once

#include <cstdint>

// One parsed or repeated pattern point.
struct OrdPatternPoint {
    std::uint16_t kind = 0;  // ORD_KIND_*
    std::int16_t lateral = 0;  // swing units (9/44 mm at 100 %), the negated swing byte
    std::int32_t feed = 0;     // feed units (1/6 mm at 100 %), needle-swing corrected
};

// Point kinds of parsed and repeated points.
constexpr std::uint16_t ORD_KIND_PLAIN = 0;
constexpr std::uint16_t ORD_KIND_BODY_FIRST = 1;
constexpr std::uint16_t ORD_KIND_BODY_LAST = 2;
constexpr std::uint16_t ORD_KIND_FINISH = 3;
