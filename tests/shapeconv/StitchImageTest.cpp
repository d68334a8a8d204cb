/*
 * Checks the two byte images of the layout engine: the stitch image EmitStitches makes from
 * millimetre points, and the converted design BuildOutput makes from that image, a shape record
 * and the pattern bytes. Points go in through TakeOutPoints, EmitStitches turns them into two-byte
 * words behind a 124-byte header, and BuildOutput copies those words behind an 88-byte header, so
 * it needs an emitted image first. Expected bytes are written out by hand, which makes a change to
 * either layout fail here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "embroidery/OrdSetting.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "StitchImageWalk.h"
#include "TestPatterns.h"
#include "EngineSettings.h"

namespace {

// Returns the words after the 124-byte header up to ImageSize, the end word included.
std::vector<std::uint8_t> Words(const COrdPatternLayout& engine) {
    return {engine.Image().begin() + 124, engine.Image().begin() + engine.ImageSize()};
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

// Needs no pattern, since EmitStitches works on the points alone; hence Init with no data. Points
// are in millimetres and come out as tenths.
COrdPatternLayout EngineWithPoints(std::vector<OrdMmPoint> points) {
    COrdPatternLayout engine;
    engine.Init(nullptr, 0);
    Adjust(engine, [&](OrdConversionSettings& set) { set.colorIndex = 1; });
    engine.TakeOutPoints(std::move(points));
    return engine;
}

TEST(EmitStitches, FarMoveInBothModes) {
    COrdPatternLayout engine = EngineWithPoints({{0, 0, 0}, {20.0, 0, 0}});
    // The 200 units are split into jumps of at most 66: 66 + 66 + 66 + 2. Each jump takes two
    // words, the command and its operand.
    ASSERT_GT(engine.EmitStitches(2, ORD_EMIT_JUMPS, 0, 0, 0), 0);
    // Zero jump to the start, the point on the start writes nothing, then (200, 0) as jumps.
    EXPECT_EQ(Words(engine), Bytes({0x80, 2, 0, 0, 0x80, 2, 66, 0, 0x80, 2, 66, 0, 0x80, 2, 66, 0, 0x80, 2, 2, 0,
                                    0x80, 0x10}));
    ASSERT_GT(engine.EmitStitches(2, ORD_EMIT_LONG_STITCH, 0, 0, 0), 0);
    // In this mode one jump covers 119 and a plain stitch the remaining 81, so the needle comes
    // down at the end of the move.
    EXPECT_EQ(Words(engine), Bytes({0x80, 2, 0, 0, 0x80, 2, 119, 0, 81, 0, 0x80, 0x10}));
    EXPECT_EQ(engine.EmitStitches(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(engine.ImageSize(), 124 + 12);  // the old image stays
}

TEST(EmitStitches, HeaderBytes) {
    COrdPatternLayout engine = EngineWithPoints({{1.0, 2.0, 0}, {-3.05, -0.5, 0}, {1.0, 2.0, 0}});
    Adjust(engine, [&](OrdConversionSettings& set) { set.colorIndex = 5; });
    const int size = engine.EmitStitches(3, 0, 1.0, 2.0, 0);
    ASSERT_EQ(size, engine.ImageSize());
    const auto& image = engine.Image();
    EXPECT_EQ(StitchImageWalk::I32(image, 0), 124);
    EXPECT_EQ(StitchImageWalk::I32(image, 4), 1);
    // The length 16 is given explicitly because a string built from the literal alone would stop
    // at the first zero byte and miss the padding.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 8), 16),
              std::string("20210325101000\0\0", 16));
    EXPECT_EQ(StitchImageWalk::I32(image, 24), 1);
    EXPECT_EQ(StitchImageWalk::I32(image, 28), (size - 124) / 2);
    EXPECT_EQ(StitchImageWalk::I32(image, 32), 28);
    // Extents are distances from the origin, stored in the order left, positive y, right, negative
    // y. The points span x from -30 to 10 and y from -5 to 20, which gives 30, 20, 10 and 5.
    EXPECT_EQ(StitchImageWalk::I32(image, 36), 30);  // -3.05 mm truncates to -30
    EXPECT_EQ(StitchImageWalk::I32(image, 40), 20);
    EXPECT_EQ(StitchImageWalk::I32(image, 44), 10);
    EXPECT_EQ(StitchImageWalk::I32(image, 48), 5);
    // Sixteen slots, from 52 to 112, hold -1; the colour index set above follows them at 116.
    for (int offset = 52; offset < 116; offset += 4) {
        EXPECT_EQ(StitchImageWalk::I32(image, offset), -1);
    }
    EXPECT_EQ(StitchImageWalk::I32(image, 116), 5);
    EXPECT_EQ(StitchImageWalk::I32(image, 120), 13);
}

TEST(EmitStitches, SeparatorsLiftTheNeedleAndExtentsHoldTheOrigin) {
    const OrdMmPoint sep{ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 0};
    COrdPatternLayout engine = EngineWithPoints({{5, 5, 0}, {6, 5, 0}, sep, {6, 5, 0}, {7, 6, 0}, sep});
    ASSERT_GT(engine.EmitStitches(6, 0, 5, 5, 0), 0);
    // A lifted point on the previous position is still written, as a zero jump.
    EXPECT_EQ(Words(engine), Bytes({0x80, 2, 50, 50, 10, 0, 0x80, 2, 0, 0, 10, 10, 0x80, 0x10}));
    // No point lies left of 50, yet the left extent is 0 and not -50, because the origin counts as
    // part of the design. The trailing separator adds no word.
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 36), 0);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 48), 0);
    EXPECT_EQ(StitchImageWalk::I32(engine.Image(), 44), 70);
}

TEST(EmitStitches, ManyFarPointsNeverOverrunTheImage) {
    std::vector<OrdMmPoint> points;
    for (int i = 0; i < 200; ++i) {
        // Alternates between 0 and 300 mm, so each move of 3000 units needs a chain of words and
        // the image grows far beyond one word per point.
        points.push_back({(i % 2) * 300.0, 0.0, 0});
    }
    COrdPatternLayout engine = EngineWithPoints(points);
    const int size = engine.EmitStitches(200, 0, 0, 0, 0);
    StitchImageWalk walk(engine.Image(), size);
    EXPECT_TRUE(walk.ended);
    // The last index, 199, is odd, so the walk must end at 3000; a word dropped on the way would
    // leave it elsewhere.
    EXPECT_EQ(walk.positions.back().x, 3000);
    EXPECT_EQ(static_cast<std::size_t>(size), engine.Image().size());
}

// A conversion of 500 stitch words with the built-in straight stitch as a triangle.
struct ConvertedImage : ::testing::Test {
    std::vector<std::uint8_t> stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    tagOrdSetting record;

    void SetUp() override {
        engine.Init(stx.data(), stx.size());
        engine.ParsePattern();
        std::vector<OrdMmPoint> points;
        for (int i = 1; i <= 497; ++i) {
            // y changes with each point and the first is off the start, so each writes exactly one
            // word. The opening jump takes 2 and the end word 1: 2 + 497 + 1 = 500.
            points.push_back({i * 0.1, (i % 3) * 0.1, 0});
        }
        engine.TakeOutPoints(std::move(points));
        ASSERT_GT(engine.EmitStitches(497, 0, 0, 0, 0), 0);
        ASSERT_EQ(StitchImageWalk::I32(engine.Image(), 28), 500);
        record.shapeType = ORD_SHAPE_TRIANGLE;
        record.widthPercent = 50;
    }
};

TEST_F(ConvertedImage, LayoutAndOffsets) {
    // The size adds up as 88 header + 1000 words + 16 block header + 564 record + 132 pattern
    // bytes = 1800. The 0xEE filler exposes a byte that BuildOutput fails to write.
    std::vector<std::uint8_t> out(1800, 0xEE);
    ASSERT_EQ(engine.BuildOutput(1800, out.data(), 564, &record), 1800);
    const auto i32 = [&](std::size_t at) { return StitchImageWalk::I32(out, at); };
    EXPECT_EQ(i32(0), 88);
    EXPECT_EQ(i32(4), 1);
    EXPECT_EQ(i32(8), 1088);
    EXPECT_EQ(i32(12), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data() + 16), 14), "20210325101000");
    EXPECT_EQ(out[30], 0x40);
    EXPECT_EQ(out[31], 9);
    EXPECT_EQ(i32(32), 1);
    EXPECT_EQ(i32(36), 500);
    EXPECT_EQ(i32(40), 28);
    for (int k = 0; k < 4; ++k) {
        // The four extents move from byte 36 of the engine image to byte 44 here, unchanged and in
        // the same order.
        EXPECT_EQ(i32(44 + 4 * k), StitchImageWalk::I32(engine.Image(), 36 + 4 * k));
    }
    EXPECT_EQ(i32(60), 1);
    EXPECT_EQ(i32(64), 13);
    EXPECT_EQ(i32(68), 0);
    for (int at = 72; at < 88; ++at) {
        EXPECT_EQ(out[at], 0) << at;
    }
    EXPECT_TRUE(std::equal(out.begin() + 88, out.begin() + 1088, engine.Image().begin() + 124));
    EXPECT_EQ(out[1086], 0x80);
    EXPECT_EQ(out[1087], 0x10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data() + 1088), 7), "ENHANCE");
    EXPECT_EQ(out[1095], 1);
    EXPECT_EQ(i32(1096), 2);
    EXPECT_EQ(i32(1100), 564 + 132);
    EXPECT_EQ(i32(1104), ORD_SHAPE_TRIANGLE);
    EXPECT_EQ(i32(1104 + 528), 50);
    EXPECT_TRUE(std::equal(stx.begin(), stx.end(), out.begin() + 1668));
}

TEST_F(ConvertedImage, RefusesWhatItCannotWriteWhole) {
    std::vector<std::uint8_t> out(1800, 0xEE);
    EXPECT_EQ(engine.BuildOutput(1799, out.data(), 564, &record), -1);  // the total does not fit
    EXPECT_EQ(engine.BuildOutput(1800, out.data(), 552, &record), -1);  // not the shape's size
    EXPECT_EQ(engine.BuildOutput(1800, out.data(), 564, nullptr), -1);
    // Still the filler after three refusals: the checks come before the first write, so a refused
    // call leaves the caller's buffer alone.
    EXPECT_EQ(out[0], 0xEE);
    COrdPatternLayout empty;
    // Has a pattern but never emitted stitches, so there is no image to copy and the call must
    // fail.
    empty.Init(stx.data(), stx.size());
    EXPECT_EQ(empty.BuildOutput(1800, out.data(), 564, &record), -1);
}

} // namespace
