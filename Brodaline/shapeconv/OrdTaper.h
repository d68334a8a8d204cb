#pragma once

#include "Brodaline/shapeconv/OrdMmPoint.h"

// The lateral position a tapered run end narrows to: kind 1 the lower edge of the pattern
// band, 2 its centre, 3 its upper edge, any other kind the line itself; the band lies on
// 0..W for base line 1, -W..0 for base line 3 and across the line otherwise.
double TaperPivot(int kind, int baseLine, double width);

// Narrows the lateral values (y) of a run of (along, lateral) points linearly towards the
// pivots over the taper lengths at its start and end; a taper length of 0 or less is no taper.
void NarrowRun(OrdMmPoint* points, int count, double runLength, double startTaper, double startPivot,
               double endTaper, double endPivot);
