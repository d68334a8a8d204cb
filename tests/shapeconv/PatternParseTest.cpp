/*
 * Parses small stitch patterns, either built in or put together with StxBuilder, and checks the
 * points, indices and settings that ParsePattern leaves in the engine. Feeds are running positions
 * along the pattern, and the marks 0x03, 0x04 and 0x00 open the body, close it and start the last
 * part of the finish. The parse result tells how much can be laid afterwards: missing marks still
 * leave a usable body, marks in the wrong order leave no points. The remaining tests cover which
 * images are accepted, the defaults read from them and the builder of the built-in stitches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "StxBuilder.h"
#include "TestPatterns.h"

namespace {

std::vector<int> Feeds(const COrdPatternLayout& engine) {
    std::vector<int> feeds;
    for (int i = 0; i < engine.PointCount(); ++i) {
        feeds.push_back(engine.Points()[i].feed);
    }
    return feeds;
}

// A pattern of lateral 0: lead-in 2, 2, -2, -2, body 18, 18, 18, finish -2, -2, 2, 2, 18.
StxBuilder StraightLike() {
    StxBuilder b;
    b.Stitches({2, 2, -2, -2}).Mark(0x03).Stitches({18, 18, 18}).Mark(0x04).Stitches({-2});
    b.Mark(0x00).Stitches({-2, 2, 2, 18}).End();
    return b;
}

TEST(PatternParse, BuiltinStraightStitchGivesTwelvePoints) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    ASSERT_EQ(engine.ParsePattern(), ORD_PARSE_OK);
    EXPECT_EQ(engine.PointCount(), 12);
    // Each point holds the sum of the feeds before it, not its own: 2, 2, -2, -2 give 0, 2, 4, 2
    // and then 0 for the first body point. The last stitch's feed of 18 therefore shows up in no
    // point.
    EXPECT_EQ(Feeds(engine), (std::vector<int>{0, 2, 4, 2, 0, 18, 36, 54, 52, 50, 52, 54}));
    EXPECT_EQ(engine.BodyStart(), 4);
    // The end index is exclusive: the body is points 4, 5 and 6, which is why the last body kind
    // sits on point 6.
    EXPECT_EQ(engine.BodyEnd(), 7);
    EXPECT_EQ(engine.TailMark(), 8);
    EXPECT_EQ(engine.Settings().space, 18);
    EXPECT_EQ(engine.MinFeed(), 0);
    EXPECT_EQ(engine.MaxFeed(), 54);
    EXPECT_EQ(engine.Points()[4].kind, ORD_KIND_BODY_FIRST);
    EXPECT_EQ(engine.Points()[6].kind, ORD_KIND_BODY_LAST);
    EXPECT_EQ(engine.Points()[8].kind, ORD_KIND_FINISH);
    EXPECT_EQ(engine.StxFlag(), 0);  // stitch kind 1
    EXPECT_EQ(engine.Settings().colorIndex, 1);
    EXPECT_EQ(engine.Settings().baseLine, 2);
    EXPECT_EQ(engine.Settings().lengthNumerator, 340);
    EXPECT_EQ(engine.LengthDenominator(), 500);

    // The same stitches built by hand must give the same feeds, which ties StxBuilder's output to
    // the built-in pattern that the other tests rely on.
    const auto built = StraightLike().Build();
    COrdPatternLayout same;
    same.Init(built.data(), built.size());
    ASSERT_EQ(same.ParsePattern(), ORD_PARSE_OK);
    EXPECT_EQ(Feeds(same), Feeds(engine));
}

TEST(PatternParse, BuiltinTripleStitchParsesToTheStraightRunPattern) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_TRIPLE);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    ASSERT_EQ(engine.ParsePattern(), ORD_PARSE_OK);
    // Each row holds kind, lateral and feed. Kinds 1 and 2 sit on the first and last body points,
    // 2 and 7, and kind 3 on point 9, where the tail mark lies. Within the body the feed goes 0,
    // 27, 0, 27, 54, 27, so the needle passes back over the same stretch.
    const int expected[13][3] = {{0, 0, 0}, {0, 0, 4},  {1, 0, 0},  {0, 0, 27}, {0, 0, 0},  {0, 0, 27}, {0, 0, 54},
                                 {2, 0, 27}, {0, 0, 54}, {3, 0, 51}, {0, 0, 47}, {0, 0, 51}, {0, 0, 54}};
    ASSERT_EQ(engine.PointCount(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(engine.Points()[i].kind, expected[i][0]) << i;
        EXPECT_EQ(engine.Points()[i].lateral, expected[i][1]) << i;
        EXPECT_EQ(engine.Points()[i].feed, expected[i][2]) << i;
    }
    EXPECT_EQ(engine.BodyStart(), 2);
    EXPECT_EQ(engine.BodyEnd(), 8);
    EXPECT_EQ(engine.TailMark(), 9);
    EXPECT_EQ(engine.Settings().space, 27);
    EXPECT_EQ(engine.StxFlag(), 1);
}

TEST(PatternParse, BuiltinZigzagSwingsAcrossTheFullWidth) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    ASSERT_EQ(engine.ParsePattern(), ORD_PARSE_OK);
    EXPECT_EQ(engine.Settings().space, 6);
    // Parsing reverses the sign of the swing byte, so a test that builds its own swings must
    // expect the opposite lateral.
    EXPECT_EQ(engine.Points()[engine.BodyStart()].lateral, 22);      // swing byte -22
    EXPECT_EQ(engine.Points()[engine.BodyStart() + 1].lateral, -22);  // swing byte +22
    EXPECT_EQ(engine.Settings().width, 300);
}

TEST(PatternParse, NeedleSwingTable) {
    COrdPatternLayout engine;
    engine.Init(nullptr, 0);
    // The correction grows in steps with the size of the swing: 0 up to 8, 1 from 9, 2 from 16 and
    // 3 from 20. It can be read with no pattern loaded.
    const int expected[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(engine.SwingValue(i), expected[i]) << i;
    }
    // With no image the parse reports it and leaves zero points rather than failing.
    EXPECT_EQ(engine.ParsePattern(), ORD_PARSE_NO_STX);
    EXPECT_EQ(engine.PointCount(), 0);
}

TEST(PatternParse, SwingCorrectionAddsToTheFeedPosition) {
    StxBuilder b;
    // The plain feed positions of the first four points are 0, 6, 12 and 18. Swings of 22 and -30
    // both add 3, so the sign does not matter and a swing beyond the table's 22 gets no more than
    // its last value; a swing of 9 adds 1.
    b.Mark(0x03).Stitch(0, 6).Stitch(22, 6).Stitch(-30, 6).Stitch(9, 6).Mark(0x04).Mark(0x00).Stitch(0, 0).End();
    const auto stx = b.Build();
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    ASSERT_EQ(engine.ParsePattern(), ORD_PARSE_OK);
    EXPECT_EQ(engine.Points()[1].lateral, -22);
    EXPECT_EQ(engine.Points()[1].feed, 6 + 3);
    EXPECT_EQ(engine.Points()[2].lateral, 30);
    EXPECT_EQ(engine.Points()[2].feed, 12 + 3);
    EXPECT_EQ(engine.Points()[3].feed, 18 + 1);

    // A first stitch with a swing starts at feed 0 all the same.
    StxBuilder c;
    // The swing of 20 would put the first point at 3. That amount is taken off the positions, so
    // the first point is 0 and the next, with no swing of its own, lands at 6 - 3 = 3.
    c.Mark(0x03).Stitch(20, 6).Stitch(0, 6).Mark(0x04).End();
    const auto swung = c.Build();
    engine.Init(swung.data(), swung.size());
    engine.ParsePattern();
    EXPECT_EQ(engine.Points()[0].feed, 0);
    EXPECT_EQ(engine.Points()[1].feed, 6 - 3);
}

TEST(PatternParse, ReadingStopsAtTheEndRecordAndLaterMarksCountNot) {
    StxBuilder b;
    // The second 0x03 comes after two stitches but does not move the body start from 0. The body
    // closes after three stitches and one finish stitch follows, making four points in all.
    b.Mark(0x03).Stitches({6, 6}).Mark(0x03).Stitches({6}).Mark(0x04).Mark(0x00).Stitches({6}).End();
    b.Stitches({5, 5, 5});  // after the end record: never read
    const auto stx = b.Build();
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    ASSERT_EQ(engine.ParsePattern(), ORD_PARSE_OK);
    EXPECT_EQ(engine.PointCount(), 4);
    EXPECT_EQ(engine.BodyStart(), 0);
    EXPECT_EQ(engine.BodyEnd(), 3);
    EXPECT_EQ(engine.Settings().space, 6);
}

TEST(PatternParse, MissingMarksKeepThePointsWithTheWholeBody) {
    StxBuilder b;
    b.Stitches({6, 6, 6}).End();
    const auto stx = b.Build();
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    // This result is a warning rather than a failure: all three points stay, the body spans them
    // from 0 to 3, and repeats can still be built.
    EXPECT_EQ(engine.ParsePattern(), ORD_PARSE_NO_MARKS);
    EXPECT_EQ(engine.PointCount(), 3);
    EXPECT_EQ(engine.BodyStart(), 0);
    EXPECT_EQ(engine.BodyEnd(), 3);
    EXPECT_GT(engine.BuildRepeats(2), 0);
}

TEST(PatternParse, MarksInTheWrongOrderLeaveNothingToLay) {
    StxBuilder b;
    // The body would start at point 3 and end at point 1. The parse drops the points, and the
    // later calls then return false or 0, so a caller that ignores the parse result still lays
    // nothing.
    b.Stitches({6}).Mark(0x04).Stitches({6, 6}).Mark(0x03).Stitches({6}).Mark(0x00).Stitches({6}).End();
    const auto stx = b.Build();
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    EXPECT_EQ(engine.ParsePattern(), ORD_PARSE_BAD_BODY);
    EXPECT_EQ(engine.PointCount(), 0);
    EXPECT_FALSE(engine.ApplyMirror(0, 1));
    EXPECT_EQ(engine.CountRepeats(50.0, 0), 0);
    EXPECT_EQ(engine.BuildRepeats(3), 0);
    EXPECT_EQ(engine.LayoutLine(50.0, 0), 0);
}

TEST(StxCheck, RefusesFilesThatDoNotHoldAUsablePattern) {
    // Each case alters one thing in an otherwise good pattern, and the unaltered first case shows
    // that the base itself is accepted. The lambdas capture nothing, which lets them convert to
    // the plain function pointer.
    struct Case {
        const char* name;
        void (*change)(StxBuilder&);
        int truncateTo;  // -1 keeps the whole image
    };
    const Case cases[] = {
        {"sound", [](StxBuilder&) {}, -1},
        {"shorter than the header", [](StxBuilder&) {}, 67},
        {"format mark", [](StxBuilder& b) { b.formatMark = 101; }, -1},
        {"record offset", [](StxBuilder& b) { b.recordOffset = 72; }, -1},
        {"total length beyond the file", [](StxBuilder& b) { b.totalLengthDelta = 4; }, -1},
        {"total length below the header", [](StxBuilder& b) { b.totalLengthDelta = -100; }, -1},
        {"records beyond the total length", [](StxBuilder& b) { b.recordCountDelta = 1; }, -1},
        {"width base 0", [](StxBuilder& b) { b.widthBase = 0; }, -1},
        {"pattern length 0", [](StxBuilder& b) { b.patternLength = 0; }, -1},
    };
    for (const Case& c : cases) {
        StxBuilder b = StraightLike();
        // The change has to come before Build, which writes the fields into the image; truncation
        // works on the finished bytes, so it comes after.
        c.change(b);
        auto stx = b.Build();
        if (c.truncateTo >= 0) {
            stx.resize(c.truncateTo);
        }
        // The expected outcome hangs on this name, so renaming the first case would turn its
        // expectation around.
        const bool sound = std::string(c.name) == "sound";
        EXPECT_EQ(IsUsableStxImage(stx.data(), stx.size()), sound) << c.name;
        COrdPatternLayout engine;
        engine.Init(stx.data(), stx.size());
        // The engine must reach the same verdict as IsUsableStxImage; other parse results count as
        // an accepted image here.
        EXPECT_EQ(engine.ParsePattern() == ORD_PARSE_NO_STX, !sound) << c.name;
    }
    EXPECT_FALSE(IsUsableStxImage(nullptr, 200));
}

TEST(StxCheck, StoredCopyIsCheckedAgainstItsStoredLength) {
    const auto stx = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    EXPECT_TRUE(IsUsableStxImage(stx.data(), stx.size()));
    // One byte fewer than the length stored in the image is enough to have it refused.
    EXPECT_FALSE(IsUsableStxImage(stx.data(), stx.size() - 1));
}

TEST(StxCheck, DefaultsFromTheHeader) {
    StxBuilder b = StraightLike();
    b.defaultWidth = 450;
    b.widthBase = 900;
    b.defaultLength = 40;
    b.patternLength = 200;
    auto stx = b.Build();
    // The default space is a signed byte seven from the end, and its index is the value plus 30:
    // -5 gives 25. The percentages are plain ratios, 450 of 900 and 40 of 200.
    stx[stx.size() - 7] = static_cast<std::uint8_t>(-5);
    StxDefaults d = ReadStxDefaults(stx.data(), stx.size());
    EXPECT_EQ(d.widthPercent, 50);
    EXPECT_EQ(d.lengthPercent, 20);
    EXPECT_EQ(d.spaceIndex, 25);

    // The space is held within the combo's 61 items.
    stx[stx.size() - 7] = 100;
    EXPECT_EQ(ReadStxDefaults(stx.data(), stx.size()).spaceIndex, 60);
    stx[stx.size() - 7] = static_cast<std::uint8_t>(-100);
    EXPECT_EQ(ReadStxDefaults(stx.data(), stx.size()).spaceIndex, 0);

    // The same offset of 30 applies to the built-in stitches, whose spaces of 18, 27 and 6 give
    // 48, 57 and 36.
    const int spaces[3][2] = {{BUILTIN_STITCH_STRAIGHT, 48}, {BUILTIN_STITCH_TRIPLE, 57}, {BUILTIN_STITCH_ZIGZAG, 36}};
    for (const auto& s : spaces) {
        const auto image = BuiltinImage(s[0]);
        EXPECT_EQ(ReadStxDefaults(image.data(), image.size()).spaceIndex, s[1]);
    }
    const auto zigzag = BuiltinImage(BUILTIN_STITCH_ZIGZAG);
    EXPECT_EQ(ReadStxDefaults(zigzag.data(), zigzag.size()).widthPercent, 42);
}

TEST(BuiltinStitch, LengthsAndCopies) {
    // A size of -1 with no buffer asks only for the length, so a caller can allocate before the
    // real call.
    EXPECT_EQ(BuildBuiltinStitch(BUILTIN_STITCH_STRAIGHT, -1, nullptr), 132);
    EXPECT_EQ(BuildBuiltinStitch(BUILTIN_STITCH_TRIPLE, -1, nullptr), 136);
    EXPECT_EQ(BuildBuiltinStitch(BUILTIN_STITCH_ZIGZAG, -1, nullptr), 128);
    std::vector<std::uint8_t> buffer(140, 0xEE);
    // 135 is one byte short of the triple stitch: the call returns 0, and the filler shows that
    // the buffer's start was not written.
    EXPECT_EQ(BuildBuiltinStitch(BUILTIN_STITCH_TRIPLE, 135, buffer.data()), 0);
    EXPECT_EQ(buffer[0], 0xEE);
    // A kind outside the known ones falls back to the straight stitch.
    EXPECT_EQ(BuildBuiltinStitch(7, 132, buffer.data()), 132);
    const auto straight = BuiltinImage(BUILTIN_STITCH_STRAIGHT);
    EXPECT_TRUE(std::equal(straight.begin(), straight.end(), buffer.begin()));
    for (int kind = 1; kind <= 3; ++kind) {
        const auto image = BuiltinImage(kind);
        EXPECT_TRUE(IsUsableStxImage(image.data(), image.size())) << kind;
        EXPECT_EQ(StxU32(image.data(), STX_TOTAL_LENGTH), image.size());
        // The string is read up to its terminating zero, so the image must begin with a terminated
        // name.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data())), "Applique");
    }
}

} // namespace
