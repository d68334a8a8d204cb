/*
 * Checks the stitch words the lettering generator makes from single glyph commands: lines, satins,
 * arcs, jumps, colour changes, connectors and layout-dependent blocks. Glyphs are built command by
 * command and expanded, mostly at size 100, where glyph units and output units are the same. Where
 * the exact steps matter the words are read as (dx, dy) pairs with StitchSteps, which ignores
 * moves; where only the path matters Replay adds them up into needle positions. The last tests
 * feed malformed glyph data and more output than the buffer holds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/embroidery/ExpandTestSupport.h"

namespace {

using expandtest::Lettering;
using expandtest::Needle;
using expandtest::Replay;
using expandtest::Generate;
using expandtest::StitchSteps;
using testfont::Glyph;
using Steps = std::vector<std::pair<int, int>>;

// A move word is followed by an operand word that holds the actual step.
constexpr std::uint16_t kJump = MakeCommandWord(STITCH_CMD_MOVE);
constexpr std::uint16_t kEnd = MakeCommandWord(STITCH_CMD_END);

Glyph Letter() { return Glyph().Advance(100).Height(100); }

// Expands one glyph as the whole text. A failure is reported here, but the words produced so far
// are still returned.
std::vector<std::uint16_t> Words(const Glyph& g, int type = 1) {
    Lettering l(type);
    l.Add(g);
    auto r = Generate(l);
    EXPECT_EQ(r.code, EXPAND_OK);
    return r.words;
}

// The step count follows the length: 19 and 20 give one step, 40 gives two of 20. The leading (0,
// 0) is the line's own start point, which is sewn because only a jump came before it.
TEST(ExpandStitch, LinesStepEveryTwentyUnits) {
    const struct { int length; Steps steps; } cases[] = {
        {19, {{0, 0}, {19, 0}}},
        {20, {{0, 0}, {20, 0}}},
        {40, {{0, 0}, {20, 0}, {20, 0}}},
    };
    for (const auto& c : cases) {
        const auto words = Words(Letter().Move(0, 0).Line(c.length, 0).End());
        EXPECT_EQ(words.front(), kJump);
        EXPECT_EQ(words.back(), kEnd);
        EXPECT_EQ(StitchSteps(words), c.steps) << c.length;
    }
}

TEST(ExpandStitch, JointsShareTheirPointOnce) {
    // Two lines in a row: the joint point is sewn once.
    EXPECT_EQ(StitchSteps(Words(Letter().Move(0, 0).Line(20, 0).Line(20, 20).End())),
              (Steps{{0, 0}, {20, 0}, {0, 20}}));
    // After a single stitch a line starts with its second point.
    EXPECT_EQ(StitchSteps(Words(Letter().Move(0, 0).Stitch(10, 0).Line(30, 0).End())),
              (Steps{{10, 0}, {20, 0}}));
    // A satin continued by another satin shares its last rung once; after the satin a line
    // leaves out its first point.
    const auto satin = StitchSteps(Words(Letter().Move(0, 0)
        .Satin({0, 0}, {10, 0}, {0, 4}, {10, 4}).SatinOn({0, 8}, {10, 8}).Line(0, 28).End()));
    // Added up, the needle visits (0, 0), (10, 0), (0, 4), (10, 4), (0, 8), (10, 8) and (0, 28).
    // Each rung is sewn once, including the one at y = 4 where the two satins meet.
    EXPECT_EQ(satin, (Steps{{0, 0}, {10, 0}, {-10, 4}, {10, 0}, {-10, 4}, {10, 0}, {-10, 20}}));
    // A line that ends near the start of the next satin leaves out its end point.
    const auto joined = StitchSteps(Words(Letter().Move(0, 0).Line(40, 0)
        .Satin({45, 0}, {55, 0}, {45, 4}, {55, 4}).End()));
    EXPECT_EQ(joined.front(), (std::pair{0, 0}));
    EXPECT_EQ(joined[1], (std::pair{20, 0}));
    // The line has points at 0, 20 and 40, and the satin begins at 45. Without the end point the
    // needle goes straight from 20 to 45, a step of 25.
    EXPECT_EQ(joined[2], (std::pair{25, 0})) << "the line's end (40, 0) is skipped";
}

TEST(ExpandStitch, LongJumpsStayWithinAWord) {
    const auto jumps = [](const std::vector<std::uint16_t>& words) {
        Steps out;
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i] == kJump) out.emplace_back(StitchDx(words[i + 1]), StitchDy(words[i + 1]));
        }
        return out;
    };
    const Glyph wide = Letter().Wide();
    // Each operand holds at most 127 per axis, so 300 is sent as 127 + 127 + 46.
    EXPECT_EQ(jumps(Words(Glyph(wide).Move(300, 0).End())), (Steps{{127, 0}, {127, 0}, {46, 0}}));
    // A step of exactly 119 is avoided as well: 118 goes first, with 59 of the 60 beside it, and
    // (1, 1) makes up the rest.
    EXPECT_EQ(jumps(Words(Glyph(wide).Move(119, 60).End())), (Steps{{118, 59}, {1, 1}}));
    EXPECT_EQ(jumps(Words(Glyph(wide).Move(0, -380).End())), (Steps{{0, -127}, {0, -127}, {0, -126}}));
    // A long diagonal: the minor axis never leaves a remainder of 128 or more.
    const auto diagonal = jumps(Words(Glyph(wide).Move(30000, 29999).End()));
    int sx = 0, sy = 0;
    for (auto [dx, dy] : diagonal) {
        EXPECT_LE(std::abs(dx), 127);
        EXPECT_LE(std::abs(dy), 127);
        EXPECT_NE(diagonal.front().first, 119);
        sx += dx;
        sy += dy;
    }
    // The minor axis is rounded in every one of more than 200 steps, so the sums prove that no
    // rounding error is left at the end.
    EXPECT_EQ(sx, 30000);
    EXPECT_EQ(sy, 29999);
    // A full step whose minor part would be 119 starts with 118 instead, so the run is not
    // taken for a split long stitch.
    const auto marked = jumps(Words(Glyph(wide).Move(254, 238).End()));
    // 254 is two steps of 127 and 238 is two of 119, so an even division would give (127, 119)
    // twice.
    ASSERT_FALSE(marked.empty());
    EXPECT_NE(std::abs(marked.front().first), 119);
    EXPECT_NE(std::abs(marked.front().second), 119);
    int mx = 0, my = 0;
    for (auto [dx, dy] : marked) {
        mx += dx;
        my += dy;
    }
    EXPECT_EQ(mx, 254);
    EXPECT_EQ(my, 238);
}

TEST(ExpandStitch, LongFirstStitchesBecomeJumpsAndAShortStitch) {
    // A glyph that starts without a jump: its first stitch would need a step over 127.
    for (const Glyph& g : {Letter().Wide().Stitch(300, 10).End(), Letter().Wide().Line(0, 0).Line(300, 10).End()}) {
        const auto t = Replay(Words(g));
        EXPECT_TRUE(t.stepsInRange);
        // Replay merges a run of moves into one position, so a last position that is no jump
        // proves that the final piece is a real stitch and lands exactly on the target.
        EXPECT_EQ(t.elements[0].back(), (Needle{300, 10, false}));
    }
}

TEST(ExpandStitch, SatinStitchesOfLargeGlyphsAreSplitAtStaggeredPoints) {
    // Rungs of 35 units: rung 1 splits with k = 1, rung 2 with k = 3, rung 3 with k = 5.
    const auto steps = StitchSteps(Words(Letter().SplitHeight(50).Move(0, 0)
        .Satin({0, 0}, {35, 0}, {0, 20}, {35, 20}).End()));
    // After the start point the first rung of 35 is cut at 26, leaving 9. The next two are cut at
    // 17 and 13, so the needle holes of neighbouring rungs do not line up.
    const Steps expected = {{0, 0}, {26, 0}, {9, 0}};
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(Steps(steps.begin(), steps.begin() + 3), expected);
    // Looks for two steps in a row anywhere in the list, because the index of a later rung depends
    // on how the stitches before it were split.
    const auto find = [&](Steps pair) {
        return std::search(steps.begin(), steps.end(), pair.begin(), pair.end()) != steps.end();
    };
    EXPECT_TRUE(find({{17, 0}, {18, 0}})) << "k = 3";
    EXPECT_TRUE(find({{13, 0}, {22, 0}})) << "k = 5";
}

TEST(ExpandStitch, SplitFlagAndSmallGlyphs) {
    const Glyph small = Letter().SplitHeight(500);
    // Both rails have no length, which leaves a single rung of (60, 10) to look at. Index 0 is the
    // start point, so the rung begins at index 1.
    EXPECT_EQ(StitchSteps(Words(Glyph(small).Move(0, 0).Satin({0, 0}, {60, 10}, {0, 0}, {60, 10}).End()))[1],
              (std::pair{60, 10})) << "small glyph, split flag off: one word";
    const auto split = StitchSteps(Words(Glyph(small).Move(0, 0).SplitOn()
        .Satin({0, 0}, {60, 10}, {0, 0}, {60, 10}).End()));
    EXPECT_NE(split[1], (std::pair{60, 10})) << "split flag on";
    // The flag is switched on and off again, so only the glyph's height of 100 against the limit
    // of 50 can cause the split.
    const auto off = StitchSteps(Words(Letter().SplitHeight(50).Move(0, 0).SplitOn().SplitOff()
        .Satin({0, 0}, {60, 10}, {0, 0}, {60, 10}).End()));
    EXPECT_NE(off[1], (std::pair{60, 10})) << "a large glyph splits whatever the flag";
}

TEST(ExpandStitch, ArcsFollowTheirCircle) {
    const auto t = Replay(Words(Letter().Move(0, 50).Arc({50, 100}, {100, 50}).End()));
    ASSERT_GT(t.elements[0].size(), 5u);
    // The three points (0, 50), (50, 100) and (100, 50) lie on the circle about (50, 50) with
    // radius 50. Index 0 is the jump to the start and is left out.
    for (std::size_t i = 1; i < t.elements[0].size(); ++i) {
        const Needle n = t.elements[0][i];
        EXPECT_NEAR(std::hypot(n.x - 50, n.y - 50), 50, 1.5);
    }
    EXPECT_EQ(t.elements[0].back(), (Needle{100, 50, false}));
}

TEST(ExpandStitch, CollinearArcPointsGiveANearlyStraightRunOrALine) {
    const auto straight = Replay(Words(Letter().Move(0, 0).Arc({50, 0}, {100, 0}).End()));
    ASSERT_GE(straight.elements[0].size(), 5u);
    for (const Needle& n : straight.elements[0]) EXPECT_LE(std::abs(n.y), 1);
    EXPECT_NEAR(straight.elements[0].back().x, 100, 1);
    // The middle point beyond the end: no circle of 100000 goes near it, the arc is a line.
    const auto beyond = Replay(Words(Letter().Move(0, 0).Arc({150, 0}, {100, 0}).End()));
    for (const Needle& n : beyond.elements[0]) {
        EXPECT_LE(std::abs(n.y), 1);
        EXPECT_GE(n.x, 0);
        // The needle must not run out to the middle point at 150 and come back.
        EXPECT_LE(n.x, 100);
    }
    // All three points equal.
    const auto point = Replay(Words(Letter().Move(10, 10).Arc({10, 10}, {10, 10}).End()));
    // The jump flag is copied from the position itself, so only the coordinates are compared. A
    // division by a zero distance would show up here as a stray point.
    for (const Needle& n : point.elements[0]) EXPECT_EQ(n, (Needle{10, 10, n.jump}));
}

TEST(ExpandStitch, SatinArcRungsJoinTheTwoRails) {
    const auto t = Replay(Words(testfont::ArcGlyph()));
    EXPECT_TRUE(t.ended);
    EXPECT_TRUE(t.stepsInRange);
    EXPECT_GT(t.elements[0].size(), 20u);
}

TEST(ExpandStitch, ColourChangesAndMarks) {
    Lettering l;
    l.Add(Letter().Move(0, 0).Line(20, 0).Color().Line(40, 0).End()).Add(testfont::RunningGlyph());
    const auto r = Generate(l);
    ASSERT_EQ(r.code, EXPAND_OK);
    const auto t = Replay(r.words);
    // The colour change lies inside the first glyph, so it is counted apart from the mark that
    // separates the two elements.
    EXPECT_EQ(t.colors, 1);
    EXPECT_EQ(t.marks, 1) << "a mark after every element but the last";
    EXPECT_EQ(r.words.back(), kEnd);
}

TEST(ExpandStitch, ConnectorsAreSewnOnlyBetweenLetters) {
    Lettering one;
    one.Add(testfont::ScriptGlyph());
    const auto alone = Replay(Generate(one).words);
    // Alone, neither connector is sewn: the glyph starts with a jump to (10, 10) and ends at
    // (60, 90).
    EXPECT_EQ(alone.elements[0].front(), (Needle{10, 10, true}));
    EXPECT_EQ(alone.elements[0].back(), (Needle{60, 90, false}));

    Lettering two;
    two.Add(testfont::ScriptGlyph()).Add(testfont::ScriptGlyph());
    const auto joined = Replay(Generate(two).words);
    ASSERT_EQ(joined.elements.size(), 2u);
    EXPECT_EQ(joined.elements[0].back(), (Needle{70, 0, false})) << "exit sewn before a following letter";
    EXPECT_EQ(joined.elements[1].front(), (Needle{70, 0, true})) << "entry sewn after a letter";
    // The second letter is shifted by 70, so its own start (10, 10) lies at (80, 10). It comes
    // after the entry, which begins at (70, 0), exactly where the first letter's exit ended.
    EXPECT_EQ(joined.elements[1][2], (Needle{80, 10, false}));
}

TEST(ExpandStitch, HorizontalAndVerticalBlocksFollowTheLayout) {
    const Glyph g = Letter().VerticalAdvance(10).Move(0, 0)
        .Horz().Line(20, 0).HorzEnd().Vert().Line(0, 20).VertEnd().End();
    // Both blocks stand in the same glyph and only one is sewn: the last step is the horizontal
    // line for type 1 and the vertical one for type 17.
    const auto horizontal = StitchSteps(Words(g, 1));
    EXPECT_EQ(horizontal.back(), (std::pair{20, 0}));
    const auto vertical = StitchSteps(Words(g, 17));
    EXPECT_EQ(vertical.back(), (std::pair{0, 20}));
}

TEST(ExpandStitch, OriginMovesTheStartPoint) {
    const auto t = Replay(Words(Letter().Move(0, 0).Stitch(10, 0).Origin(0, 0, 50, 0).Stitch(60, 0).End()));
    // After the origin command the point (50, 0) stands for the old (0, 0), so the stitch to (60,
    // 0) lands at 60 - 50 = 10.
    EXPECT_EQ(t.elements[0].back(), (Needle{10, 0, false}));
}

TEST(ExpandStitch, VerticalTextJumpsBackToTheTopLine) {
    Lettering l(17);
    l.param.dirX = 1;
    l.Add(testfont::RunningGlyph()).Add(testfont::RunningGlyph());
    const auto r = Generate(l);
    ASSERT_EQ(r.code, EXPAND_OK);
    const auto t = Replay(r.words);
    // The letters hang below y = 0, so the final position comes from an added move and not from
    // the last letter's own stitches.
    EXPECT_EQ(t.elements.back().back().y, 0);
    EXPECT_TRUE(t.elements.back().back().jump);
}

TEST(ExpandStitch, HostileGlyphsEndInAnError) {
    const auto block = [](const Glyph& g) { return g.Bytes(); };
    std::vector<std::uint8_t> truncated = block(testfont::RunningGlyph());
    // Cutting off the tail makes the data run out before an end command is found.
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> headOnly = block(testfont::RunningGlyph());
    headOnly.resize(40);
    const struct { const char* name; std::vector<std::uint8_t> bytes; int code; } cases[] = {
        {"truncated before its end", truncated, EXPAND_ERR_GLYPH},
        {"shorter than its head", headOnly, EXPAND_ERR_GLYPH},
        {"one byte", {0xFF}, EXPAND_ERR_GLYPH},
        {"no end command", block(Letter().Move(0, 0).Line(20, 0)), EXPAND_ERR_GLYPH},
        {"repetition before any segment", block(Letter().Word(0x1010).End()), EXPAND_ERR_GLYPH},
        {"satin cut short", block(Letter().Move(0, 0).Word(0xFF21).Point(1, 1)), EXPAND_ERR_GLYPH},
        {"connector without its end", block(Letter().Entry().Move(0, 0).End()), EXPAND_ERR_GLYPH},
        {"vertical block without its end", block(Letter().Vert().End()), EXPAND_ERR_GLYPH},
        {"origin cut short", block(Letter().Word(0xFFF0).Word(0)), EXPAND_ERR_GLYPH},
        {"huge coordinates", block(Letter().Wide().Move(-32768, 32767).Line(32767, -32768)
                                       .Satin({-32768, -32768}, {32767, 32767}, {32767, -32768}, {-32768, 32767})
                                       .Arc({32767, 0}, {-32768, 5}).End()), EXPAND_OK},
    };
    for (const auto& c : cases) {
        Lettering l;
        l.AddBlock(c.bytes);
        // Set after AddBlock, which writes a size of 100 into the same slot.
        l.param.size[0][0] = 1e6;   // the largest size accepted
        const auto r = Generate(l);
        // The huge but well-formed glyph may fill the output buffer at this size, so a full buffer
        // counts as success. Any other code is compared as it is.
        EXPECT_EQ(r.code == EXPAND_OK || r.code == EXPAND_ERR_FULL ? EXPAND_OK : r.code, c.code) << c.name;
        // The step range is checked for complete output only, since a failed run may stop between
        // a command and its operand.
        if (r.code == EXPAND_OK) {
            EXPECT_TRUE(Replay(r.words).stepsInRange) << c.name;
        }
    }
}

TEST(ExpandStitch, OutputBeyondTheBufferIsReportedFull) {
    Lettering l;
    for (int i = 0; i < 80; ++i) {
        l.Add(Letter().Wide().Move(0, 0).Line(30000, 0).Line(0, 0).Line(30000, 0).End(), 0, 1000);
    }
    const auto r = Generate(l);
    EXPECT_EQ(r.code, EXPAND_ERR_FULL);
}

} // namespace
