#pragma once

#include <cstdint>

// A point in millimetres. In the engine's millimetre list x runs along the run and y is the
// lateral offset; in the output list they are the design's x and y (y up).
struct OrdMmPoint {
    double x = 0.0;
    double y = 0.0;
    std::int32_t kind = 0;
};

// Marker records of an output list: both coordinates hold the marker value.
constexpr double ORD_RUN_BREAK_MARK = 80040000.0;  // the needle is lifted here / a run ends here
constexpr double ORD_POINTS_END_MARK = 80100000.0;  // end of a template point list
constexpr double ORD_SEPARATOR_TEST = 80020000.0;   // above this: a break
constexpr double ORD_RUN_MARK_TEST = 80040000.0;    // at least this: a run marker
constexpr double ORD_END_MARK_TEST = 80099999.0;    // above this: the end mark

inline bool IsOrdSeparator(const OrdMmPoint& p) { return p.y > ORD_SEPARATOR_TEST; }
