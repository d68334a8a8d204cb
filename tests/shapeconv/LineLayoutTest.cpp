#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "StitchImageWalk.h"
#include "StxBuilder.h"
#include "TestPatterns.h"
#include "EngineSettings.h"

namespace {

StitchImageWalk Walk(const COrdPatternLayout& engine) { return StitchImageWalk(engine.Image(), engine.ImageSize()); }

struct Box {
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
};

Box StitchBox(const StitchImageWalk& walk) {
    Box b;
    for (const auto& p : walk.positions) {
        if (p.stitched) {
            b.minX = std::min(b.minX, p.x);
            b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxY = std::max(b.maxY, p.y);
        }
    }
    return b;
}

TEST(LineLayout, CentredAlongTheLineAndStartingOnPointZero) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    const int size = engine.LayoutLine(27.0, 0);
    ASSERT_GT(size, 0);
    const StitchImageWalk walk = Walk(engine);
    ASSERT_TRUE(walk.ended);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 28), walk.words);
    // 3 repeats: 18 points, one word each, after the jump to the start.
    EXPECT_EQ(engine.RepeatCount(), 3);
    const Box box = StitchBox(walk);
    EXPECT_NEAR(box.minX, -box.maxX, 1);
    EXPECT_EQ(box.minY, -3);  // lead-in and finish locks are nudged 0.32 mm
    EXPECT_EQ(box.maxY, 3);
    // The move ends exactly on point 0: the first stitch word is (0, 0).
    EXPECT_FALSE(walk.positions[0].stitched);
    EXPECT_TRUE(walk.positions.back().stitched);
    const std::size_t firstStitch = std::find_if(walk.positions.begin(), walk.positions.end(),
                                                 [](const auto& p) { return p.stitched; }) -
                                    walk.positions.begin();
    EXPECT_EQ(walk.positions[firstStitch].x, walk.positions[firstStitch - 1].x);
    EXPECT_EQ(walk.positions[firstStitch].y, walk.positions[firstStitch - 1].y);
    // Header extents describe the stitches together with the origin.
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 36), -box.minX);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 44), box.maxX);
}

TEST(LineLayout, OnlyLeadInAndFinishPointsAreNudged) {
    // The body starts at point 0: no lead-in; the finish is the last two points.
    StxBuilder b;
    b.Mark(0x03).Stitches({6, 6, 6}).Mark(0x04).Mark(0x00).Stitches({6, 0}).End();
    const auto stx = b.Build();
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    ASSERT_GT(engine.LayoutCycles(1), 0);
    std::vector<StitchImageWalk::Position> stitches;
    for (const auto& p : Walk(engine).positions) {
        if (p.stitched) {
            stitches.push_back(p);
        }
    }
    ASSERT_EQ(stitches.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stitches[i].y, 0) << i;
    }
    // Finish points move 0.32 mm on: along x forward, in y away from the point before.
    EXPECT_EQ(stitches[3].y, -3);
    EXPECT_EQ(stitches[4].y, 3);  // compared with the nudged point before it
    EXPECT_EQ(stitches[3].x - stitches[2].x, 13);  // 1 mm and 0.32 mm
}

TEST(LineLayout, BaseLinePutsTheSwingOnOneSide) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    const struct {
        int baseLine;
        int minY, maxY;
    } cases[] = {{1, 0, 90}, {2, -45, 45}, {3, -90, 0}};
    for (const auto& c : cases) {
        COrdPatternLayout engine;
        SetUpEngine(engine, stx);
        Adjust(engine, [&](OrdConversionSettings& set) { set.baseLine = c.baseLine; });
        ASSERT_GT(engine.LayoutLine(30.0, 0), 0);
        const Box box = StitchBox(Walk(engine));
        EXPECT_GE(box.minY, c.minY - 7) << c.baseLine;  // lock nudges reach 0.32 mm beyond
        EXPECT_LE(box.maxY, c.maxY + 7) << c.baseLine;
        EXPECT_TRUE(c.baseLine == 1 ? box.minY >= -7 : box.minY <= -40) << c.baseLine;
        EXPECT_TRUE(c.baseLine == 3 ? box.maxY <= 7 : box.maxY >= 40) << c.baseLine;
    }
}

TEST(LineLayout, CyclesKeepThePatternsOwnLength) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout fresh;
    SetUpEngine(fresh, stx);
    ASSERT_GT(fresh.LayoutCycles(4), 0);
    COrdPatternLayout used;
    SetUpEngine(used, stx);
    used.CountRepeats(13.0, 0);  // leaves a scale far from 1
    ASSERT_GT(used.LayoutCycles(4), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(used.Image().begin(), used.Image().begin() + used.ImageSize()),
              std::vector<std::uint8_t>(fresh.Image().begin(), fresh.Image().begin() + fresh.ImageSize()));
    EXPECT_EQ(fresh.LayoutCycles(0), 0);
    EXPECT_EQ(fresh.CountLineRepeats(27.0), 3);
}

TEST(LineLayout, TooShortLeavesTheImageAsItWas) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    const int size = engine.LayoutLine(20.0, 0);
    const auto before = engine.Image();
    EXPECT_EQ(engine.LayoutLine(0.5, 0), 0);
    EXPECT_EQ(engine.Image(), before);
    EXPECT_EQ(engine.ImageSize(), size);
}

TEST(LineLayout, TaperedEndsMeetTheirPivots) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    Adjust(engine, [](OrdConversionSettings& set) {
        set.baseLine = 2;
        set.taper = {2, 30.0, 2, 30.0};
    });
    ASSERT_GT(engine.LayoutLine(60.0, 2), 0);
    const StitchImageWalk tapered = Walk(engine);
    ASSERT_GT(engine.LayoutLine(60.0, 0), 0);
    const StitchImageWalk plain = Walk(engine);
    // Near the ends the tapered swing is narrower; in the middle it is the same.
    const auto stitched = [](const StitchImageWalk& walk) {
        std::vector<StitchImageWalk::Position> out;
        std::copy_if(walk.positions.begin(), walk.positions.end(), std::back_inserter(out),
                     [](const auto& p) { return p.stitched; });
        return out;
    };
    const auto tp = stitched(tapered);
    const auto pp = stitched(plain);
    ASSERT_EQ(tp.size(), pp.size());
    EXPECT_EQ(tp[0].y, 0);  // the start lies on the centre pivot
    EXPECT_NE(pp[0].y, 0);
    EXPECT_LT(std::abs(tp[3].y), std::abs(pp[3].y) + 1);
    EXPECT_EQ(tp[tp.size() / 2].y, pp[pp.size() / 2].y);
    EXPECT_LE(std::abs(tp[tp.size() - 1].y), 7);
}

TEST(LineLayout, LongStepsAreSplitIntoValidWords) {
    // Feeds of 100 units (16.7 mm) and 20 units: steps of 167 and 333 tenths of a mm.
    StxBuilder b;
    b.Mark(0x03).Stitch(0, 100).Stitch(0, 127).Stitch(0, 73).Stitch(0, 20).Mark(0x04).Mark(0x00).Stitch(0, 0).End();
    const auto stx = b.Build();
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    ASSERT_GT(engine.LayoutCycles(2), 0);
    const StitchImageWalk walk = Walk(engine);
    EXPECT_TRUE(walk.ended);
    EXPECT_FALSE(walk.escapedOperand);
    // The needle reaches every point: the last position lies at the end of the pattern.
    const Box box = StitchBox(walk);
    EXPECT_GT(box.maxX - box.minX, 1000);
    for (std::size_t i = 124; i + 1 < static_cast<std::size_t>(engine.ImageSize()); i += 2) {
        if (engine.Image()[i] == 0x80) {
            ASSERT_TRUE(engine.Image()[i + 1] == 0x02 || engine.Image()[i + 1] == 0x10) << i;
            i += 2;
        }
    }
}

TEST(LineLayout, QuarterTurnsComeBackAfterFour) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    COrdPatternLayout engine;
    SetUpEngine(engine, stx);
    Adjust(engine, [&](OrdConversionSettings& set) { set.baseLine = 1; });
    ASSERT_GT(engine.LayoutLine(40.0, 0), 0);
    const std::vector<std::uint8_t> original(engine.Image().begin() + 124, engine.Image().begin() + engine.ImageSize());
    const int left = StitchImageWalk::I32(engine.Image(), 36), top = StitchImageWalk::I32(engine.Image(), 40);
    const int right = StitchImageWalk::I32(engine.Image(), 44), bottom = StitchImageWalk::I32(engine.Image(), 48);
    engine.RotateQuarterTurn(engine.ImageSize());
    // (x, y) becomes (y, -x): the line now runs from top to bottom.
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 36), bottom);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 44), top);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 40), left);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 48), right);
    for (int i = 0; i < 3; ++i) {
        engine.RotateQuarterTurn(engine.ImageSize());
    }
    EXPECT_EQ(std::vector<std::uint8_t>(engine.Image().begin() + 124, engine.Image().begin() + engine.ImageSize()),
              original);
}

TEST(LineLayout, QuarterTurnExtentsIncludeTheOrigin) {
    // A line wholly to the right of the origin turns into one wholly below it.
    COrdPatternLayout engine;
    engine.Init(nullptr, 0);
    engine.TakeOutPoints({{5.0, 1.0, 0}, {8.0, 1.0, 0}});
    ASSERT_GT(engine.EmitStitches(2, 0, 5.0, 1.0, 0), 0);
    engine.RotateQuarterTurn(engine.ImageSize());
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 36), 0);   // left
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 40), 0);   // top
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 44), 10);  // right
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 48), 80);  // bottom
}

} // namespace
