// The lips: one tapered run laid twice, above the centre line and mirrored below it, both
// halves narrowing to the centre line at both ends.
#include <algorithm>

#include "Brodaline/shapeconv/OrdNudge.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"

int COrdPatternLayout::LayoutLips(double length, double angle) {
    m_settings.baseLine = 1;
    double extents[2] = {0.0, 0.0};
    const int count = PlaceRunRepeats(length, extents);
    if (count == 0) {
        return 0;
    }
    const double endAngle = angle < 20 ? 20 : std::min(angle, 90.0);
    TaperEnds(count, m_mmPoints.data(), extents[0], extents[1], 1, endAngle, 1, endAngle);
    m_outPoints.assign(2 * static_cast<std::size_t>(count) + 1, OrdMmPoint{});
    const double f = -extents[0] / 2 - 0.5;
    const double startX = m_mmPoints[0].x + f;
    const double startY = m_mmPoints[0].y;
    for (int half = 0; half < 2; ++half) {
        const double sign = half == 0 ? 1.0 : -1.0;
        OrdMmPoint previous{};
        for (int i = 0; i < count; ++i) {
            const OrdMmPoint& mm = m_mmPoints[i];
            OrdMmPoint p{mm.x + f, sign * mm.y, mm.kind};
            if ((mm.kind == 1 && i > 0) || mm.kind == 3) {
                p.x = OrdNudgeAwayFrom(p.x, previous.x);
                // The upper half pushes y towards the previous point, the lower half away.
                if (half == 0) {
                    p.y += p.y - previous.y > 0 ? -ORD_LOCK_OFFSET : ORD_LOCK_OFFSET;
                } else {
                    p.y = OrdNudgeAwayFrom(p.y, previous.y);
                }
            }
            m_outPoints[half * (count + 1) + i] = p;
            previous = p;
        }
    }
    m_outPoints[count] = {ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 0};
    m_mmPoints = {};
    const int result = EmitStitches(2 * count + 1, 2, startX, startY, length);
    m_outPoints = {};
    return result;
}
