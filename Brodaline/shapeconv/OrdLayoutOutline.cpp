// The diamond, rectangle, isosceles and right angled triangle: the pattern is repeated along
// each side of the closed outline, clockwise, its band inside and both ends of every side
// narrowed into the corners.
#include <cmath>

#include "Brodaline/shapeconv/OrdAngles.h"
#include "Brodaline/shapeconv/OrdNudge.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdShapeTables.h"

// Narrows the run held in m_mmPoints in place, then turns it to the side's heading and shifts it
// to the side's start. The list must therefore hold an untapered run on entry. Points are appended
// to m_outPoints, so the calls have to follow the order of the sides.
void COrdPatternLayout::LayOutlineSide(const OrdOutlineSide& side, int count, const double extents[2], bool first,
                                       bool last) {
    TaperEnds(count, m_mmPoints.data(), extents[0], extents[1], 3, side.startTaper, 3, side.endTaper);
    const double t = OrdRadians(side.heading);
    OrdMmPoint previous{};
    for (int i = 0; i < count; ++i) {
        const OrdMmPoint& mm = m_mmPoints[i];
        OrdMmPoint p{std::cos(t) * mm.x - std::sin(t) * mm.y + side.startX,
                     std::sin(t) * mm.x + std::cos(t) * mm.y + side.startY, mm.kind};
        // Kind 1 points are nudged on the first side only and kind 3 points on the last side only,
        // so the corners in between stay unnudged. Index 0 has no predecessor: previous is still
        // 0,0 there.
        if (i > 0 && ((first && mm.kind == 1) || (last && mm.kind == 3))) {
            OrdNudgeAway(p, previous);
        }
        m_outPoints.push_back(p);
        previous = p;
    }
}

// The points before and after the body occur once, the body once per repeat. With a body from 4 to
// 10 in a pattern of 13 points, 3 repeats give 6 * 3 + 3 + 4 = 25.
int COrdPatternLayout::RepeatPointCount(int repeats) const {
    return (m_bodyEnd - m_bodyStart) * repeats + (m_pointCount - m_bodyEnd) + m_bodyStart;
}

int COrdPatternLayout::LayoutOutline(const std::vector<OrdOutlineSide>& sides) {
    m_settings.baseLine = 3;
    // The finished list is sized once from the repeat count of every side.
    std::size_t total = 0;
    // A side with a repeat count of 0 ends the layout here, before m_outPoints is touched.
    for (const OrdOutlineSide& side : sides) {
        const int n = CountRepeats(side.length, 0);
        if (n == 0) {
            return 0;
        }
        total += RepeatPointCount(n);
    }
    m_outPoints.clear();
    m_outPoints.reserve(total);
    for (std::size_t s = 0; s < sides.size(); ++s) {
        double extents[2] = {0.0, 0.0};
        // The sides may differ in length, so the run is built anew for each one; this also
        // replaces the points that the previous side tapered.
        const int count = PlaceRunRepeats(sides[s].length, extents);
        if (count == 0) {
            m_outPoints = {};
            return 0;
        }
        LayOutlineSide(sides[s], count, extents, s == 0, s + 1 == sides.size());
    }
    m_repeats = {};
    m_mmPoints = {};
    return EmitOutline();
}

// The start position is the first point as placed, or 0,0 for an empty list. It has to be read
// before the list is released at the end.
int COrdPatternLayout::EmitOutline() {
    const double startX = m_outPoints.empty() ? 0.0 : m_outPoints[0].x;
    const double startY = m_outPoints.empty() ? 0.0 : m_outPoints[0].y;
    const int result = EmitStitches(static_cast<int>(m_outPoints.size()), ORD_EMIT_JUMPS, startX, startY, 0.0);
    m_outPoints = {};
    return result;
}

int COrdPatternLayout::LayoutRectangle(double width, double height) { return LayoutOutline(RectangleSides(width, height)); }

int COrdPatternLayout::LayoutIsoscelesTriangle(double width, double height) {
    return LayoutOutline(IsoscelesTriangleSides(width, height));
}

int COrdPatternLayout::LayoutRightTriangle(double width, double height) {
    return LayoutOutline(RightTriangleSides(width, height));
}

int COrdPatternLayout::LayoutDiamond(double width, double height) {
    const std::vector<OrdOutlineSide> sides = DiamondSides(width, height);
    m_settings.baseLine = 3;
    double extents[2] = {0.0, 0.0};
    // One run, built for the first side, serves all four, which relies on the sides being equally
    // long. Only heading, start and tapers are taken from each side.
    const int count = PlaceRunRepeats(sides[0].length, extents);
    if (count == 0) {
        return 0;
    }
    // Every side starts from the untapered points.
    const std::vector<OrdMmPoint> kept = m_mmPoints;
    m_outPoints.clear();
    m_outPoints.reserve(4 * static_cast<std::size_t>(count));
    for (int s = 0; s < 4; ++s) {
        LayOutlineSide(sides[s], count, extents, s == 0, s == 3);
        m_mmPoints = kept;
    }
    m_mmPoints = {};
    return EmitOutline();
}
