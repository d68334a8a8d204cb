#pragma once

#include "Brodaline/shapeconv/OrdMmPoint.h"

// Lock stitches of the straight-sided layouts: a lead-in or finish point is pushed 0.32 mm on
// each axis away from the previous point of its run.
constexpr double ORD_LOCK_OFFSET = 0.32;

inline double OrdNudgeAwayFrom(double value, double previous) {
    return value + (value - previous > 0 ? ORD_LOCK_OFFSET : -ORD_LOCK_OFFSET);
}

inline void OrdNudgeAway(OrdMmPoint& p, const OrdMmPoint& previous) {
    p.x = OrdNudgeAwayFrom(p.x, previous.x);
    p.y = OrdNudgeAwayFrom(p.y, previous.y);
}
