// The template outline: samples 1 mm apart along lines and arcs, breaks between sub-paths,
// the capacity, and the files it refuses or stops in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "DLL/Peekwell/TemplateOutline.h"
#include "tests/shapeconv/TemplateBuilder.h"

namespace {

using std::numbers::pi;

struct Outline {
    std::vector<tagOutlinePoint> points;
    tagOutlineBox box;
};

Outline Sample(const std::vector<std::uint8_t>& file, std::size_t capacity) {
    Outline o;
    o.points.resize(capacity);
    o.points.resize(SampleTemplateOutline(file, o.points, o.box));
    return o;
}

Outline Sample(const std::vector<std::uint8_t>& file) {
    const auto capacity = TemplateOutlineCapacity(file);
    EXPECT_TRUE(capacity);
    return Sample(file, capacity.value_or(0));
}

std::size_t Markers(const Outline& o) {
    return static_cast<std::size_t>(std::count_if(o.points.begin(), o.points.end(), IsOutlineMarker));
}

void PutF32(std::vector<std::uint8_t>& bytes, std::size_t at, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
}

} // namespace

TEST(TemplateOutline, AFiftyMillimetreLineGivesFiftyOnePointsAndTheEndMarker) {
    const auto file = TemplateBuilder().Line(0, 0, 50, 0, 4).Build();
    EXPECT_EQ(TemplateOutlineCapacity(file), 1u + 51u + 20u);  // one break, 50 + 1, 20
    const Outline o = Sample(file);
    ASSERT_EQ(o.points.size(), 51u + 2u);  // the last segment's break, then the end
    for (int i = 0; i <= 50; ++i) {
        EXPECT_NEAR(o.points[i].x, i, 1e-4);
        EXPECT_NEAR(o.points[i].y, 0, 1e-4);
    }
    EXPECT_TRUE(IsOutlineMarker(o.points[51]));
    EXPECT_TRUE(IsOutlineMarker(o.points[52]));
    EXPECT_EQ(o.box, (tagOutlineBox{0, 0, 50, 0}));
    // Without a break flag only the end marker follows.
    const Outline plain = Sample(TemplateBuilder().Line(0, 0, 50, 0, 0).Build());
    ASSERT_EQ(plain.points.size(), 51u + 1u);
    EXPECT_TRUE(IsOutlineMarker(plain.points.back()));
    EXPECT_EQ(Markers(plain), 1u);
}

TEST(TemplateOutline, ABreakFlagSplitsTheOutlineAndRestartsTheDistance) {
    // Without a break the second line continues the first's distance; with one it starts anew.
    const auto joined = Sample(TemplateBuilder().Line(0, 0, 10.5, 0, 1).Line(20, 0, 20, 10, 3).Build());
    const auto split = Sample(TemplateBuilder().Line(0, 0, 10.5, 0, 4).Line(20, 0, 20, 10, 4).Build());
    // Joined: samples at 0..10 on the first line, then the joint passes and sampling goes on
    // 1.5 mm into the second: one sub-path, closed by the last segment's break.
    ASSERT_GE(joined.points.size(), 12u);
    EXPECT_FALSE(IsOutlineMarker(joined.points[11]));
    EXPECT_NEAR(joined.points[11].x, 20, 1e-4);
    EXPECT_NEAR(joined.points[11].y, 1.5, 1e-4);
    EXPECT_EQ(Markers(joined), 2u);
    // Split: a marker after the first line, and the second starts at its own start.
    ASSERT_GE(split.points.size(), 13u);
    EXPECT_TRUE(IsOutlineMarker(split.points[11]));
    EXPECT_NEAR(split.points[12].x, 20, 1e-4);
    EXPECT_NEAR(split.points[12].y, 0, 1e-4);
    EXPECT_EQ(Markers(split), 3u);
}

TEST(TemplateOutline, ArcsGoTheShortWayRound) {
    // 0 to 3 pi / 2 is the long way counter-clockwise, so it is sampled clockwise through
    // -pi / 2; 0 to pi / 2 goes counter-clockwise.
    const double r = 10;
    const auto clockwise = Sample(TemplateBuilder().Arc(0, 0, r, 0, 3 * pi / 2, 4, 0, 2, r * pi / 2).Build());
    const auto counter = Sample(TemplateBuilder().Arc(0, 0, r, 0, pi / 2, 4, 0, 2, r * pi / 2).Build());
    ASSERT_GT(clockwise.points.size(), 10u);
    EXPECT_NEAR(clockwise.points[0].x, r, 1e-4);
    EXPECT_LT(clockwise.points[5].y, 0);
    EXPECT_GT(counter.points[5].y, 0);
    // Quarter circles of 15.7 mm: the last sample at 15 mm, just short of the end point.
    EXPECT_NEAR(clockwise.points[15].x, r * std::cos(-1.5), 1e-3);
    EXPECT_NEAR(clockwise.points[15].y, r * std::sin(-1.5), 1e-3);
    EXPECT_EQ(clockwise.box, (tagOutlineBox{0, 0, 10, -10}));
}

TEST(TemplateOutline, SamplingStopsAtTheSegmentCountAndAtAnUnknownKind) {
    // The count says one segment although three follow: only the first is sampled.
    TemplateBuilder counted;
    counted.countDelta = -2;
    counted.Line(0, 0, 5, 0, 1).Line(5, 0, 5, 5, 2).Line(5, 5, 0, 0, 3);
    const auto one = Sample(counted.Build());
    EXPECT_EQ(one.points.size(), 6u + 1u);
    EXPECT_EQ(one.box.right, 5);
    EXPECT_EQ(one.box.top, 0);
    // A record of kind 7 ends the outline where it stands.
    TemplateBuilder unknown;
    unknown.Line(0, 0, 5, 0, 1).Raw({7, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 30}).Line(5, 5, 0, 0, 3);
    const auto file = unknown.Build();
    EXPECT_EQ(TemplateOutlineCapacity(file), 6u + 20u);
    const auto stopped = Sample(file);
    EXPECT_EQ(stopped.points.size(), 6u + 1u);
    EXPECT_TRUE(IsOutlineMarker(stopped.points.back()));
}

TEST(TemplateOutline, TheCapacityIsBoundedAndSamplingStopsThere) {
    TemplateBuilder longLines;
    for (int i = 0; i < 200; ++i) {
        longLines.Line(0, 0, 0, 1000, 4);
    }
    EXPECT_EQ(TemplateOutlineCapacity(longLines.Build()), kMaxOutlinePoints);
    // A capacity smaller than the outline cuts it short.
    const auto cut = Sample(TemplateBuilder().Line(0, 0, 50, 0, 4).Build(), 10);
    EXPECT_EQ(cut.points.size(), 10u);
    EXPECT_NEAR(cut.points[9].x, 9, 1e-4);
}

TEST(TemplateOutline, RefusesFilesItCannotFollowSafely) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto good = TemplateBuilder().Line(0, 0, 20, 0, 1).Arc(20, 10, 10, -pi / 2, 0, 3).Build();
    struct Case {
        const char* name;
        std::size_t offset;  // a float of the second record
        float value;
    };
    const Case cases[] = {
        {"radius not a number", 64 + 16, nan},     {"negative radius", 64 + 16, -10},
        {"huge centre", 64 + 8, 1e30f},            {"negative length", 64 + 28, -3},
        {"infinite start angle", 64 + 20, INFINITY}, {"length not a number", 64 + 28, nan},
    };
    for (const Case& c : cases) {
        auto file = good;
        PutF32(file, c.offset, c.value);
        EXPECT_FALSE(TemplateOutlineCapacity(file)) << c.name;
        // The sampler on its own stops before the bad record.
        const auto o = Sample(file, 100);
        EXPECT_EQ(o.points.size(), 21u + 1u) << c.name;
        for (const auto& p : o.points) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
        }
    }
    EXPECT_TRUE(TemplateOutlineCapacity(good));
}

TEST(TemplateOutline, NeverReadsPastTheFile) {
    TemplateBuilder claimed;
    claimed.countDelta = 1000;  // records the file does not hold
    claimed.endRecord = false;
    claimed.Line(0, 0, 5, 0, 1).Line(5, 0, 9, 0, 2);
    const auto file = claimed.Build();
    EXPECT_FALSE(TemplateOutlineCapacity(file));
    const auto o = Sample(file, 100);
    EXPECT_EQ(o.points.size(), 9u + 1u);  // 0..5, then 7..9 on the second line, the end
    for (std::size_t cut : {0u, 29u, 31u, 40u}) {
        std::vector<std::uint8_t> head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
        if (cut < 32) {
            EXPECT_FALSE(TemplateOutlineCapacity(head)) << cut;
        }
        EXPECT_LE(Sample(head, 100).points.size(), 1u) << cut;
    }
    EXPECT_EQ(TemplateOutlineCapacity(TemplateBuilder().Build()), 0u);  // no segments
}
