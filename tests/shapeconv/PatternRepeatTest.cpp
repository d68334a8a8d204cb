/*
 * Checks how a parsed stitch pattern is mirrored, repeated to fill a length, converted to
 * millimetres and narrowed at its ends. The pattern tests use the engine in a fixed order: load
 * and parse, perhaps mirror, choose a repeat count, build the repeats, then turn them into
 * millimetre points. The engine keeps the result of each step, so a later call works on what the
 * earlier ones left behind. At 100 percent length six feed units make a millimetre, so 54 units
 * are 9 mm. The taper tests need no pattern and use a bare pivot function or a hand-made run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdTaper.h"
#include "StxBuilder.h"
#include "TestPatterns.h"
#include "EngineSettings.h"

namespace {

std::vector<int> RepeatFeeds(const COrdPatternLayout& engine) {
    std::vector<int> feeds;
    for (const OrdPatternPoint& p : engine.Repeats()) {
        feeds.push_back(p.feed);
    }
    return feeds;
}

TEST(PatternMirror, WidthMirrorNegatesTheSwing) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    // Read before the mirror, because ApplyMirror changes the engine's points in place.
    const int before = engine.Points()[engine.BodyStart()].lateral;
    ASSERT_TRUE(engine.ApplyMirror(1, 0));
    EXPECT_EQ(engine.Points()[engine.BodyStart()].lateral, -before);
}

TEST(PatternMirror, LengthMirrorReversesThePattern) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    ASSERT_TRUE(engine.ApplyMirror(0, 1));
    // Old body 4..6 (k1 = 4, k2 = 6) of 12 points: new body 5..7, finish at e + 2.
    EXPECT_EQ(engine.BodyStart(), 5);
    // BodyEnd is one past the last body point. Point i of the 12 moves to 11 - i, so the old body
    // 4..6 lands on 7..5 and the end index becomes 8.
    EXPECT_EQ(engine.BodyEnd(), 8);
    EXPECT_EQ(engine.Points()[5].kind, ORD_KIND_BODY_FIRST);
    EXPECT_EQ(engine.Points()[7].kind, ORD_KIND_BODY_LAST);
    EXPECT_EQ(engine.Points()[9].kind, ORD_KIND_FINISH);
    // The feeds are measured afresh from the new first point, so the reversed pattern still runs
    // from 0 to 54.
    EXPECT_EQ(engine.Points()[0].feed, 0);
    EXPECT_EQ(engine.Points()[11].feed, 54);
    EXPECT_EQ(engine.Settings().space, 18);  // left as it was
}

TEST(PatternMirror, MissingBodyMarksKeepValidIndices) {
    StxBuilder noEnd;  // body start and finish marks, no body-end mark
    noEnd.Stitches({2, 2}).Mark(0x03).Stitches({12, 12}).Mark(0x00).Stitches({2, 6}).End();
    StxBuilder none;  // no marks at all
    none.Stitches({6, 6, 6, 6}).End();
    for (StxBuilder* b : {&noEnd, &none}) {
        const auto stx = b->Build();
        COrdPatternLayout engine;
        engine.Init(stx.data(), stx.size());
        engine.ParsePattern();
        ASSERT_TRUE(engine.ApplyMirror(1, 1));
        EXPECT_LE(0, engine.BodyStart());
        // Without marks the body range must still be non-empty and within the point list, so that
        // repeats can be built from it.
        EXPECT_LT(engine.BodyStart(), engine.BodyEnd());
        EXPECT_LE(engine.BodyEnd(), engine.PointCount());
        EXPECT_GT(engine.BuildRepeats(5), 0);
    }
}

TEST(PatternCount, WorkedExampleFillsTwentySevenMillimetres) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    // One repeat spans 54 units, or 9 mm, and each further one adds body plus space, 36 + 18
    // units, another 9 mm. Three fill 27 mm exactly, so nothing is stretched.
    EXPECT_EQ(engine.CountRepeats(27.0, 0), 3);
    EXPECT_DOUBLE_EQ(engine.Scale(), 1.0);
    // Shorter than the whole pattern: one repeat, compressed.
    EXPECT_EQ(engine.CountRepeats(6.0, 0), 1);
    EXPECT_DOUBLE_EQ(engine.Scale(), 6.0 / 9.0);
    EXPECT_EQ(engine.CountRepeats(0.99, 0), 0);
}

TEST(PatternCount, LengthPercentScalesThePeriod) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx, 100, 50);  // feed scale 250 / 500
    // Half the feed scale shortens the 9 mm period to 4.5 mm, and 27 / 4.5 = 6.
    EXPECT_EQ(engine.CountRepeats(27.0, 0), 6);
    EXPECT_DOUBLE_EQ(engine.Scale(), 1.0);
}

TEST(PatternCount, TiesGoToTheSmallerCount) {
    // Whole 72 units (12 mm), body 24 and space 24 (8 mm a period).
    StxBuilder b;
    b.Mark(0x03).Stitch(0, 24).Stitch(0, 48).Mark(0x04).Mark(0x00).Stitch(0, 0).Stitch(0, 24).End();
    const auto stx = b.Build();
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    ASSERT_EQ(engine.MaxFeed() - engine.MinFeed(), 72);
    EXPECT_EQ(engine.CountRepeats(15.0, 0), 1);  // 15 / 12 and 15 / 20 lie 0.25 from 1
    EXPECT_DOUBLE_EQ(engine.Scale(), 1.25);
    // One repeat would be stretched by 17 / 12 = 1.417 and two compressed to 17 / 20 = 0.85, which
    // is nearer to 1.
    EXPECT_EQ(engine.CountRepeats(17.0, 0), 2);
    EXPECT_DOUBLE_EQ(engine.Scale(), 17.0 / 20.0);
}

TEST(PatternRepeat, BodiesFollowAtTheSpace) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    // The nine points outside the body appear once and the three body points once per repeat: 9 +
    // 3 * 3 = 18, and 9 + 3 = 12 for a single repeat.
    ASSERT_EQ(engine.BuildRepeats(3), 18);
    // After the lead-in 0, 2, 4, 2 the bodies start at 0, 54 and 108, each 18 units after the last
    // point of the one before; the tail starts at 162.
    EXPECT_EQ(RepeatFeeds(engine),
              (std::vector<int>{0, 2, 4, 2, 0, 18, 36, 54, 72, 90, 108, 126, 144, 162, 160, 158, 160, 162}));
    EXPECT_EQ(engine.RepeatCount(), 3);
    EXPECT_EQ(engine.RepeatMinFeed(), 0);
    EXPECT_EQ(engine.RepeatMaxFeed(), 162);
    ASSERT_EQ(engine.BuildRepeats(1), 12);
    EXPECT_EQ(engine.BuildRepeats(0), 0);
}

TEST(PatternRepeat, MillimetrePointsKindsAndExtents) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx, 100, 100);
    // The base line has to be set before RepeatPoints, since it decides where lateral zero lies.
    Adjust(engine, [&](OrdConversionSettings& set) { set.baseLine = 1; });
    const int n = engine.BuildRepeats(2);
    double extents[2] = {0, 0};
    ASSERT_TRUE(engine.RepeatPoints(n, extents));
    ASSERT_EQ(static_cast<int>(engine.MmPoints().size()), n);
    // The first body point still counts as kind 1, hence the <= in the loop; the point after it is
    // kind 0.
    for (int i = 0; i <= engine.BodyStart(); ++i) {
        EXPECT_EQ(engine.MmPoints()[i].kind, 1) << i;
    }
    EXPECT_EQ(engine.MmPoints()[n - 1].kind, 3);
    EXPECT_EQ(engine.MmPoints()[engine.BodyStart() + 1].kind, 0);
    // Base line 1 puts the swing of 44 units on 0..9 mm.
    double lo = 100, hi = -100;
    for (const OrdMmPoint& p : engine.MmPoints()) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    EXPECT_DOUBLE_EQ(lo, 0.0);
    EXPECT_NEAR(hi, 9.0, 1e-12);
    EXPECT_NEAR(extents[1], 9.0, 1e-12);
    EXPECT_DOUBLE_EQ(engine.MmPoints()[0].x, 0.0);
    EXPECT_GT(extents[0], 0.0);
}

TEST(PatternTaper, PivotsByBaseLine) {
    const double w = 8.0;
    const double expected[3][3] = {{0, 4, 8}, {-4, 0, 4}, {-8, -4, 0}};  // base lines 1, 2, 3
    for (int base = 1; base <= 3; ++base) {
        for (int kind = 1; kind <= 3; ++kind) {
            EXPECT_DOUBLE_EQ(TaperPivot(kind, base, w), expected[base - 1][kind - 1]) << base << " " << kind;
        }
        EXPECT_DOUBLE_EQ(TaperPivot(0, base, w), 0.0);
    }
    EXPECT_DOUBLE_EQ(TaperPivot(1, 7, w), -4.0);  // any other base line as 2
}

TEST(PatternTaper, EndsNarrowTowardsThePivot) {
    COrdPatternLayout engine;
    Adjust(engine, [&](OrdConversionSettings& set) { set.baseLine = 1; });
    std::vector<OrdMmPoint> run;
    for (int i = 0; i <= 10; ++i) {
        run.push_back({static_cast<double>(i), 4.0, 0});
    }
    // Start: kind 2 at 45 degrees, taper length (4 / 2) / tan 45 = 2; end: kind 1 at 45, length 4.
    const double start = engine.TaperEnds(11, run.data(), 10.0, 4.0, 2, 45.0, 1, 45.0);
    EXPECT_DOUBLE_EQ(start, 2.0);
    EXPECT_NEAR(run[0].y, 2.0, 1e-12);
    // The start pivot is 2, and at x = 1 half of the distance to it is kept: 2 + (4 - 2) * 1 / 2 =
    // 3.
    EXPECT_NEAR(run[1].y, 3.0, 1e-12);
    EXPECT_NEAR(run[2].y, 4.0, 1e-12);
    // The end pivot is 0 and x = 8 lies 2 mm from the end of a 4 mm taper, which leaves 4 * 2 / 4
    // = 2.
    EXPECT_NEAR(run[8].y, 2.0, 1e-12);
    EXPECT_NEAR(run[10].y, 0.0, 1e-12);
    // 90 degrees or more, or 0, is no taper: the first lateral value comes back.
    for (OrdMmPoint& p : run) {
        // TaperEnds wrote its result into the run, so the values are put back before the next
        // call.
        p.y = 4.0;
    }
    EXPECT_DOUBLE_EQ(engine.TaperEnds(11, run.data(), 10.0, 4.0, 2, 90.0, 1, 0.0), 4.0);
    EXPECT_DOUBLE_EQ(run[0].y, 4.0);
    EXPECT_DOUBLE_EQ(run[10].y, 4.0);
}

} // namespace
