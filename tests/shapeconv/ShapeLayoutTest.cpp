/*
 * Lays patterns along whole shapes and checks mostly the finished image instead of the steps in
 * between. A prepared engine holds a parsed pattern, a layout call turns it into an image and
 * returns 0 when there is no design, and the image is decoded back into jumps and stitches.
 * Decoded positions are in tenths of a millimetre from the centre of the shape, while the layout
 * calls take millimetres. Settings such as the base line have to be adjusted before the layout
 * call. The last tests skip the layout and move a hand-made image by rewriting its leading jumps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ShapeTestSupport.h"
#include "EngineSettings.h"

using namespace shapetest;

namespace {

// Every reached position lies inside the header's extents.
void ExpectInsideExtents(const COrdPatternLayout& engine) {
    // The comparison is exact, not merely a bound: the header has to equal the decoded minimum and
    // maximum on all four sides. Left and down are stored as distances, hence the minus signs. A
    // failed assertion in this helper ends the helper but not the calling test.
    const DecodedImage d = DecodeEngineImage(engine);
    ASSERT_TRUE(d.valid);
    const EmbExtents e = EngineExtents(engine);
    EXPECT_EQ(-d.minX, e.left);
    EXPECT_EQ(d.maxX, e.right);
    EXPECT_EQ(d.maxY, e.up);
    EXPECT_EQ(-d.minY, e.down);
}

double Radius(std::pair<int, int> p) { return std::hypot(p.first, p.second); }

}  // namespace

TEST(CircleLayout, FullCircleStartsAtTheBottomAndArcIsCentredOnTop) {
    PreparedEngine full(BuiltinStx(BUILTIN_STITCH_STRAIGHT));
    Adjust(full.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    ASSERT_GT(full.engine.LayoutCircle(15, 360, 0), 0);
    const DecodedImage d = DecodeEngineImage(full.engine);
    ASSERT_TRUE(d.valid);
    // The jumps come first in the list of all positions, so index jumps - 1 is where the start
    // move ends and the pattern begins.
    const auto first = d.all[d.jumps - 1];  // the end of the start move
    EXPECT_NEAR(first.second, -150, 2);
    EXPECT_NEAR(first.first, 0, 15);
    const auto last = d.stitches.back();
    EXPECT_LT(last.second, -140);
    ExpectInsideExtents(full.engine);

    PreparedEngine arc(BuiltinStx(BUILTIN_STITCH_STRAIGHT));
    Adjust(arc.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    ASSERT_GT(arc.engine.LayoutCircle(15, 90, 0), 0);
    const DecodedImage a = DecodeEngineImage(arc.engine);
    const auto start = a.all[a.jumps - 1];
    // A quarter arc centred on the top runs from 135 to 45 degrees. Its start is at 150 * cos(135
    // degrees) = -106 and its height there is 106, so limits of 95 and 90 leave room for rounding.
    EXPECT_LT(start.first, -95);  // upper left, 135 degrees
    EXPECT_GT(start.second, 95);
    EXPECT_GT(a.stitches.back().first, 95);  // to the upper right
    EXPECT_GT(a.stitches.back().second, 95);
    for (const auto& p : a.stitches) {
        EXPECT_GT(p.second, 90);  // the top quarter only
    }
}

TEST(CircleLayout, FineTuneIsClampedAndLengthensTheRun) {
    auto image = [](double fineTune) {
        PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
        p.engine.LayoutCircle(20, 360, fineTune);
        return p.engine.Image();
    };
    // Whole images are compared: values beyond 10 either way must give the same bytes as the
    // limit. The last check shows that the value does have an effect inside the range.
    EXPECT_EQ(image(12), image(10));
    EXPECT_EQ(image(-30), image(-10));
    EXPECT_NE(image(10), image(0));
}

TEST(CircleLayout, LeadInTooLongForTheArcGivesNoDesign) {
    // A lead-in of 5 x 3 mm before a 3 mm body: even one repeat is far longer than the arc.
    PreparedEngine p(MakeStx({St(0, 18), St(0, 18), St(0, 18), St(0, 18), St(0, 18), Mark(3), St(0, 18),
                              St(0, 18), Mark(4), St(0, 18), Mark(0), St(0, 18)}));
    // A 10 degree arc of radius 10 mm is only 1.75 mm long, against 15 mm of lead-in. The full
    // circle offers 62.8 mm, so the same pattern fits there.
    EXPECT_EQ(p.engine.LayoutCircle(10, 10, 0), 0);
    EXPECT_GT(p.engine.LayoutCircle(10, 360, 0), 0);
}

TEST(CircleLayout, LongStepsAreSplitAndEveryNeedlePointStaysOnTheCircle) {
    // Body stitches 20 mm apart on a 10 mm circle: chords of about 150 units.
    PreparedEngine p(MakeStx({St(0, 2), Mark(3), St(0, 120), St(0, 120), Mark(4), St(0, 2), Mark(0), St(0, 2)}),
                     100, 120);
    Adjust(p.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    ASSERT_GT(p.engine.LayoutCircle(10, 360, 0), 0);
    const DecodedImage d = DecodeEngineImage(p.engine);
    ASSERT_TRUE(d.valid);
    bool sawLongStep = false;
    for (std::size_t i = 1; i < d.stitches.size(); ++i) {
        // If the split points counted as stitches, the middle of a 150 unit chord would lie at
        // sqrt(100 * 100 - 75 * 75) = 66 units from the centre, far outside the tolerance of 9.
        EXPECT_NEAR(Radius(d.stitches[i]), 100, 9) << i;
        const int dx = d.stitches[i].first - d.stitches[i - 1].first;
        const int dy = d.stitches[i].second - d.stitches[i - 1].second;
        // A signed byte ends at 127, so a longer decoded step must have been stored in pieces.
        // Without this check the loop could pass on a run that was never split.
        sawLongStep = sawLongStep || std::abs(dx) > 127 || std::abs(dy) > 127;
    }
    EXPECT_TRUE(sawLongStep);
    ExpectInsideExtents(p.engine);
}

TEST(CircleLayout, ExtentsIncludeTheFirstPoint) {
    // A short arc whose first point is its leftmost point.
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_STRAIGHT));
    Adjust(p.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    // The arc covers 30 degrees around the top, so it begins at 105 degrees, near x = -400 *
    // sin(15 degrees) = -104, and moves right from there. Extents gathered from the second point
    // on would miss that edge.
    ASSERT_GT(p.engine.LayoutCircle(40, 30, 0), 0);
    ExpectInsideExtents(p.engine);
}

TEST(EllipseLayout, StartsAtTheBottomAndRunsClockwise) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    Adjust(p.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    ASSERT_GT(p.engine.LayoutEllipse(30, 15, 0), 0);
    const DecodedImage d = DecodeEngineImage(p.engine);
    ASSERT_TRUE(d.valid);
    const auto first = d.stitches.front();
    EXPECT_NEAR(first.first, 0, 10);
    EXPECT_NEAR(first.second, -150, 25);
    // A quarter of the way round the stitches are at the left end.
    const auto quarter = d.stitches[d.stitches.size() / 4];
    // Clockwise from the bottom leads to the left end first, at x = -300; the other direction
    // would give a positive value here.
    EXPECT_LT(quarter.first, -250);
    // The arc chain is working data of the layout and has to be empty again when the call returns.
    EXPECT_TRUE(p.engine.ArcChain().arcs.empty());
    EXPECT_TRUE(p.engine.ArcChain().points.empty());
    ExpectInsideExtents(p.engine);
}

TEST(EllipseLayout, LateralOffsetIsTruncatedToWholeUnits) {
    // One lateral value of 7 (swing -7) at 90 % width: 6 units, 1.227 mm out from the line.
    PreparedEngine p(MakeStx({St(-7, 6), Mark(3), St(-7, 6), St(-7, 6), Mark(4), St(-7, 6), Mark(0), St(-7, 6)}),
                     90, 100);
    Adjust(p.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    // The steps are called one by one, because PlaceAlongArcs needs both the arcs and the repeats
    // to exist already.
    p.engine.BuildEllipseArcs(20, 20);
    p.engine.BuildRepeats(3);
    const double o0 = p.engine.PlaceAlongArcs(1);
    // 7 * 0.9 = 6.3 is cut to 6 units before the conversion at 9 mm per 44 units, giving 1.227 mm.
    // Converting 6.3 directly would give 1.289 and fail.
    EXPECT_NEAR(o0, 6 * 9 / 44.0, 1e-12);
    // The negative swing comes out as a positive offset, which on this clockwise line points away
    // from the centre: 20 + 1.227 mm.
    EXPECT_NEAR(std::hypot(p.engine.OutPoints()[0].x, p.engine.OutPoints()[0].y), 20 + 6 * 9 / 44.0, 1e-9);
}

TEST(EllipseLayout, TooFlatEllipseGivesNoDesign) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    EXPECT_EQ(p.engine.LayoutEllipse(30, 3, 10), 0);
    EXPECT_EQ(p.engine.LayoutEllipse(30, 0.5, 0), 0);
}

TEST(PolygonLayout, SquareWithTwoSidesLaysTopAndRight) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    // The arguments are the side length, the number of corners and how many sides to lay.
    ASSERT_GT(p.engine.LayoutPolygon(40, 4, 2), 0);
    const DecodedImage d = DecodeEngineImage(p.engine);
    ASSERT_TRUE(d.valid);
    EXPECT_NEAR(d.all[d.jumps - 1].first, -199.5, 1);  // the top left corner
    EXPECT_NEAR(d.all[d.jumps - 1].second, 200, 1);
    for (const auto& s : d.stitches) {
        // Starting at the top left and going clockwise, two sides cover the top and the right, so
        // the lower left quarter must stay empty.
        EXPECT_FALSE(s.first < -100 && s.second < -100) << s.first << "," << s.second;
        EXPECT_LE(s.second, 205);  // the band hangs inside
        EXPECT_LE(s.first, 205);
    }
    // The side count goes back to 0 after the layout, and also after a refused one, so that it
    // does not carry over into the next call.
    EXPECT_EQ(p.engine.PolygonSides(), 0);
    ExpectInsideExtents(p.engine);
}

TEST(PolygonLayout, CornersOutsideTheTableGiveNothing) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    EXPECT_EQ(p.engine.LayoutPolygon(40, 9, 0), 0);
    EXPECT_EQ(p.engine.PolygonSides(), 0);
}

TEST(OutlineLayouts, DiamondStartsAtTheTopCorner) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    ASSERT_GT(p.engine.LayoutDiamond(80, 40), 0);
    const DecodedImage d = DecodeEngineImage(p.engine);
    ASSERT_TRUE(d.valid);
    EXPECT_NEAR(d.all[d.jumps - 1].first, 0, 1);
    EXPECT_NEAR(d.all[d.jumps - 1].second, 200, 1);
    // An eighth of all stitches is about the middle of the first of four equal sides, near (200,
    // 100). A positive x shows that the outline runs clockwise.
    EXPECT_GT(d.stitches[d.stitches.size() / 8].first, 50);  // heading towards (40, 0)
    const EmbExtents e = EngineExtents(p.engine);
    EXPECT_LE(e.right, 405);
    EXPECT_LE(e.up, 205);
}

TEST(LipsLayout, AngleIsClampedTo20Through90) {
    auto image = [](double angle) {
        PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG), 100);
        p.engine.LayoutLips(30, angle);
        return p.engine.Image();
    };
    // Equal images prove the clamping at both ends; 85 against 90 shows that angles inside the
    // range still change the design.
    EXPECT_EQ(image(10), image(20));
    EXPECT_EQ(image(95), image(90));
    EXPECT_NE(image(85), image(90));
}

TEST(LipsLayout, HalvesNarrowToTheCentreLineOverTheTaperLength) {
    for (const double angle : {30.0, 80.0}) {
        PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG), 100);
        ASSERT_GT(p.engine.LayoutLips(30, angle), 0);
        const DecodedImage d = DecodeEngineImage(p.engine);
        ASSERT_TRUE(d.valid);
        const double taper = 90 / std::tan(angle * 3.141592653589793 / 180);  // 0.1 mm, band 9 mm
        EXPECT_NEAR(taper, angle == 30 ? 155.9 : 15.87, 0.05);
        const EmbExtents e = EngineExtents(p.engine);
        // The run is centred 0.5 mm left of the origin.
        EXPECT_NEAR(e.left - e.right, 10, 4);
        for (const auto& s : d.stitches) {
            // The distance to the nearer end, measured from the header's extents. Both ends
            // narrow, so the smaller distance sets the limit.
            const double fromEnd = std::min(s.first + e.left, e.right - s.first);
            // The full 90 units are allowed only beyond the taper length. Halfway along it the
            // limit is 45, plus 4 units for rounding.
            const double allowed = 90 * std::min(1.0, fromEnd / taper) + 4;
            EXPECT_LE(std::abs(s.second), allowed) << angle << ": " << s.first << "," << s.second;
        }
        if (angle == 80.0) {  // at 30 degrees the two tapers of a half overlap
            EXPECT_GE(e.up, 85);
            EXPECT_GE(e.down, 85);
        }
    }
}

// The worked lengths of the lips' run, exactly: the 9 mm band narrows to the centre line over
// 9 / tan 30 = 15.5885 mm at 30 degrees (the two tapers overlapping on a 30 mm run) and over
// 9 / tan 80 = 1.5869 mm at 80 degrees, each lateral value scaled by its distance from the
// end over that length.
TEST(LipsLayout, TheRunTapersOverTheWorkedLengths) {
    struct Case {
        double angle;
        double taper;  // mm
    };
    for (const Case& c : {Case{30.0, 15.588457268119896}, Case{80.0, 1.5869428263761856}}) {
        PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG), 100);
        COrdPatternLayout& engine = p.engine;
        Adjust(engine, [](OrdConversionSettings& set) { set.baseLine = 1; });  // as the lips lay it: above the centre line
        double extents[2] = {0.0, 0.0};
        // The repeat count has to come first, because CountRepeats also sets the scale that fits
        // the repeats to 30 mm.
        const int count = engine.BuildRepeats(engine.CountRepeats(30, 0));
        ASSERT_GT(count, 0);
        ASSERT_TRUE(engine.RepeatPoints(count, extents));
        EXPECT_DOUBLE_EQ(extents[1], 9.0);  // the band of the zigzag at 100 %
        EXPECT_NEAR(9.0 / std::tan(c.angle * 3.141592653589793 / 180), c.taper, 1e-12);
        // A copy is kept because TaperEnds overwrites the lateral values in the array it is given.
        const std::vector<OrdMmPoint> untapered(engine.MmPoints().begin(), engine.MmPoints().begin() + count);
        std::vector<OrdMmPoint> run = untapered;
        const double length = extents[0];
        // Two tapers of 15.59 mm need 31.18 mm, more than the run has; two of 1.59 mm need only
        // 3.17.
        EXPECT_EQ(c.angle == 30.0, length < 2 * c.taper) << "the two tapers overlap at 30 degrees only";
        EXPECT_DOUBLE_EQ(engine.TaperEnds(count, run.data(), length, extents[1], 1, c.angle, 1, c.angle), 0.0);
        int tapered = 0;
        for (int i = 0; i < count; ++i) {
            const double t = untapered[i].x;
            double expected = untapered[i].y;
            if (t < c.taper) {
                // A point before the start of the run is held at distance 0, so it falls on the
                // centre line instead of changing sides.
                expected *= std::max(t, 0.0) / c.taper;
            }
            // A second if and not an else: where the tapers overlap both factors apply. In the
            // middle of a 30 mm run at 30 degrees this leaves (15 / 15.588) squared, or 0.926 of
            // the width.
            if (t > length - c.taper) {
                expected *= (length - std::min(t, length)) / c.taper;
            }
            // Counts the points that were really narrowed, so that the test cannot pass on a run
            // the taper never touched.
            tapered += expected != untapered[i].y;
            EXPECT_NEAR(run[i].y, expected, 1e-12) << c.angle << " point " << i << " at " << t;
            EXPECT_EQ(run[i].x, t);
        }
        EXPECT_GT(tapered, 2);
    }
}

TEST(RadialLayout, ThreeArmsOfFortyPointsPlace122) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    // An arm lying along x, with point i at i mm, so that each placed point shows its direction
    // and its distance from the centre.
    std::vector<OrdMmPoint> arm(40, OrdMmPoint{});
    for (int i = 0; i < 40; ++i) {
        arm[i].x = i;
    }
    p.engine.TakeMmPoints(arm);
    const OrdRadialGeometry* g = GetRadialGeometry(3);
    // Preset to 1 so that the zeros checked at the end must have been written by the call.
    double start[2] = {1, 1};
    // Three arms of 40 points and a separator between neighbours: 3 * 40 + 2 = 122. The separators
    // stand at 40 and 81, and the second arm fills 41..80.
    EXPECT_EQ(p.engine.PlaceRadialArms(40, 3, g->directions.data(), start), 122);
    ASSERT_EQ(p.engine.OutPoints().size(), 122u);
    EXPECT_TRUE(IsOrdSeparator(p.engine.OutPoints()[40]));
    EXPECT_TRUE(IsOrdSeparator(p.engine.OutPoints()[81]));
    EXPECT_NEAR(p.engine.OutPoints()[39].y, 39, 1e-9);  // the first arm points up
    // Arms follow each other clockwise, 120 degrees apart, so the second points to 90 - 120 = -30,
    // the same as 330 degrees.
    EXPECT_NEAR(p.engine.OutPoints()[80].x, 39 * std::cos(330 * 3.141592653589793 / 180), 1e-9);
    EXPECT_DOUBLE_EQ(start[0], 0);
    EXPECT_DOUBLE_EQ(start[1], 0);
}

TEST(RadialLayout, ArmLengthsFromWidthAndHeight) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG), 100);
    EXPECT_DOUBLE_EQ(p.engine.EstimateArmLength(3, 0, 60), (60 - std::tan(0.5235987755982988) * 4.5) * 2 / 3);
    // With 1 as the second argument the length is the plain estimate; with 0 it is corrected
    // against the measured figure.
    EXPECT_DOUBLE_EQ(p.engine.GetRadialArmLength(4, 1, 60, 0), 30);
    EXPECT_DOUBLE_EQ(p.engine.GetRadialArmLength(6, 1, 0, 60), 30);
    EXPECT_NEAR(p.engine.GetRadialArmLength(5, 1, 57, 0), 29.97, 0.005);
    EXPECT_NEAR(p.engine.GetRadialArmLength(3, 1, 52, 0), 30.02, 0.005);
    // Corrected: the measured figure comes out at the asked width.
    const double star = p.engine.GetRadialArmLength(5, 0, 57, 0);
    EXPECT_NE(star, p.engine.EstimateArmLength(5, 57, 0));
    ASSERT_GT(p.engine.LayoutRadial(star, 5, 0), 0);
    const EmbExtents e = EngineExtents(p.engine);
    // Left and right extents add up to the full width in tenths of a millimetre, to be compared
    // with the 57 mm asked for.
    EXPECT_NEAR((e.left + e.right) / 10.0, 57, 1.5);
}

TEST(RadialLayout, RefinementWithoutARepeatReportsInsteadOfShowing) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG), 100);
    bool failed = false;
    // A width of 1 mm asks for arms of about 1 / 1.902 = 0.53 mm, too short for a single repeat.
    // The refinement then returns 0 as its sign of failure.
    EXPECT_DOUBLE_EQ(p.engine.RefineArmLength(5, 0, 1, 0, 0.5), 0.0);
    // The caller still gets a usable length: the estimate takes the place of the failed
    // refinement, and the flag tells the two cases apart.
    EXPECT_DOUBLE_EQ(p.engine.GetRadialArmLength(5, 0, 1, 0, &failed), p.engine.EstimateArmLength(5, 1, 0));
    EXPECT_TRUE(failed);
    p.engine.GetRadialArmLength(4, 0, 1, 0, &failed);
    // The flag was still true from the call before, so this shows that it is written on success as
    // well.
    EXPECT_FALSE(failed);
}

TEST(RadialLayout, TwoArmsAreLips) {
    PreparedEngine a(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    PreparedEngine b(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    a.engine.LayoutRadial(30, 2, 40);
    b.engine.LayoutLips(30, 40);
    // For two arms the third argument serves as the angle of the lips, and the images agree byte
    // for byte.
    EXPECT_EQ(a.engine.Image(), b.engine.Image());
    EXPECT_EQ(a.engine.LayoutRadial(30, 7, 1), 0);
}

TEST(SpiralLayout, StartsAtTheBottomOfTheStartCircle) {
    PreparedEngine p(BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    Adjust(p.engine, [&](OrdConversionSettings& set) { set.baseLine = 2; });
    ASSERT_GT(p.engine.LayoutSpiral(44, 900, 14), 0);
    const DecodedImage d = DecodeEngineImage(p.engine);
    ASSERT_TRUE(d.valid);
    EXPECT_NEAR(d.stitches.front().first, 0, 5);
    EXPECT_NEAR(d.stitches.front().second, -440, 25);
    // The spiral line ends 9.39 mm from the centre, about 94 units; the limit leaves room for the
    // swing of the zigzag.
    EXPECT_LT(Radius(d.stitches.back()), 130);
    ExpectInsideExtents(p.engine);
}

namespace {

// An engine holding a hand-made image: jumps, then a few stitches.
void MakeImage(COrdPatternLayout& engine, const std::vector<std::pair<int, int>>& jumps) {
    std::vector<std::uint8_t> image;
    COrdImageWriter out(image, 256);
    EmbExtents extents;
    int x = 0, y = 0;
    for (const auto& [dx, dy] : jumps) {
        out.Command(STITCH_CMD_MOVE);
        out.Word(dx, dy);
        x += dx;
        y += dy;
    }
    for (int i = 0; i < 3; ++i) {
        out.Word(10, 0);
        x += 10;
        extents.Include(x, y);
    }
    const int size = out.Finish(extents, 1);
    engine.TakeImage(std::move(image), size);
}

}  // namespace

TEST(SpiralLayout, OffsetStartRewritesTheLeadingJumps) {
    COrdPatternLayout engine;
    MakeImage(engine, {{80, -60}, {80, -60}, {5, -4}});
    const DecodedImage before = DecodeEngineImage(engine);
    const EmbExtents e0 = EngineExtents(engine);
    // The jumps add up to (165, -124), and the shift turns that into (135, -104). Only the leading
    // jumps need rewriting, since the stitches are stored as relative steps and follow along.
    ASSERT_EQ(engine.OffsetStart(engine.ImageSize(), -30, 20), 0);
    const DecodedImage after = DecodeEngineImage(engine);
    ASSERT_TRUE(after.valid);
    ASSERT_EQ(after.stitches.size(), before.stitches.size());
    for (std::size_t i = 0; i < after.stitches.size(); ++i) {
        EXPECT_EQ(after.stitches[i].first, before.stitches[i].first - 30);
        EXPECT_EQ(after.stitches[i].second, before.stitches[i].second + 20);
    }
    const EmbExtents e1 = EngineExtents(engine);
    // Left is the negated minimum, so moving by -30 makes it 30 larger while right becomes 30
    // smaller.
    EXPECT_EQ(e1.left, e0.left + 30);  // the shift keeps its sign
    EXPECT_EQ(e1.right, e0.right - 30);
    EXPECT_EQ(e1.up, e0.up + 20);
    EXPECT_EQ(e1.down, e0.down - 20);
}

TEST(SpiralLayout, OffsetStartLimitsAndTheLongStitchMark) {
    COrdPatternLayout engine;
    MakeImage(engine, {{80, 0}, {80, 0}});
    const std::vector<std::uint8_t> kept = engine.Image();
    // The last jump only takes up the remainder, so with two jumps the first would have to carry
    // 160 + 200 = 360, more than a signed byte can hold. The call refuses before it has changed a
    // byte.
    EXPECT_EQ(engine.OffsetStart(engine.ImageSize(), 200, 0), -1);  // one step of 360
    EXPECT_EQ(engine.Image(), kept);

    MakeImage(engine, {{80, 0}, {80, 0}, {78, 0}});
    ASSERT_EQ(engine.OffsetStart(engine.ImageSize(), 0, 0), 0);  // 238 / 2 = 119
    // The x steps of the jumps lie 4 bytes apart, as each jump is a command followed by its step.
    // The first two carry 120 each and the third takes 2 back: 120 + 120 - 2 = 238, the same total
    // as before.
    EXPECT_EQ(static_cast<std::int8_t>(engine.Image()[126]), 120);
    EXPECT_EQ(static_cast<std::int8_t>(engine.Image()[130]), 120);
    EXPECT_EQ(static_cast<std::int8_t>(engine.Image()[134]), -2);

    // A single jump that cannot hold the shift becomes a run of jumps.
    MakeImage(engine, {{10, 0}});
    const DecodedImage before = DecodeEngineImage(engine);
    ASSERT_EQ(engine.OffsetStart(engine.ImageSize(), 200, -150), 0);
    const DecodedImage after = DecodeEngineImage(engine);
    ASSERT_TRUE(after.valid);
    // The new total of (210, -150) does not fit one step, so jumps are inserted and the image
    // grows.
    EXPECT_GT(after.jumps, 1);
    EXPECT_EQ(after.stitches.back().first, before.stitches.back().first + 200);
    EXPECT_EQ(after.stitches.back().second, before.stitches.back().second - 150);
    // The stored size must follow the longer image.
    EXPECT_EQ(engine.ImageSize(), static_cast<int>(engine.Image().size()));

    COrdPatternLayout empty;
    // An engine without an image is an error, -1, whereas an image without leading jumps counts as
    // success.
    EXPECT_EQ(empty.OffsetStart(0, 1, 1), -1);
    MakeImage(engine, {});
    EXPECT_EQ(engine.OffsetStart(engine.ImageSize(), 5, 5), 0);  // no jump: nothing to move
}
