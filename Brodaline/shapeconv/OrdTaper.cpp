/*
 * Works out the lateral position each end of a tapering line narrows to and scales a run's points
 * towards it in place, so NarrowRun expects its pivots in the same lateral coordinates as the
 * points.
 */
#include "Brodaline/shapeconv/OrdTaper.h"

#include <algorithm>

double TaperPivot(int kind, int baseLine, double width) {
    if (kind < 1 || kind > 3) {
        return 0.0;
    }
    if (baseLine == 1) {
        return kind == 1 ? 0.0 : kind == 2 ? width / 2 : width;
    }
    if (baseLine == 3) {
        return kind == 1 ? -width : kind == 2 ? -width / 2 : 0.0;
    }
    return kind == 1 ? -width / 2 : kind == 2 ? 0.0 : width / 2;
}

void NarrowRun(OrdMmPoint* points, int count, double runLength, double startTaper, double startPivot,
               double endTaper, double endPivot) {
    for (int i = 0; i < count; ++i) {
        double t = points[i].x;
        double& lateral = points[i].y;
        // With a taper of 10 and pivot 0, a point at 5 with lateral 4 moves to 2; points before
        // the start land on the pivot.
        if (startTaper > 0 && t < startTaper) {
            t = std::max(t, 0.0);
            lateral = startPivot + (lateral - startPivot) * t / startTaper;
        }
        if (endTaper > 0 && t > runLength - endTaper) {
            const double u = std::min(t, runLength);
            lateral = endPivot + (lateral - endPivot) * (runLength - u) / endTaper;
        }
    }
}
