/*
 * Holds the constant geometry of the gallery shapes and the formulas that turn a width or height
 * into a side or arm length and back into outlines. The functions only read constant tables and
 * their arguments, so there is no order of calls. GetShapeAspect works in whole units and cuts
 * fractions; the other size formulas keep them. A count without a table row gives null, while an
 * unknown shape type gives length 0 or 3 corners.
 */
#include "Brodaline/shapeconv/OrdShapeTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Brodaline/shapeconv/OrdAngles.h"

namespace {

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The columns depend on each other, so change a row as a whole: firstSide is firstCorner - 90 -
// 180 / n, for five corners 90 - 90 - 36 = -36, stored as 324, and taperRadians repeats
// taperAngle.
const OrdPolygonGeometry kPolygons[] = {
    {3, 90, 300, 30, std::numbers::pi / 6, 10},
    {4, 135, 0, 45, std::numbers::pi / 4, 11},
    {5, 90, 324, 54, 0.9424777960769379, 12},
    {6, 120, 0, 60, std::numbers::pi / 3, 13},
    {7, 90, -25.714285714285722, 64.28571428571428, 1.1219973762820687, 14},
    {8, 112.5, 0, 67.5, 1.1780972450961724, 15},
};

// Slots past the arm count are padding. Their 0 is also a real direction (the second of four
// arms), so a loop must stop at arms, not at a zero.
const OrdRadialGeometry kRadials[] = {
    {3, {90, 330, 210, 0, 0, 0}, 60},
    {4, {90, 0, 270, 180, 0, 0}, 45},
    {5, {90, 18, 306, 234, 162, 0}, 36},
    {6, {90, 30, 330, 270, 210, 150}, 30},
};

// The fit rule shared by the triangle, hexagon and the odd polygons: the side d from the
// width when the box is not wider than tall or the height d / g still fits, else from the height.
int FitSide(int a, int b, int d, double g) {
    // d / g is the height that goes with side d. In the figures routed here it never exceeds the
    // width, so a <= b needs no test. A pentagon in 1000 x 900 starts with d = 618, whose height
    // 951 is too tall, so the side becomes 900 x 0.6498 = 584.
    if (a <= b || static_cast<int>(d / g) <= b) {
        return d;
    }
    return static_cast<int>(b * g);
}

}  // namespace

const OrdPolygonGeometry* GetPolygonGeometry(int corners) {
    for (const OrdPolygonGeometry& row : kPolygons) {
        if (row.corners == corners) {
            return &row;
        }
    }
    return nullptr;
}

double PolygonCornerAngle(const OrdPolygonGeometry& geometry, int k) {
    return geometry.firstCorner - k * 360.0 / geometry.corners;
}

double PolygonSideDirection(const OrdPolygonGeometry& geometry, int k) {
    return geometry.firstSide - k * 360.0 / geometry.corners;
}

double GetPolygonSide(int corners, int width, int height) {
    const double w = width;
    const double h = height;
    // A size passed as 0 loses this comparison, so one known size is enough: width 100 gives a
    // pentagon side of 61.8, height 100 one of 65.0.
    const bool fromWidth = width > height;
    switch (corners) {
    case 3:
        return fromWidth ? w : 2 * h / std::sqrt(3.0);
    case 4:
        return std::max(w, h);
    case 5:
        return fromWidth ? w * std::sin(OrdRadians(36)) / std::cos(OrdRadians(18))
                         : 2 * h * std::sin(OrdRadians(36)) / (1 + std::cos(OrdRadians(36)));
    case 6:
        return fromWidth ? w / 2 : h / std::sqrt(3.0);
    case 7:
        return fromWidth ? w * std::sin(OrdRadians(180.0 / 7)) / std::cos(OrdRadians(90.0 / 7))
                         : 2 * h * std::sin(OrdRadians(180.0 / 7)) / (1 + std::cos(OrdRadians(180.0 / 7)));
    case 8:
        return std::max(w, h) * std::tan(OrdRadians(22.5));
    default:
        return 0;
    }
}

int GetShapeAspect(int shapeType, int a, int b) {
    switch (shapeType) {
    case 2:
        return FitSide(a, b, a, 1.1547005434251696);
    case 5:
        return std::min(a, b);
    case 8:
        return FitSide(a, b, a / 2, 0.5773502683792515);
    case 7:
        return FitSide(a, b, static_cast<int>(a * 0.6180339882723971), 0.6498393918693798);
    case 9:
        return FitSide(a, b, static_cast<int>(a * 0.4450824057834542), 0.45648694956535435);
    case 10:
        return FitSide(a, b, static_cast<int>(a * 0.41408139691187407), 0.4141474680152357);
    case 15:
        return std::min(static_cast<int>(a * 0.5778817605375872), b / 2);
    case 16:
        return std::min(a, b) / 2;
    case 17:
        return std::min(static_cast<int>(a * 0.5262150829850132), b / 2);
    case 18:
        return a < b ? static_cast<int>(a * 0.5778817605375872) : static_cast<int>(b * 0.5004602833317859);
    default:
        return 0;
    }
}

int PolygonCornersOfShape(int shapeType) {
    switch (shapeType) {
    case 5:
        return 4;
    case 7:
        return 5;
    case 8:
        return 6;
    case 9:
        return 7;
    case 10:
        return 8;
    default:
        return 3;
    }
}

const OrdRadialGeometry* GetRadialGeometry(int arms) {
    for (const OrdRadialGeometry& row : kRadials) {
        if (row.arms == arms) {
            return &row;
        }
    }
    return nullptr;
}

double EstimateRadialArm(int arms, double w, double h, double p) {
    const bool fromWidth = w > h;
    switch (arms) {
    case 3:
        // Only this height branch uses p: h = 100 and p = 3 give (100 - 1.73) x 2 / 3 = 65.5.
        return fromWidth ? w / std::sqrt(3.0) : (h - std::tan(0.5235987755982988) * p) * 2 / 3;
    case 4:
        return std::max(w, h) / 2;
    case 5:
        return fromWidth ? (w / 2) / std::sin(1.2566370614359172) : h / (1 + std::cos(0.6283185307179586));
    case 6:
        return fromWidth ? w / std::sqrt(3.0) : h / 2;
    default:
        return 0;
    }
}

// Each side ends where the next starts, and the two tapers meeting at a corner are equal, each
// half the inner angle. With w = 40 and h = 30, l is 25 and a is 36.9 degrees.
std::vector<OrdOutlineSide> DiamondSides(double w, double h) {
    const double l = std::sqrt(w * w * 0.25 + h * h * 0.25);
    const double a = Degrees(std::atan(h / w));
    return {{l, -a, 0, h / 2, 90 - a, a},
            {l, a + 180, w / 2, 0, a, 90 - a},
            {l, 180 - a, 0, -h / 2, 90 - a, a},
            {l, a, -w / 2, 0, a, 90 - a}};
}

std::vector<OrdOutlineSide> RectangleSides(double w, double h) {
    return {{w, 0, -w / 2, h / 2, 45, 45},
            {h, 270, w / 2, h / 2, 45, 45},
            {w, 180, w / 2, -h / 2, 45, 45},
            {h, 90, -w / 2, -h / 2, 45, 45}};
}

std::vector<OrdOutlineSide> IsoscelesTriangleSides(double w, double h) {
    const double l = std::sqrt(w * w * 0.25 + h * h);
    const double a = Degrees(std::atan(2 * h / w));
    return {{l, -a, 0, h / 2, 90 - a, a / 2},
            {w, 180, w / 2, -h / 2, a / 2, a / 2},
            {l, a, -w / 2, -h / 2, a / 2, 90 - a}};
}

// The right angle is at the lower left. With w = 40 and h = 30 the tapers are 26.6 at the top,
// 18.4 at the right and 45 there.
std::vector<OrdOutlineSide> RightTriangleSides(double w, double h) {
    const double d = std::sqrt(w * w + h * h);
    const double a = Degrees(std::atan(h / w));
    return {{d, -a, -w / 2, h / 2, (90 - a) / 2, a / 2},
            {w, 180, w / 2, -h / 2, a / 2, 45},
            {h, 90, -w / 2, -h / 2, 45, (90 - a) / 2}};
}
