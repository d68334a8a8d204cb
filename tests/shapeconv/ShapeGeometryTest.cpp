/*
 * Checks the geometry behind the shapes: sampled outlines, the arcs fitted through them, and the
 * tables and side lists for polygons, triangles and radial figures. Curves are made in two stages:
 * a builder returns an odd number of outline points, then the chain fitter lays one arc through
 * three points at a time, neighbouring arcs sharing an end point. So 2n + 1 points give n arcs,
 * less one for a collinear triple. Ellipses and spirals start at the bottom and run clockwise with
 * y upwards. Expected values come from closed formulas, from numeric integration or from worked
 * figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Brodaline/shapeconv/OrdArc.h"
#include "Brodaline/shapeconv/OrdShapeCurves.h"
#include "Brodaline/shapeconv/OrdShapeTables.h"

namespace {

// Returns the summed arc length and leaves the arcs in the caller's vector, which is cleared first
// so that its size counts this chain alone.
double ChainLength(const std::vector<OrdCurvePoint>& points, std::vector<OrdArc>& arcs) {
    arcs.clear();
    return FitOrdArcChain(points, arcs);
}

// Perimeter of an ellipse by fine numeric integration.
double TrueEllipsePerimeter(double a, double b) {
    // The sum of inscribed chords falls slightly short of the curve. With 200000 steps the
    // relative error is around 4e-11, far below the 0.01 mm the tests allow.
    const int steps = 200000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double t0 = 2 * std::numbers::pi * i / steps;
        const double t1 = 2 * std::numbers::pi * (i + 1) / steps;
        sum += std::hypot(a * (std::cos(t1) - std::cos(t0)), b * (std::sin(t1) - std::sin(t0)));
    }
    return sum;
}

}  // namespace

TEST(EllipseArcs, FiftyByTwentyFiveGivesSixteenArcs) {
    const auto points = BuildEllipseCurvePoints(50, 25);
    // Each quarter has 8 steps, so 4 * 8 + 1 points close the outline, with the bottom point
    // stored both first and last. The assertion must stop the test here, as index 32 is read
    // below.
    ASSERT_EQ(points.size(), 33u);
    // Rows of the first quarter, from the bottom up to the left end. They are closer together near
    // the bottom and the end than in between.
    const double rows[] = {-25, -24, -20, -16, -12, -8, -4, -2, 0};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(points[i].y, rows[i]) << i;
    }
    EXPECT_DOUBLE_EQ(points[8].x, -50);
    EXPECT_DOUBLE_EQ(points[16].y, 25);  // the top
    EXPECT_DOUBLE_EQ(points[24].x, 50);  // the right end
    EXPECT_DOUBLE_EQ(points[32].y, -25);
    std::vector<OrdArc> arcs;
    const double p = ChainLength(points, arcs);
    ASSERT_EQ(arcs.size(), 16u);
    EXPECT_NEAR(p, 242.21, 0.005);
    EXPECT_NEAR(p, TrueEllipsePerimeter(50, 25), 0.01);
    // The first arc runs through (0, -25), (-14, -24) and (-30, -20). Seen from its centre the
    // second point is 13.25 across and 87 down, which gives the radius of 88.
    EXPECT_NEAR(arcs[0].centreX, -0.75, 0.01);
    EXPECT_NEAR(arcs[0].centreY, 63.0, 0.05);
    EXPECT_NEAR(arcs[0].radius, 88.0, 0.05);
    EXPECT_NEAR(arcs[0].length, 30.6, 0.05);
}

TEST(EllipseArcs, DefaultSixtyByThirty) {
    const auto points = BuildEllipseCurvePoints(30, 15);
    ASSERT_EQ(points.size(), 25u);
    // Here a quarter has 6 steps instead of 8, so 4 * 6 + 1 = 25 points and 12 arcs.
    EXPECT_DOUBLE_EQ(points[2].y - points[1].y, 11.0 / 3);
    std::vector<OrdArc> arcs;
    const double p = ChainLength(points, arcs);
    EXPECT_EQ(arcs.size(), 12u);
    EXPECT_NEAR(p, TrueEllipsePerimeter(30, 15), 0.01);
}

TEST(EllipseArcs, CircleArcsShareTheCentre) {
    std::vector<OrdArc> arcs;
    const double p = ChainLength(BuildEllipseCurvePoints(20, 20), arcs);
    // Any three points of a circle determine the same centre, so the fit is exact up to rounding
    // and the chain length equals the circumference.
    for (const OrdArc& arc : arcs) {
        EXPECT_NEAR(arc.centreX, 0, 1e-9);
        EXPECT_NEAR(arc.centreY, 0, 1e-9);
        EXPECT_NEAR(arc.radius, 20, 1e-9);
    }
    EXPECT_NEAR(p, 2 * std::numbers::pi * 20, 1e-9);
}

TEST(EllipseArcs, TooFlatGivesNoOutline) {
    EXPECT_TRUE(BuildEllipseCurvePoints(30, 4).empty());
    EXPECT_TRUE(BuildEllipseCurvePoints(30, 0.5).empty());
    EXPECT_TRUE(BuildEllipseCurvePoints(0, 15).empty());
    // The limit for this width lies between a half height of 4, which gives nothing, and 4.5,
    // which gives an outline.
    EXPECT_FALSE(BuildEllipseCurvePoints(30, 4.5).empty());
    for (const OrdCurvePoint& p : BuildEllipseCurvePoints(30, 4.5)) {
        // A row beyond the half height would need the square root of a negative number, which
        // shows up as NaN in x.
        EXPECT_FALSE(std::isnan(p.x));
    }
}

TEST(OrdArcFit, CollinearTripleGivesNoArc) {
    OrdArc arc{};
    EXPECT_FALSE(FitOrdArc({0, 0}, {1, 1}, {2, 2}, arc));
    std::vector<OrdCurvePoint> points = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 0}};
    std::vector<OrdArc> arcs;
    FitOrdArcChain(points, arcs);
    // The first triple is collinear and is left out; the second, (2, 2), (3, 2), (4, 0), gives the
    // one arc. A straight piece does not end the chain.
    EXPECT_EQ(arcs.size(), 1u);
}

TEST(OrdArcFit, PolarAngleQuadrants) {
    const double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(OrdPolarAngle(1, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(OrdPolarAngle(0, 1, 0, 0), pi / 2);
    EXPECT_DOUBLE_EQ(OrdPolarAngle(-1, 0, 0, 0), pi);
    // Angles run from 0 up to 2 pi, unlike those of atan2, which would give -pi / 2 here.
    EXPECT_DOUBLE_EQ(OrdPolarAngle(0, -1, 0, 0), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(OrdPolarAngle(-1, 1, 0, 0), 3 * pi / 4);
    EXPECT_DOUBLE_EQ(OrdPolarAngle(-1, -1, 0, 0), 5 * pi / 4);
    EXPECT_DOUBLE_EQ(OrdPolarAngle(1, -1, 0, 0), 7 * pi / 4);
}

TEST(SpiralArcs, NineHundredDegreesStopsAtTenMillimetres) {
    const auto points = BuildSpiralCurvePoints(44, 900, 14);
    // The radius shrinks by 14 mm a turn. After 87 steps of 895 / 90 degrees it is 44 - 14 *
    // 865.17 / 360 = 10.35 mm, and one more step would bring it to 9.97, below ten.
    ASSERT_EQ(points.size(), 89u);  // points 0..87 and the end point 88
    EXPECT_NEAR(points[0].x, 0, 1e-9);
    EXPECT_DOUBLE_EQ(points[0].y, -44);
    const double step = (895.0 / 90) * std::numbers::pi / 180;
    const double a1 = 1.5 * std::numbers::pi - step;
    // The expected angle is 260.06 degrees; a full turn is taken off because atan2 reports it as
    // -99.94.
    EXPECT_NEAR(std::atan2(points[1].y, points[1].x), a1 - 2 * std::numbers::pi, 1e-9);
    const OrdCurvePoint end = points[88];
    EXPECT_NEAR(std::hypot(end.x, end.y), 9.39, 0.01);
    const double endAngle = 270 - (89 * 895.0 / 90 + 5);  // 890.06 degrees swept from the bottom
    // 270 - 890.06 = -620.06 degrees, which std::remainder brings to 99.94, within the range of
    // atan2.
    EXPECT_NEAR(std::atan2(end.y, end.x), std::remainder(endAngle, 360) * std::numbers::pi / 180, 1e-9);
    std::vector<OrdArc> arcs;
    const double length = ChainLength(points, arcs);
    EXPECT_EQ(arcs.size(), 44u);
    EXPECT_GT(length, 0);
}

TEST(SpiralArcs, QuarterTurnEndsAtTheLeft) {
    const auto points = BuildSpiralCurvePoints(44, 90, 14);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_NEAR(points.back().y, 0, 1e-9);
    EXPECT_LT(points.back().x, 0);
    // A quarter turn loses a quarter of the 14 mm pitch: 44 - 3.5 = 40.5 mm from the centre.
    EXPECT_NEAR(points.back().x, -(44 - 14.0 / 4), 1e-9);
    std::vector<OrdArc> arcs;
    ChainLength(points, arcs);
    EXPECT_EQ(arcs.size(), 4u);
}

TEST(SpiralArcs, TooShortGivesNothing) {
    EXPECT_TRUE(BuildSpiralCurvePoints(44, 10, 14).empty());
}

TEST(ShapeAspect, PolygonAndRadialTables) {
    struct Case {
        int a, b;
        int expected[10];  // types 2, 5, 7, 8, 9, 10, 15, 16, 17, 18
    };
    const int types[10] = {2, 5, 7, 8, 9, 10, 15, 16, 17, 18};
    // Sizes and results are on the same scale, and the tighter dimension decides. For type 2, a
    // triangle, a height of 1000 allows a side of 1154.7, cut to 1154, but a width of 1000 allows
    // only 1000.
    const Case cases[] = {
        {1000, 1000, {1000, 1000, 618, 500, 445, 414, 500, 500, 500, 500}},
        {2000, 1000, {1154, 1000, 649, 577, 456, 414, 500, 500, 500, 500}},
        {1000, 2000, {1000, 1000, 618, 500, 445, 414, 577, 500, 526, 577}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(GetShapeAspect(types[i], c.a, c.b), c.expected[i]) << c.a << "x" << c.b << " type " << types[i];
        }
    }
    // A type without an entry gives 0.
    EXPECT_EQ(GetShapeAspect(3, 1000, 1000), 0);
}

TEST(PolygonTables, SidesFromWidthAndHeight) {
    EXPECT_DOUBLE_EQ(GetPolygonSide(3, 100, 0), 100);
    // A zero dimension counts as not given, so the height alone decides: 52 / sqrt(3) = 30.02.
    EXPECT_NEAR(GetPolygonSide(6, 0, 52), 30.02, 0.005);
    EXPECT_DOUBLE_EQ(GetPolygonSide(4, 0, 40), 40);
    EXPECT_NEAR(GetPolygonSide(8, 0, 100), 41.42, 0.005);
    EXPECT_EQ(GetPolygonSide(9, 100, 0), 0);
    EXPECT_EQ(PolygonCornersOfShape(2), 3);
    EXPECT_EQ(PolygonCornersOfShape(10), 8);
    EXPECT_EQ(PolygonCornersOfShape(12), 3);
}

TEST(PolygonTables, CornerAndSideAngles) {
    const OrdPolygonGeometry* hept = GetPolygonGeometry(7);
    ASSERT_NE(hept, nullptr);
    // Corners go clockwise in steps of 360 / 7 degrees from the top. The angles are not wrapped,
    // so they carry on below -180.
    const double corners7[] = {90, 38.57142857142857, -12.857142857142861, -64.28571428571428,
                               -115.71428571428572, -167.14285714285717, -218.57142857142856};
    const double sides7[] = {-25.714285714285722, -77.14285714285715, -128.57142857142858, -180,
                             -231.42857142857144, -282.8571428571429, -334.2857142857143};
    for (int k = 0; k < 7; ++k) {
        EXPECT_NEAR(PolygonCornerAngle(*hept, k), corners7[k], 1e-12);
        EXPECT_NEAR(PolygonSideDirection(*hept, k), sides7[k], 1e-12);
    }
    const OrdPolygonGeometry* oct = GetPolygonGeometry(8);
    ASSERT_NE(oct, nullptr);
    for (int k = 0; k < 8; ++k) {
        // An even octagon has a level top side, so its first corner lies 22.5 degrees left of the
        // top and its first side has direction 0.
        EXPECT_DOUBLE_EQ(PolygonCornerAngle(*oct, k), 112.5 - 45 * k);
        EXPECT_DOUBLE_EQ(PolygonSideDirection(*oct, k), -45.0 * k);
    }
    for (int n = 3; n <= 8; ++n) {
        const OrdPolygonGeometry* g = GetPolygonGeometry(n);
        ASSERT_NE(g, nullptr);
        // The taper angle is half the inner corner angle, so two sides meet along the bisector: 45
        // degrees for the square, 67.5 for the octagon.
        EXPECT_NEAR(g->taperAngle, 90 - 180.0 / n, 1e-12);
        EXPECT_NEAR(g->taperRadians, g->taperAngle * std::numbers::pi / 180, 1e-12);
        EXPECT_EQ(g->emissionMode, n + 7);
    }
    EXPECT_EQ(GetPolygonGeometry(2), nullptr);
    EXPECT_EQ(GetPolygonGeometry(9), nullptr);
}

TEST(OutlineSides, DiamondAndTriangles) {
    const auto diamond = DiamondSides(80, 40);
    EXPECT_NEAR(diamond[0].length, 44.72, 0.005);
    // Tapers are half the corner angles. At the right corner this is atan(20 / 40) = 26.565
    // degrees, and at the top the remaining 63.435.
    EXPECT_NEAR(diamond[0].endTaper, 26.565, 0.001);
    EXPECT_NEAR(diamond[0].startTaper, 63.435, 0.001);
    EXPECT_DOUBLE_EQ(diamond[0].startY, 20);
    EXPECT_DOUBLE_EQ(diamond[1].startX, 40);
    const auto square = DiamondSides(50, 50);
    for (const auto& side : square) {
        EXPECT_NEAR(side.startTaper, 45, 1e-12);
        EXPECT_NEAR(side.endTaper, 45, 1e-12);
    }
    const auto iso = IsoscelesTriangleSides(80, 40);
    EXPECT_NEAR(iso[0].length, 56.57, 0.005);
    EXPECT_NEAR(iso[0].startTaper, 45, 1e-12);  // the apex
    EXPECT_NEAR(iso[1].startTaper, 22.5, 1e-12);
    EXPECT_NEAR(iso[2].endTaper, 45, 1e-12);
    const auto right = RightTriangleSides(80, 40);
    EXPECT_NEAR(right[0].length, 89.44, 0.005);
    // The top left corner measures atan(80 / 40) = 63.435 degrees, halved to 31.717; the sharp
    // corner at the right is 26.565, halved to 13.283.
    EXPECT_NEAR(right[0].startTaper, 31.717, 0.001);
    EXPECT_NEAR(right[1].startTaper, 13.283, 0.001);
    EXPECT_DOUBLE_EQ(right[1].endTaper, 45);
    EXPECT_DOUBLE_EQ(right[0].startX, -40);
    EXPECT_DOUBLE_EQ(right[0].startY, 20);
    const auto rect = RectangleSides(80, 40);
    EXPECT_DOUBLE_EQ(rect[0].length + rect[1].length + rect[2].length + rect[3].length, 240);
    // Each side starts where the previous one ends.
    for (const auto* sides : {&diamond, &iso, &right, &rect}) {
        for (std::size_t i = 0; i < sides->size(); ++i) {
            const OrdOutlineSide& s = (*sides)[i];
            // The modulo compares the last side with the first, so the outline must also close.
            const OrdOutlineSide& next = (*sides)[(i + 1) % sides->size()];
            const double t = s.heading * std::numbers::pi / 180;
            EXPECT_NEAR(s.startX + std::cos(t) * s.length, next.startX, 1e-9);
            EXPECT_NEAR(s.startY + std::sin(t) * s.length, next.startY, 1e-9);
        }
    }
}

TEST(RadialTables, ArmEstimates) {
    EXPECT_DOUBLE_EQ(EstimateRadialArm(4, 60, 0, 4.5), 30);
    EXPECT_DOUBLE_EQ(EstimateRadialArm(4, 0, 60, 4.5), 30);
    EXPECT_DOUBLE_EQ(EstimateRadialArm(6, 0, 60, 4.5), 30);
    // Five arms span 2 * sin(72 degrees) = 1.902 arm lengths across, so 57 / 1.902 = 29.97.
    EXPECT_NEAR(EstimateRadialArm(5, 57, 0, 4.5), 29.97, 0.005);
    EXPECT_NEAR(EstimateRadialArm(3, 52, 0, 4.5), 30.02, 0.005);
    // One arm points up and two reach half their length down, 1.5 arms in all. The band's share,
    // tan(30 degrees) * 4.5, is taken off the height first.
    EXPECT_NEAR(EstimateRadialArm(3, 0, 60, 4.5), (60 - std::tan(std::numbers::pi / 6) * 4.5) * 2 / 3, 1e-12);
    EXPECT_EQ(EstimateRadialArm(7, 60, 0, 4.5), 0);
    const OrdRadialGeometry* star = GetRadialGeometry(5);
    ASSERT_NE(star, nullptr);
    EXPECT_DOUBLE_EQ(star->directions[1], 18);
    EXPECT_DOUBLE_EQ(star->halfAngle, 36);
    EXPECT_EQ(GetRadialGeometry(2), nullptr);
}
