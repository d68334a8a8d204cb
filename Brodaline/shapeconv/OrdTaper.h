#pragma once

#include <cstdint>

#include "Brodaline/shapeconv/OrdMmPoint.h"

// The ends of a tapering line: each a taper kind (1..3, the pivots of TaperPivot) and its angle
// in degrees; kind 0 leaves an end square.
struct OrdLineTaper {
    std::int32_t startKind = 0;
    double startAngle = 0.0;
    std::int32_t endKind = 0;
    double endAngle = 0.0;
};

// The lateral position a tapered run end narrows to: kind 1 the lower edge of the pattern
// band, 2 its centre, 3 its upper edge, any other kind the line itself; the band lies on
// 0..W for base line 1, -W..0 for base line 3 and across the line otherwise.
double TaperPivot(int kind, int baseLine, double width);

// Narrows the lateral values (y) of a run of (along, lateral) points linearly towards the
// pivots over the taper lengths at its start and end; a taper length of 0 or less is no taper.
void NarrowRun(OrdMmPoint* points, int count, double runLength, double startTaper, double startPivot,
               double endTaper, double endPivot);
