// The regular polygon layout: one tapered run of repeats laid clockwise along each side.
#include <cmath>

#include "Brodaline/shapeconv/OrdAngles.h"
#include "Brodaline/shapeconv/OrdNudge.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdShapeTables.h"

namespace {


}  // namespace

int COrdPatternLayout::LayoutPolygon(double sideLength, int corners, int sides) {
    // A count outside 0..corners becomes 0, which PlacePolygonSides treats as the full outline.
    // With 5 corners, 3 lays three sides, while 0, 5 and 9 all lay five.
    m_polygon.sides = (sides >= 1 && sides <= corners) ? sides : (sides == 0 ? corners : 0);
    const OrdPolygonGeometry* geometry = GetPolygonGeometry(corners);
    int result = 0;
    if (geometry != nullptr) {
        m_settings.baseLine = 3;
        double extents[2] = {0.0, 0.0};
        const int c = PlaceRunRepeats(sideLength, extents);
        if (c > 0) {
            TaperEnds(c, m_mmPoints.data(), extents[0], extents[1], 3, geometry->taperAngle, 3,
                      geometry->taperAngle);
            // The distance from the centre to a corner: half a side over the cosine of the angle
            // between side and radius. A side of 10 at 45 degrees gives 5 / 0.7071 = 7.07.
            const double r = (sideLength / 2) / std::cos(geometry->taperRadians);
            // The loop below fills one entry per corner, so corners may be 8 at most.
            double directions[8];
            double cornerAngles[8];
            for (int k = 0; k < corners; ++k) {
                directions[k] = PolygonSideDirection(*geometry, k);
                cornerAngles[k] = PolygonCornerAngle(*geometry, k);
            }
            double start[2] = {0.0, 0.0};
            // This call uses up the tapered run and the side choice: both are cleared on return,
            // so another placement needs PlaceRunRepeats and TaperEnds again.
            const int placed = PlacePolygonSides(c, corners, directions, cornerAngles, start, sideLength, r);
            result = EmitStitches(placed, geometry->emissionMode, start[0], start[1], 0.0);
        }
    }
    m_polygon.sides = 0;
    m_outPoints = {};
    return result;
}

int COrdPatternLayout::PlacePolygonSides(int count, int corners, const double directions[],
                                         const double cornerAngles[], double start[2], double sideLength,
                                         double r) {
    double dy = 0.0;
    // With an odd number of corners a corner lies opposite a side, and the centre is farther from
    // the corner than from the side. Half the difference is taken off to centre the figure in
    // height. For 5 corners, side 10 and r = 8.507, a is 54 degrees and dy = (8.507 + 6.882) / 2 -
    // 8.507 = -0.81.
    if (corners % 2 != 0) {
        const double a = OrdRadians((180 - 360.0 / corners) / 2);
        dy = ((sideLength / 2) / std::cos(a) + std::tan(a) * (sideLength / 2)) / 2 - r;
    }
    const double dx = (corners == 3 || corners == 4 || corners == 6) ? 0.05 : 0.0;
    const int laid = (m_polygon.sides >= 1 && m_polygon.sides <= corners - 1) ? m_polygon.sides : corners;
    m_outPoints.assign(static_cast<std::size_t>(count) * laid, OrdMmPoint{});
    start[0] = r * std::cos(OrdRadians(cornerAngles[0])) + dx;
    start[1] = r * std::sin(OrdRadians(cornerAngles[0])) + dy;
    int written = 0;
    for (int i = 0; i < laid; ++i) {
        const double t = OrdRadians(directions[i]);
        const double cornerX = r * std::cos(OrdRadians(cornerAngles[i])) + dx;
        const double cornerY = r * std::sin(OrdRadians(cornerAngles[i])) + dy;
        OrdMmPoint previous{};
        for (int j = 0; j < count; ++j) {
            const OrdMmPoint& mm = m_mmPoints[j];
            OrdMmPoint p{std::cos(t) * mm.x - std::sin(t) * mm.y + cornerX,
                         std::sin(t) * mm.x + std::cos(t) * mm.y + cornerY, mm.kind};
            // The run's first point need not sit on the corner, so the placed point replaces the
            // corner stored in start above.
            if (i == 0 && j == 0) {
                start[0] = p.x;
                start[1] = p.y;
            }
            // Only the two ends of the whole outline are nudged. When a single side is laid, it is
            // both first and last and gets both nudges.
            if ((i == 0 && mm.kind == 1 && j > 0) || (i == laid - 1 && mm.kind == 3)) {
                OrdNudgeAway(p, previous);
            }
            m_outPoints[written++] = p;
            previous = p;
        }
    }
    m_polygon.sides = 0;
    m_mmPoints = {};
    return written;
}
