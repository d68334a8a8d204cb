#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <cmath>
#include <limits>
#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/TemplateFile.h"
#include "StitchImageWalk.h"
#include "TemplateBuilder.h"
#include "TestPatterns.h"
#include "EngineSettings.h"

namespace {

constexpr double PI = 3.141592653589793;
const OrdMmPoint BREAK{ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 0};
const OrdMmPoint BREAK_AFTER_FINISH{ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 3};
const OrdMmPoint END{ORD_POINTS_END_MARK, ORD_POINTS_END_MARK, 0};

std::vector<std::uint8_t> Laid(COrdPatternLayout& engine, const std::vector<std::uint8_t>& tpl) {
    const int size = engine.LayoutTemplate(tpl.data(), tpl.size());
    return {engine.Image().begin(), engine.Image().begin() + size};
}

// An engine for a template conversion with one of the built-in stitches at 100 % length.
struct TemplateEngine : COrdPatternLayout {
    std::vector<std::uint8_t> stx;
    explicit TemplateEngine(int stitch = BUILTIN_STITCH_STRAIGHT, int widthPercent = 40) {
        stx = BuiltinImage(stitch);
        SetUpEngine(*this, stx, widthPercent, 100);
        Adjust(*this, [&](OrdConversionSettings& set) { set.space = stx[stx.size() - 7]; });
    }
};

TEST(TemplateLayout, RunRepeatCounts) {
    TemplateEngine engine;
    EXPECT_EQ(engine.CountRunRepeats(27.0, false, false), 3);
    EXPECT_DOUBLE_EQ(engine.Scale(), 1.0);
    EXPECT_EQ(engine.CountRunRepeats(27.0, true, true), 3);
    EXPECT_EQ(engine.CountRunRepeats(0.9, false, false), 0);
    // A straight run lays the triple stitch at half its length: 4.5 mm a period.
    TemplateEngine zigzag(BUILTIN_STITCH_ZIGZAG);
    const auto tpl = TemplateBuilder().Line(0, 0, 27, 0, 4, TEMPLATE_FLAG_STRAIGHT).Build();
    ASSERT_GT(zigzag.LayoutTemplate(tpl.data(), tpl.size()), 0);
    EXPECT_EQ(zigzag.RepeatCount(), 6);
    EXPECT_DOUBLE_EQ(zigzag.Scale(), 1.0);
}

TEST(TemplateLayout, ImageStartsWithAZeroMoveAndTheJumpToThePattern) {
    TemplateEngine engine;
    const auto image = Laid(engine, TemplateBuilder().Line(10.05, 5, 37.05, 5).Build());
    ASSERT_GT(image.size(), 124u);
    const std::vector<std::uint8_t> head(image.begin() + 124, image.begin() + 124 + 14);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0x80, 2, 0, 0, 0x80, 2, 50, 25, 0x80, 2, 50, 25, 0, 0}));
    StitchImageWalk walk(image, image.size());
    EXPECT_TRUE(walk.ended);
    EXPECT_EQ(StitchImageWalk::I32(image, 28), walk.words);
    EXPECT_EQ(StitchImageWalk::I32(image, 36), 0);  // the origin is inside the extents
    EXPECT_EQ(StitchImageWalk::I32(image, 48), 0);
    EXPECT_GE(StitchImageWalk::I32(image, 44), 370);
    // Everything owned by the layout is released.
    EXPECT_TRUE(engine.TemplateWork().segments.empty());
    EXPECT_TRUE(engine.OutPoints().empty());
    EXPECT_TRUE(engine.MmPoints().empty());
}

TEST(TemplateLayout, RefusesUnsoundTemplates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        TemplateBuilder builder;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* name, auto change) {
        TemplateBuilder b;
        b.Line(0, 0, 30, 0, 4);
        change(b);
        cases.push_back({name, b});
    };
    add("version 99", [](TemplateBuilder& b) { b.version = 99; });
    add("version 110", [](TemplateBuilder& b) { b.version = 110; });
    add("no segments", [](TemplateBuilder& b) { b.countDelta = -1; });
    add("negative count", [](TemplateBuilder& b) { b.countDelta = -2; });
    add("count beyond the file", [](TemplateBuilder& b) { b.countDelta = 1; });
    add("no end record", [](TemplateBuilder& b) {
        b.endRecord = false;
        b.Line(30, 0, 60, 0, 4);
        b.countDelta = -1;
    });
    add("not a number", [&](TemplateBuilder& b) { b.Last().v[1] = nan; });
    add("infinite length", [](TemplateBuilder& b) { b.Last().length = std::numeric_limits<float>::infinity(); });
    add("negative length", [](TemplateBuilder& b) { b.Last().length = -5; });
    add("far coordinate", [](TemplateBuilder& b) { b.Last().v[3] = 1000.5f; });
    add("zero radius", [](TemplateBuilder& b) { b.Arc(0, 0, 0, 0, 1, 4); });
    add("negative radius", [](TemplateBuilder& b) { b.Arc(0, 0, -10, 0, 1, 4, 0, 2, 10); });
    for (Case& c : cases) {
        TemplateEngine engine;
        auto tpl = c.builder.Build();
        EXPECT_EQ(engine.LayoutTemplate(tpl.data(), tpl.size()), 0) << c.name;
        EXPECT_TRUE(engine.TemplateWork().segments.empty()) << c.name;
    }
    TemplateEngine engine;
    EXPECT_EQ(engine.LayoutTemplate(nullptr, 0), 0);
    auto masked = TemplateBuilder().Line(0, 0, 30, 0).Build();
    masked[29] |= 0x40;  // the top bits of the version are not part of it
    EXPECT_GT(engine.LayoutTemplate(masked.data(), masked.size()), 0);
    const auto whole = TemplateBuilder().Line(0, 0, 30, 0).Build();
    const std::vector<std::uint8_t> shortImage(whole.begin(), whole.end() - 1);
    EXPECT_EQ(engine.LayoutTemplate(shortImage.data(), shortImage.size()), 0);
}

TEST(TemplateLayout, SegmentsOfLengthZeroAreLaid) {
    // A line and an arc of length 0 inside a run add nothing to it: the run is laid as without
    // them, also with the tapered tip's corner extensions.
    const auto without = TemplateBuilder().Line(0, 0, 15, 0, 1, 0, 2, 450).Line(15, 0, 30, 0, 3, 0, 2, 0, 450).Build();
    const auto withZeros = TemplateBuilder()
                               .Line(0, 0, 15, 0, 1, 0, 2, 450)
                               .Line(15, 0, 15, 0, 0)
                               .Arc(15, 10, 10, -PI / 2, -PI / 2, 0)
                               .Line(15, 0, 30, 0, 3, 0, 2, 0, 450)
                               .Build();
    for (const int tip : {0, 1}) {
        const auto at = [tip](const std::vector<std::uint8_t>& tpl) {
            TemplateEngine engine(BUILTIN_STITCH_ZIGZAG);
            Adjust(engine, [&](OrdConversionSettings& set) { set.taperedTip = tip; });
            return Laid(engine, tpl);
        };
        const auto laid = at(withZeros);
        EXPECT_GT(laid.size(), 124u) << tip;
        EXPECT_EQ(laid, at(without)) << tip;
    }
    // A run of nothing but a line of length 0 is shorter than 1 mm: no repeat fits it.
    TemplateEngine engine;
    EXPECT_EQ(Laid(engine, TemplateBuilder().Line(5, 5, 5, 5).Build()).size(), 0u);
    EXPECT_GT(Laid(engine, TemplateBuilder().Line(5, 5, 5, 5, 1).Line(5, 5, 35, 5, 3).Build()).size(), 124u);
}

TEST(TemplateLayout, CornerExtensionOfALineOfLengthZeroFollowsItsDirection) {
    // The run's first line has no length: its start goes back along its direction (45 degrees)
    // by the corner's depth, 9 mm at 45 degrees on base line 3 with a 9 mm pattern.
    TemplateEngine engine(BUILTIN_STITCH_ZIGZAG, 100);
    TemplateBuilder b;
    b.Line(10, 10, 10, 10, 1, 0, 3, 450).Line(10, 10, 30, 30, 3, 0, 3, 0, 450);
    b.Last().length = 0;  // the last one too: its end goes on along its direction
    const auto tpl = b.Build();  // the first line's direction is 0 (its ends are one point)
    ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size()));
    engine.ExtendRunEnds();
    const TemplateSegment& first = engine.TemplateWork().segments[0];
    EXPECT_NEAR(first.value[0], 10 - 9.0, 1e-4);
    EXPECT_NEAR(first.value[1], 10.0, 1e-4);
    EXPECT_NEAR(first.length, 9.0, 1e-4);
    const TemplateSegment& last = engine.TemplateWork().segments[1];
    EXPECT_NEAR(last.value[3], 30 + 9.0 / std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(last.value[4], 30 + 9.0 / std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(last.length, 9.0, 1e-4);
    for (const float v : first.value) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(TemplateLayout, SegmentsOfAlmostNoSizeKeepTheCornerExtensionsFinite) {
    // A run through an arc of almost no radius to a line of almost no length whose ends lie
    // 20 mm apart: the line's end goes on along its direction (to the left), by the depth of its
    // corner, 2.7 mm (45 degrees on side 2 with a 5.4 mm pattern).
    TemplateBuilder b;
    b.Line(0, 0, 20, 0, 1, 0, 1).Raw({2, 0, 0, 1, 0, 0, {20, 0, 1e-38f, 0.5f, 0.5f}, 0});
    b.Line(20, 20, 0, 20, 3, 0, 1, 0, 1350);
    b.Last().length = 1e-38f;
    const auto tpl = b.Build();
    // An arc of almost no radius with corners at both ends keeps its angles.
    const auto arc = TemplateBuilder().Raw({2, 4, 0, 3, 450, 450, {20, 0, 1e-38f, 0.5f, 0.5f}, 0}).Build();
    for (const auto* image : {&tpl, &arc}) {
        TemplateEngine engine(BUILTIN_STITCH_ZIGZAG, 60);
        ASSERT_TRUE(engine.TakeTemplate(image->data(), image->size()));
        engine.ExtendRunEnds();
        for (const TemplateSegment& seg : engine.TemplateWork().segments) {
            for (const float v : seg.value) {
                EXPECT_TRUE(std::isfinite(v));
            }
            EXPECT_TRUE(std::isfinite(seg.length));
        }
    }
    TemplateEngine engine(BUILTIN_STITCH_ZIGZAG, 60);
    ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size()));
    engine.ExtendRunEnds();
    const TemplateSegment& line = engine.TemplateWork().segments[2];
    EXPECT_NEAR(line.length, 2.7, 1e-5);
    EXPECT_NEAR(line.value[3], -2.7, 1e-5);
    EXPECT_NEAR(line.value[4], 20.0, 1e-5);
    TemplateEngine arcEngine(BUILTIN_STITCH_ZIGZAG, 60);
    ASSERT_TRUE(arcEngine.TakeTemplate(arc.data(), arc.size()));
    arcEngine.ExtendRunEnds();
    EXPECT_FLOAT_EQ(arcEngine.TemplateWork().segments[0].value[3], 0.5f);
    EXPECT_FLOAT_EQ(arcEngine.TemplateWork().segments[0].value[4], 0.5f);

    // Laid with the tapered tip: a whole design of finite stitches.
    TemplateEngine laying(BUILTIN_STITCH_ZIGZAG, 60);
    Adjust(laying, [](OrdConversionSettings& set) { set.taperedTip = 1; });
    const auto laid = Laid(laying, tpl);
    ASSERT_GT(laid.size(), 124u);
    EXPECT_TRUE(StitchImageWalk(laid, laid.size()).ended);
}

TEST(TemplateLayout, APointListBeyondTheLimitEndsWithThePointsItHas) {
    // The straight stitch at 1 % length lays about 33 points a millimetre: lines of 4 m at
    // y = 0, 1, 2 ... mm need 133,000 points each, so the list is full in the eighth line.
    const auto laid = [](int lines, bool oneRun, int& highest) {
        TemplateBuilder b;
        for (int i = 0; i < lines; ++i) {
            const int joint = !oneRun ? 4 : i == 0 ? 1 : i == lines - 1 ? 3 : 2;
            b.Line(0, i, 1, i, joint);
            b.Last().length = 4000;
        }
        TemplateEngine engine;
        Adjust(engine, [&](OrdConversionSettings& set) { set.lengthNumerator = engine.LengthDenominator() / 100; });
        const auto tpl = b.Build();
        const int size = engine.LayoutTemplate(tpl.data(), tpl.size());
        EXPECT_LE(engine.Repeats().size(), ORD_MAX_POINTS + 26);  // never built beyond the list
        const StitchImageWalk walk(engine.Image(), size);
        EXPECT_TRUE(walk.ended);
        highest = 0;
        for (const auto& p : walk.positions) {
            highest = std::max(highest, p.stitched ? p.y : 0);
        }
        return size;
    };
    int first = 0, highest = 0;
    EXPECT_GT(laid(1, false, first), 0);
    for (const bool oneRun : {false, true}) {  // ten runs, or one run of forty lines
        EXPECT_GT(laid(oneRun ? 40 : 10, oneRun, highest), 0) << oneRun;
        EXPECT_GE(highest - first, 60) << oneRun;  // within the eighth line, 0.1 mm units
        EXPECT_LE(highest - first, 70) << oneRun;
    }
}

TEST(TemplateLayout, SizeIsHeldWithin40And280Percent) {
    const auto tpl = TemplateBuilder().Line(0, 0, 20, 0).Arc(20, 10, 10, -PI / 2, PI / 2, 4).Build();
    const auto at = [&](int percent) {
        TemplateEngine engine;
        Adjust(engine, [&](OrdConversionSettings& set) { set.templateSize = percent; });
        return Laid(engine, tpl);
    };
    EXPECT_EQ(at(30), at(40));
    EXPECT_EQ(at(300), at(280));
    EXPECT_NE(at(40), at(100));
}

TEST(TemplateLayout, StoredArcLengthsCountOnlyAtFullSize) {
    const auto right = TemplateBuilder().Arc(0, 0, 20, 0, PI / 2, 4).Build();
    const auto wrong = TemplateBuilder().Arc(0, 0, 20, 0, PI / 2, 4, 0, 2, 50.0).Build();
    const auto at = [&](const std::vector<std::uint8_t>& tpl, int percent) {
        TemplateEngine engine;
        Adjust(engine, [&](OrdConversionSettings& set) { set.templateSize = percent; });
        return Laid(engine, tpl);
    };
    EXPECT_NE(at(right, 100), at(wrong, 100));
    EXPECT_EQ(at(right, 50), at(wrong, 50));
}

TEST(TemplateLayout, TrailingSegmentsWithoutARunEnd) {
    TemplateEngine engine;
    EXPECT_GT(Laid(engine, TemplateBuilder().Line(0, 0, 30, 0, 1).Line(30, 0, 30, 30, 0).Build()).size(), 124u);
    const auto one = Laid(engine, TemplateBuilder().Line(0, 0, 30, 0, 4).Build());
    const auto dropped = Laid(engine, TemplateBuilder().Line(0, 0, 30, 0, 4).Line(30, 0, 30, 30, 1).Build());
    EXPECT_EQ(one, dropped);
}

TEST(TemplateLayout, LockStitchModes) {
    const auto omitBoth = TemplateBuilder().Line(0, 0, 30, 0, 4, TEMPLATE_FLAG_NO_LEAD_IN | TEMPLATE_FLAG_NO_FINISH).Build();
    const auto withLocks = TemplateBuilder().Line(0, 0, 30, 0, 4).Build();
    const auto at = [](const std::vector<std::uint8_t>& tpl, int mode) {
        TemplateEngine engine;
        Adjust(engine, [&](OrdConversionSettings& set) { set.lockStitchMode = mode; });
        return Laid(engine, tpl);
    };
    EXPECT_EQ(at(omitBoth, 1), at(withLocks, 0));
    EXPECT_EQ(at(withLocks, 2), at(omitBoth, 0));
    EXPECT_LT(at(omitBoth, 0).size(), at(withLocks, 0).size());
}

TEST(TemplateLayout, StraightRunSegments) {
    const auto flagged = TemplateBuilder().Line(0, 0, 30, 0, 4, TEMPLATE_FLAG_STRAIGHT).Build();
    const auto plain = TemplateBuilder().Line(0, 0, 30, 0, 4).Build();
    {
        // The straight stitch (stitch kind 1) lays itself on a straight-run segment.
        TemplateEngine a, b;
        EXPECT_EQ(Laid(a, flagged), Laid(b, plain));
    }
    TemplateEngine zigzag(BUILTIN_STITCH_ZIGZAG);
    const auto image = Laid(zigzag, flagged);
    StitchImageWalk walk(image, image.size());
    for (const auto& p : walk.positions) {
        EXPECT_LE(std::abs(p.y), 4);  // on the line, but for the 0.37 mm locks
    }
    TemplateEngine zig(BUILTIN_STITCH_ZIGZAG);
    const auto swinging = Laid(zig, plain);
    StitchImageWalk wide(swinging, swinging.size());
    int maxY = 0;
    for (const auto& p : wide.positions) {
        maxY = std::max(maxY, std::abs(p.y));
    }
    EXPECT_GT(maxY, 10);
}

TEST(TemplateLayout, LocatingAlongARun) {
    TemplateEngine engine;
    auto tpl = TemplateBuilder().Line(0, 0, 10, 0, 1).Arc(10, 10, 10, -PI / 2, 0, 3).Build();
    ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size(), 0));
    OrdRunLocation at;
    ASSERT_TRUE(engine.LocateOnRun(4.0, at));
    EXPECT_FALSE(at.isArc);
    EXPECT_NEAR(at.distance, 4.0, 1e-3);
    ASSERT_TRUE(engine.LocateOnRun(10.0 + 10 * PI / 4, at));
    EXPECT_TRUE(at.isArc);
    EXPECT_NEAR(at.angle, -PI / 4, 2e-4);  // counter-clockwise from -90 degrees
    EXPECT_EQ(at.side, -1.0);
    // Beyond the run: at the end of its last segment.
    ASSERT_TRUE(engine.LocateOnRun(100.0, at));
    EXPECT_NEAR(at.angle, 0.0, 1e-4);
    EXPECT_TRUE(engine.HasFurtherRun());
    ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size(), 2));
    EXPECT_FALSE(engine.HasFurtherRun());
}

TEST(TemplateLayout, CornerTapers) {
    // Points every 0.5 mm along a 10 mm run, their laterals -2, 0 and 2 in turn (W = 4, base
    // line 2), so that a taper moves every point it reaches whatever its pivot; the run's end
    // is left square. Each taper narrows towards the pivot of its side over W / tan(angle),
    // half that on side 2.
    const double depth45 = 4.0 / std::tan(45 * std::numbers::pi / 180);
    const struct {
        int code;
        bool tapered;
        double pivot;   // side 1: the lower edge, 2: the middle, 3: the upper edge
        double length;  // of the taper, mm
    } cases[] = {{0, false, 0, 0},         {900, false, 0, 0},        {1800, false, 0, 0},
                 {-450, true, 2, depth45}, {450, true, -2, depth45}, {1350, true, 0, depth45 / 2}};
    for (const auto& c : cases) {
        TemplateEngine engine;
        auto tpl = TemplateBuilder().Line(0, 0, 10, 0, 4, 0, 2, 0, 0).Build();  // a run on base line 2
        ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size(), 0));
        std::vector<OrdMmPoint> before;
        for (int i = 0; i <= 20; ++i) {
            before.push_back({i * 0.5, -2.0 + 2.0 * (i % 3), 0});
        }
        engine.TakeMmPoints(before);
        EXPECT_EQ(engine.TaperRunEnds(21, c.code, 0, 10.0, 4.0), 1);
        int moved = 0;
        for (int i = 0; i <= 20; ++i) {
            const double t = before[i].x;
            const double expected =
                c.tapered && t < c.length ? c.pivot + (before[i].y - c.pivot) * t / c.length : before[i].y;
            EXPECT_DOUBLE_EQ(engine.MmPoints()[i].y, expected) << c.code << " point " << i;
            moved += engine.MmPoints()[i].y != before[i].y;
        }
        EXPECT_EQ(moved > 0, c.tapered) << c.code;
        EXPECT_DOUBLE_EQ(engine.MmPoints()[0].y, c.tapered ? c.pivot : -2.0) << c.code;
        EXPECT_DOUBLE_EQ(engine.MmPoints()[20].y, 2.0) << c.code;
    }
}

TEST(TemplateLayout, CornerExtensionOfLines) {
    const struct {
        int code, baseLine;
        double depth;
    } cases[] = {{450, 3, 9.0}, {450, 2, 4.5}, {450, 1, 0.0}, {900, 3, 0.0}, {1800, 3, 0.0}, {1200, 3, 7.794228634059948}, {-450, 1, 9.0},
                 // Beyond 90 degrees the depth W / tan(angle) is negative and the start is drawn
                 // back: 135 degrees on side 3 by W, 120 degrees on side 2 by W / tan(60) / 2;
                 // near 180 degrees by the whole segment, never beyond it.
                 {-1350, 1, -9.0}, {2100, 3, -2.598076211353316}, {-1790, 1, -30.0}, {-1800, 2, -30.0}};
    for (const auto& c : cases) {
        TemplateEngine engine(BUILTIN_STITCH_ZIGZAG, 100);  // W = 9 mm
        auto tpl = TemplateBuilder().Line(0, 0, 30, 0, 4, 0, c.baseLine, c.code, 0).Build();
        ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size()));
        engine.ExtendRunEnds();
        EXPECT_NEAR(engine.TemplateWork().segments[0].StartX(), -c.depth, 1e-4) << c.code << " " << c.baseLine;
        EXPECT_NEAR(engine.TemplateWork().segments[0].length, 30 + c.depth, 1e-4) << c.code << " " << c.baseLine;
        EXPECT_NEAR(engine.TemplateWork().segments[0].EndX(), 30.0, 1e-4);
    }
}

TEST(TemplateLayout, CornerExtensionOfArcsOfStraightRuns) {
    // Arcs of radius 10 from 0 to 90 degrees on base line 1, corners of 45 degrees on side 3
    // at both ends: with a 9 mm pattern each depth is 9 mm, 0.9 radians on the arc. A straight
    // whole run keeps its start and has its end extended; a straight first segment keeps both.
    const float quarter = static_cast<float>(PI / 2);
    const struct {
        int joint, flags;
        double start, end, length;
    } cases[] = {{4, TEMPLATE_FLAG_STRAIGHT, 0.0, PI / 2 + 0.9, 10 * PI / 2 + 9},
                 // the start moves by +0.9: its point lies in quadrant 4, the end's in 2
                 {4, 0, 0.9, PI / 2 + 0.9, 10 * PI / 2 + 18},
                 {1, TEMPLATE_FLAG_STRAIGHT, 0.0, PI / 2, 10 * PI / 2}};
    for (const auto& c : cases) {
        TemplateEngine engine(BUILTIN_STITCH_ZIGZAG, 100);
        ASSERT_EQ(engine.StxFlag(), 1);
        TemplateBuilder b;
        b.Raw({2, c.joint, c.flags, 1, -450, -450, {0, 0, 10, 0, quarter}, static_cast<float>(10 * PI / 2)});
        const auto tpl = b.Build();
        ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size()));
        engine.ExtendRunEnds();
        const TemplateSegment& arc = engine.TemplateWork().segments[0];
        EXPECT_NEAR(arc.value[3], c.start, 1e-5) << c.joint << " " << c.flags;
        EXPECT_NEAR(arc.value[4], c.end, 1e-5) << c.joint << " " << c.flags;
        EXPECT_NEAR(arc.length, c.length, 1e-4) << c.joint << " " << c.flags;
    }
    // An end of 135 degrees is drawn back by 9 mm; of nearly 180 degrees by the whole arc.
    for (const auto& [code, end] : {std::pair{-1350, PI / 2 - 0.9}, {-1795, 0.0}}) {
        TemplateEngine engine(BUILTIN_STITCH_ZIGZAG, 100);
        const auto tpl =
            TemplateBuilder().Raw({2, 4, 0, 1, 0, code, {0, 0, 10, 0, quarter}, static_cast<float>(10 * PI / 2)}).Build();
        ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size()));
        engine.ExtendRunEnds();
        EXPECT_NEAR(engine.TemplateWork().segments[0].value[4], end, 1e-5) << code;
        EXPECT_NEAR(engine.TemplateWork().segments[0].length, 10 * end, 1e-4) << code;
    }
}

TEST(TemplateOutput, BreakOnlyBeyondTwoMillimetres) {
    const auto finish = [](double dx, double dy) {
        COrdPatternLayout engine;
        engine.Init(nullptr, 0);
        engine.TakeOutPoints({{0, 0, 0}, {5, 0, 3}, BREAK_AFTER_FINISH, {5 + dx, dy, 0}, {10 + dx, dy, 0}, BREAK, END});
        const int n = engine.FinishRunPoints(static_cast<int>(engine.OutPoints().size()));
        int breaks = 0;
        for (int i = 0; i < n - 2; ++i) {
            breaks += engine.OutPoints()[i].x >= ORD_RUN_BREAK_MARK ? 1 : 0;
        }
        engine.EmitTemplateStitches(n, 0, 0, 0);
        return std::make_pair(breaks, std::vector<std::uint8_t>(engine.Image().begin() + 124,
                                                                engine.Image().begin() + engine.ImageSize()));
    };
    const auto near = finish(1.9, 1.9);
    EXPECT_EQ(near.first, 0);
    const auto far = finish(2.0, 0);
    EXPECT_EQ(far.first, 1);
    // The break: a jump followed by a zero stitch.
    const std::vector<std::uint8_t> words = far.second;
    const std::vector<std::uint8_t> tail(words.end() - 10, words.end());
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{0x80, 2, 20, 0, 0, 0, 50, 0, 0x80, 0x10}));
}

TEST(TemplateOutput, LockPointsSwingAroundTheirAnchor) {
    COrdPatternLayout engine;
    engine.Init(nullptr, 0);
    engine.TakeOutPoints({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 0}, {5, 0, 3}, {6, 0, 3}, {7, 0, 3},
                          BREAK, END});
    const int n = engine.FinishRunPoints(static_cast<int>(engine.OutPoints().size()));
    ASSERT_EQ(n, 10);
    const auto& p = engine.OutPoints();
    EXPECT_DOUBLE_EQ(p[0].x, 0);
    EXPECT_DOUBLE_EQ(p[1].x, 1);  // the anchor, reached moving +x: the lock steps back
    EXPECT_DOUBLE_EQ(p[2].x, 1 - 0.37);
    EXPECT_DOUBLE_EQ(p[2].y, 0.37);
    EXPECT_DOUBLE_EQ(p[3].x, 1 + 0.37);
    EXPECT_DOUBLE_EQ(p[3].y, -0.37);
    EXPECT_DOUBLE_EQ(p[4].x, 4);
    EXPECT_DOUBLE_EQ(p[5].x, 5);  // the finish anchor
    EXPECT_DOUBLE_EQ(p[6].x, 5 - 0.37);
    EXPECT_DOUBLE_EQ(p[7].x, 5 + 0.37);
    EXPECT_GE(p[8].x, ORD_RUN_BREAK_MARK);
    EXPECT_GT(p[9].x, ORD_END_MARK_TEST);
}

TEST(TemplateOutput, EveryRunStartsItsOwnLock) {
    // Run A has a lead-in and no finish; run B's lead-in must not swing back to A's anchor.
    COrdPatternLayout engine;
    engine.Init(nullptr, 0);
    engine.TakeOutPoints({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, BREAK,
                          {20, 0, 1}, {21, 0, 1}, {22, 0, 0}, BREAK, END});
    engine.FinishRunPoints(static_cast<int>(engine.OutPoints().size()));
    EXPECT_DOUBLE_EQ(engine.OutPoints()[4].x, 20);
    EXPECT_DOUBLE_EQ(engine.OutPoints()[5].x, 20 - 0.37);
}

TEST(TemplateOutput, LongMovesBetweenPoints) {
    COrdPatternLayout engine;
    engine.Init(nullptr, 0);
    engine.TakeOutPoints({{0, 0, 0}, {20.0, 0, 0}, {43.0, 0, 0}, END});
    const int size = engine.EmitTemplateStitches(4, 0, 0, 0);
    const std::vector<std::uint8_t> words(engine.Image().begin() + 124, engine.Image().begin() + size);
    EXPECT_EQ(words, (std::vector<std::uint8_t>{0x80, 2, 0, 0, 0x80, 2, 0, 0,  // start, and the move to point 0
                                                0x80, 2, 119, 0, 81, 0,       // 200: a split long stitch
                                                0x80, 2, 76, 0, 0x80, 2, 76, 0, 0x80, 2, 76, 0,  // 230: jumps
                                                0x80, 2, 2, 0, 0, 0,
                                                0x80, 0x10}));
    EXPECT_EQ(engine.EmitTemplateStitches(0, 0, 0, 0), 0);
}

TEST(TemplateOutput, GapJumpEstimate) {
    TemplateEngine engine;
    auto tpl = TemplateBuilder().Line(10, 0, 20, 0, 4).Line(40, 0, 50, 0, 4).Build();
    ASSERT_TRUE(engine.TakeTemplate(tpl.data(), tpl.size()));
    // Origin to 10: 1 + 1; 20 to 40: 2 + 1; 50 back to the origin: 6.
    EXPECT_EQ(engine.EstimateGapJumps(), 11);
}

} // namespace
