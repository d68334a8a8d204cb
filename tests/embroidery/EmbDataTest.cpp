/*
 * Checks stitch streams held by CEmbData: validation, extents, jump encoding, centring, copying
 * and node transforms. Most tests chain calls on a Words builder to write a stream, and MakeDesign
 * turns it into a design that has already been validated once, so m_stitchState, m_layers and
 * m_extents can be read at once. After a later change of angle, scale or mirror the tests call
 * RecalcExtents before they read m_extents. NeedlePoints turns a stream back into coordinates,
 * which lets the jump and centring tests compare where the needle lands instead of raw words. The
 * randomised tests use fixed seeds, so a failing trial can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/DesignBuilder.h"

using testutil::MakeDesign;
using testutil::NeedlePoints;
using testutil::Point;
using testutil::Words;

namespace {

// The first call passes a null buffer and yields just the number of words needed; the second fills
// a buffer of that size. Both passes must report the same count, otherwise the second would write
// past the vector or leave words unset.
std::vector<std::uint16_t> Encode(int dx, int dy) {
    std::vector<std::uint16_t> out(static_cast<std::size_t>(CEmbData::EncodeMove(nullptr, dx, dy)));
    int written = CEmbData::EncodeMove(out.data(), dx, dy);
    EXPECT_EQ(written, static_cast<int>(out.size()));
    return out;
}

}  // namespace

// ---- Validation ----

TEST(ValidateStitches, OnlyEndWordWithOneLayerIsValidWithoutMove) {
    // The end word alone is a complete stream for one layer. State 2 stands for a valid stream
    // that does not open with a move, and with no needle point the extents stay zero.
    auto d = MakeDesign(Words().End());
    EXPECT_EQ(d->m_stitchState, 2);
    EXPECT_EQ(d->m_extents, (EmbExtents{0, 0, 0, 0}));
}

// State 1 stands for a valid stream whose first word is a move. Both forms of the move command
// count, so each gets its own design here.
TEST(ValidateStitches, LeadingMoveGivesStateOne) {
    auto d = MakeDesign(Words().Mv(10, 0).St(0, 0).St(5, 5).End());
    EXPECT_EQ(d->m_stitchState, 1);
    auto alt = MakeDesign(Words().MvAlt(10, 0).St(0, 0).End());
    EXPECT_EQ(alt->m_stitchState, 1);
}

TEST(ValidateStitches, InvalidStreamsGiveTheirErrors) {
    struct Case {
        const char* name;
        Words words;
        int layers;
        int expected;
    };
    // The colour changes must number one less than the layers: one layer with one change fails,
    // and so do two layers with none. A command that needs an operand but stands last reports the
    // missing end word. The last two cases have nothing to check, so they carry no error, yet they
    // still do not count as valid.
    const Case cases[] = {
        {"words after end", Words().St(1, 1).End().St(1, 1), 1, STITCH_ERR_END_NOT_LAST},
        {"no end word", Words().St(1, 1).St(2, 2), 1, STITCH_ERR_NO_END},
        {"one colour change too few", Words().St(1, 1).End(), 2, STITCH_ERR_LAYERS},
        {"one colour change too many", Words().St(1, 1).Col().St(1, 1).End(), 1, STITCH_ERR_LAYERS},
        {"escaped operand after stitch", Words().St(1, 1).Cmd(STITCH_CMD_MOVE).Put(0x1080).End(), 1,
         STITCH_ERR_ESCAPED_OPERAND},
        {"move as last word", Words().St(1, 1).Cmd(STITCH_CMD_MOVE), 1, STITCH_ERR_NO_END},
        {"colour change as last word", Words().St(1, 1).Cmd(STITCH_CMD_COLOR), 2, STITCH_ERR_NO_END},
        {"further move as last word", Words().Mv(1, 1).Cmd(STITCH_CMD_MOVE), 1, STITCH_ERR_NO_END},
        {"no layers", Words().St(1, 1).End(), 0, STITCH_ERR_NONE},
        {"no words", Words(), 1, STITCH_ERR_NONE},
    };
    for (const auto& c : cases) {
        auto d = MakeDesign(c.words, c.layers);
        EXPECT_EQ(d->m_stitchState, c.expected) << c.name;
        EXPECT_FALSE(d->HasValidStitches()) << c.name;
    }
}

// A command code without a meaning is passed over like a mark: it takes no operand, moves
// nothing and does not end a run, wherever it stands.
TEST(ValidateStitches, CodesWithoutAMeaningAreSkipped) {
    struct Case {
        const char* name;
        Words words;
        int layers;
        int state;
        EmbExtents extents;
    };
    // Extents are written left, up, right, down, with y growing upward. In the last case the x
    // steps are 2 for the stitch, 1 for the colour change's operand and 1 for the final stitch, so
    // right is 4 and the skipped code adds nothing.
    const Case cases[] = {
        {"between stitches", Words().St(1, 1).Cmd(0x07).St(1, 1).End(), 1, 2, {0, 2, 2, 0}},
        {"inside a run", Words().Mv(1, 1).Cmd(0x22).St(1, 1).End(), 1, 1, {0, 2, 2, 0}},
        {"first word", Words().Cmd(0xFF).St(3, 0).End(), 1, 2, {0, 0, 3, 0}},
        {"before the end", Words().St(0, 4).Cmd(0x11).End(), 1, 2, {0, 4, 0, 0}},
        {"after a colour change", Words().St(2, 0).Col(1, 0).Cmd(0x05).St(1, 0).End(), 2, 2, {0, 0, 4, 0}},
    };
    for (const auto& c : cases) {
        auto d = MakeDesign(c.words, c.layers);
        EXPECT_EQ(d->m_stitchState, c.state) << c.name;
        EXPECT_EQ(d->m_layerCount, c.layers) << c.name;
        EXPECT_EQ(d->m_extents, c.extents) << c.name;
        EXPECT_EQ(d->m_stitches, c.words.Get()) << c.name;  // the code stays in the words
    }
}

// A layer after the first starts at the index of its colour change word, and its start point is
// the needle position before that word's operand is applied. Marks and their zero stitches take up
// indices without moving the needle.
TEST(ValidateStitches, FillsLayerStartsAndKeepsMarksAsSkipped) {
    auto d = MakeDesign(Words().Mv(10, 0).St(0, 0).St(5, 0).Mark().St(0, 0).Col(3, 4).St(1, 1).Col().St(2, 2).End(), 3);
    ASSERT_EQ(d->m_stitchState, 1);
    ASSERT_EQ(d->m_layerCount, 3);
    EXPECT_EQ(d->m_layers[0].m_firstStitch, 0);
    // Words 0 to 5 are the move with its operand, two stitches, the mark and its zero stitch, so
    // the first colour change is word 6. The needle is then at 10 + 0 + 5 = 15. The operand (3, 4)
    // and the stitch (1, 1) bring it to (19, 5), where the second change stands at word 9.
    EXPECT_EQ(d->m_layers[1].m_firstStitch, 6);
    EXPECT_EQ(d->m_layers[1].m_startX, 15);
    EXPECT_EQ(d->m_layers[1].m_startY, 0);
    EXPECT_EQ(d->m_layers[2].m_firstStitch, 9);
    EXPECT_EQ(d->m_layers[2].m_startX, 19);
    EXPECT_EQ(d->m_layers[2].m_startY, 5);
}

// The stream has the right number of colour changes for four layers, but two of those layers hold
// no stitch. Dropping them must leave the needle path alone, so the change word turns into a move
// and its operand stays.
TEST(ValidateStitches, EmptyLayerIsDroppedAndItsColourChangeBecomesAMove) {
    // Layer 2 opens and is followed directly by another colour change; layer 4 by the end.
    Words words;
    // Word indices: 0 stitch, 1-2 first change, 3-4 second change, 5 stitch, 6-7 third change, 8
    // end. The changes at 1 and 6 open empty layers and become moves. The one at 3 survives and
    // starts its layer at x = 1 + 5 = 6.
    words.St(1, 0).Col(5, 0).Col(0, 7).St(1, 1).Col(2, 2).End();
    auto d = MakeDesign(words, 4);
    ASSERT_EQ(d->m_stitchState, 2);
    EXPECT_EQ(d->m_layerCount, 2);
    ASSERT_EQ(d->m_layers.size(), 2u);
    EXPECT_EQ(d->m_layers[0].m_colorIndex, 1);
    EXPECT_EQ(d->m_layers[1].m_colorIndex, 3);  // the third layer moved down, fields kept
    EXPECT_EQ(d->m_layers[1].m_firstStitch, 3);
    EXPECT_EQ(d->m_layers[1].m_startX, 6);
    EXPECT_EQ(d->m_stitches[1], MakeCommandWord(STITCH_CMD_MOVE));
    EXPECT_EQ(d->m_stitches[2], MakeStitchWord(5, 0));
    EXPECT_EQ(d->m_stitches[6], MakeCommandWord(STITCH_CMD_MOVE));
    EXPECT_EQ(d->m_stitches[7], MakeStitchWord(2, 2));
    // Validating again keeps the result.
    EXPECT_TRUE(d->ValidateStitches());
    EXPECT_EQ(d->m_layerCount, 2);
}

// Validation has to prove the whole stream before it edits anything. If it rewrote words while
// walking, a late error would leave layers and colour changes out of step.
TEST(ValidateStitches, FailureLeavesWordsAndLayersAsTheyWere) {
    // The empty layer would be dropped, but the stream fails later on: nothing changes.
    Words words;
    words.St(1, 0).Col().Col().St(1, 1).St(2, 2);
    auto d = MakeDesign(words, 3);
    EXPECT_EQ(d->m_stitchState, STITCH_ERR_NO_END);
    EXPECT_EQ(d->m_layerCount, 3);
    EXPECT_EQ(d->m_layers.size(), 3u);
    EXPECT_EQ(d->m_stitches, words.Get());
    EXPECT_EQ(d->m_layers[2].m_colorIndex, 3);
}

// The count and the array are separate fields and can disagree, as here where the count is set to
// 10 by hand. Both validation and the extents walk must refuse such a design, since trusting the
// count would read beyond the array.
TEST(ValidateStitches, CountLargerThanArrayIsRefused) {
    auto d = MakeDesign(Words().St(1, 1).End());
    d->m_stitchCount = 10;
    EXPECT_FALSE(d->ValidateStitches());
    EXPECT_EQ(d->m_stitchState, 0);
    EXPECT_EQ(d->GetLocalExtents(0, false, false, 100), (EmbExtents{}));
    EXPECT_EQ(d->m_layerCount, 1);  // nothing was checked, so nothing was dropped
    EXPECT_EQ(d->m_layers.size(), 1u);
}

// Layers read from a file before its words: a stream with nothing to check keeps them all.
TEST(ValidateStitches, LayersWithoutWordsStayAsTheyAre) {
    // Both rules are tried because dropping empty layers would otherwise treat all three as empty
    // and lose their colours. The changed m_firstStitch shows that the layer fields are not reset
    // either, while the stale state 2 does go back to 0.
    for (EmptyLayerRule rule : {STITCH_DROP_EMPTY_LAYERS, STITCH_KEEP_EMPTY_LAYERS}) {
        auto d = MakeDesign(Words(), 3);  // validated once already
        ASSERT_EQ(d->m_layers.size(), 3u);
        d->m_layers[1].m_firstStitch = 7;
        d->m_stitchState = 2;
        EXPECT_FALSE(d->ValidateStitches(rule));
        EXPECT_EQ(d->m_stitchState, 0);
        ASSERT_EQ(d->m_layerCount, 3);
        ASSERT_EQ(d->m_layers.size(), 3u);
        EXPECT_EQ(d->m_layers[2].m_colorIndex, 3);
        EXPECT_EQ(d->m_layers[1].m_firstStitch, 7);
    }
}

// ---- Extents ----

TEST(Extents, RotatedStitchTurnsClockwise) {
    // At 90 degrees the point (10, 0) turns to (0, -10), so the length moves from right to down.
    // The angles -270 and -630 both equal 90 modulo 360 and must give the same box. The second
    // flag reverses x, which moves the 10 from right to left.
    auto d = MakeDesign(Words().St(10, 0).End());
    EXPECT_EQ(d->GetLocalExtents(90, false, false, 100), (EmbExtents{0, 0, 0, 10}));
    EXPECT_EQ(d->GetLocalExtents(90, false, false, 150), (EmbExtents{0, 0, 0, 15}));
    EXPECT_EQ(d->GetLocalExtents(0, false, false, 100), (EmbExtents{0, 0, 10, 0}));
    EXPECT_EQ(d->GetLocalExtents(0, false, true, 100), (EmbExtents{10, 0, 0, 0}));
    EXPECT_EQ(d->GetLocalExtents(-270, false, false, 100), (EmbExtents{0, 0, 0, 10}));
    EXPECT_EQ(d->GetLocalExtents(-630, false, false, 100), (EmbExtents{0, 0, 0, 10}));
}

TEST(Extents, RoundOutward) {
    // Each side is rounded away from the origin, so the whole-unit box still contains the needle
    // point after a rotation that gives fractions.
    auto d = MakeDesign(Words().St(10, 3).End());
    // At 45 degrees: x = 10 * 0.7071 + 3 * 0.7071 = 9.19 -> 10; y = 3 * 0.7071 - 10 * 0.7071 = -4.9 -> -5
    EXPECT_EQ(d->GetLocalExtents(45, false, false, 100), (EmbExtents{0, 0, 10, 5}));
}

// Moves alone do not widen the box; the stitch that ends the run does. In the first design 119 +
// 50 + 20 = 189 is reached by a stitch, while the same moves followed by the end word leave all
// four sides at zero.
TEST(Extents, SplitRunWidensOnlyWhenEndedByStitch) {
    auto stitched = MakeDesign(Words().Mv(119, 0).Mv(50, 0).St(20, 0).End());
    EXPECT_EQ(stitched->m_extents, (EmbExtents{0, 0, 189, 0}));
    auto ended = MakeDesign(Words().Mv(119, 0).Mv(50, 0).End());
    EXPECT_EQ(ended->m_extents, (EmbExtents{0, 0, 0, 0}));
    auto plainJump = MakeDesign(Words().Mv(118, 0).St(0, 0).St(0, 5).End());
    EXPECT_EQ(plainJump->m_extents, (EmbExtents{0, 5, 118, 0}));
    // A jump's landing stitch is a needle point; a jump closed by the end word is not.
    auto landing = MakeDesign(Words().Mv(100, 0).St(0, 0).St(-50, 0).Mv(0, 90).End());
    EXPECT_EQ(landing->m_extents, (EmbExtents{0, 0, 100, 0}));
    // A colour change's operand moves the needle like a jump, and the zero stitch after it makes
    // the landing a needle point: x = 1 + 30 = 31 and y = -20, so down is 20.
    auto colour = MakeDesign(Words().St(1, 0).Col(30, -20).St(0, 0).End(), 2);
    EXPECT_EQ(colour->m_extents, (EmbExtents{0, 0, 31, 20}));
}

TEST(Extents, ScaleAppliesExceptToLettering) {
    // A lettering node's stitches are generated at size: its extents ignore the scale.
    class LetteringLike : public CEmbData {
    public:
        // Answering true here is what makes the extents ignore the scale. The angle still applies:
        // the stitch of 100 turned by 180 degrees gives left 100, not 200.
        bool IsCompData() const override { return true; }
    };
    auto d = MakeDesign(Words().St(100, 0).End());
    d->SetScale(200);
    d->RecalcExtents();
    EXPECT_EQ(d->m_extents.right, 200);
    LetteringLike letters;
    letters.AllocLayers(1);
    letters.SetStitches(Words().St(100, 0).End().Get());
    ASSERT_TRUE(letters.ValidateStitches());
    letters.SetScale(200);
    letters.SetAngle(180);
    letters.RecalcExtents();
    EXPECT_EQ(letters.m_extents, (EmbExtents{100, 0, 0, 0}));
}

TEST(Extents, LongStreamDoesNotOverflow) {
    // 200000 stitches of 127 to the right: 25.4 million units, far beyond the 32-bit
    // accumulator's range in 1/100000 units.
    Words words;
    for (int i = 0; i < 200000; ++i) {
        words.St(127, 0);
    }
    words.End();
    auto d = MakeDesign(words);
    ASSERT_EQ(d->m_stitchState, 2);
    // The result, 25,400,000, fits an int, so it is the intermediate sum that needs the wider
    // type. The half turn below runs the same length through the rotation and must give the same
    // figure on the left.
    EXPECT_EQ(d->m_extents.right, 127 * 200000);
    EXPECT_EQ(d->GetLocalExtents(180, false, false, 100).left, 127 * 200000);
}

// The position is rounded to whole units before the extents are added, with halves going away from
// zero: 100.5 becomes 101 and -50.5 becomes -51. The needle points are (-10, 0) and (20, 20),
// hence left 10, up 20, right 20 and down 0.
TEST(Extents, ExtentRectPlacesExtentsAtRoundedPosition) {
    auto d = MakeDesign(Words().Mv(-10, 0).St(0, 0).St(30, 20).End());
    d->SetPosition(100.5, -50.5);
    EmbRect r = d->GetExtentRect(0, false, false, 100);
    EXPECT_EQ(r, (EmbRect{101 - 10, -51 + 20, 101 + 20, -51 - 0}));
}

TEST(Extents, FourQuarterTurnsAndTwoMirrorsRestoreExtents) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> step(-127, 127);
    for (int trial = 0; trial < 50; ++trial) {
        Words words;
        words.Mv(step(rng), step(rng)).St(0, 0);
        for (int i = 0; i < 40; ++i) {
            words.St(step(rng), step(rng));
        }
        words.End();
        auto d = MakeDesign(words);
        // Starting angles run from 0 to 343 in steps of 7, so most trials begin off the axes,
        // where rounding matters. Equality is exact because four quarter turns bring back the same
        // whole-degree angle, and a second flip on the same axis undoes the first, including its
        // change of angle.
        d->SetAngle(trial * 7);
        d->RecalcExtents();
        const EmbExtents before = d->m_extents;
        for (int i = 0; i < 4; ++i) {
            d->Rotate(90);
            d->RecalcExtents();
        }
        EXPECT_EQ(d->m_extents, before);
        d->FlipHorizontal();
        d->RecalcExtents();
        d->FlipHorizontal();
        d->RecalcExtents();
        d->FlipVertical();
        d->RecalcExtents();
        d->FlipVertical();
        d->RecalcExtents();
        EXPECT_EQ(d->m_extents, before);
    }
}

// ---- EncodeMove ----

TEST(EncodeMove, WorkedExamples) {
    using P = std::pair<int, int>;
    const std::uint16_t move = MakeCommandWord(STITCH_CMD_MOVE);
    auto w = Encode(300, -10);
    ASSERT_EQ(w.size(), 9u);
    EXPECT_EQ(w[0], move);
    // Operands sit at the odd indices and the closing stitch is last. The x steps 127 + 127 + 46
    // make 300 and the y steps -3 - 3 - 3 - 1 make -10. Four moves of two words plus the zero
    // stitch give the 9 words.
    EXPECT_EQ((std::vector<P>{testutil::Decode({w[1], w[3], w[5], w[7], w[8]})}),
              (std::vector<P>{{127, -3}, {127, -3}, {46, -3}, {0, -1}, {0, 0}}));
    // A first step of 119 would read as the mark of a split run, so the encoder goes 118 and sends
    // the remaining unit in a second move. Even a jump of (0, 0) keeps one move and the closing
    // zero stitch, so its landing is still a needle point.
    auto w119 = Encode(0, 119);
    ASSERT_EQ(w119.size(), 5u);
    EXPECT_EQ((testutil::Decode({w119[1], w119[3], w119[4]})), (std::vector<P>{{0, 118}, {0, 1}, {0, 0}}));
    auto w0 = Encode(0, 0);
    EXPECT_EQ(w0, (std::vector<std::uint16_t>{move, 0, 0}));
}

TEST(EncodeMove, EveryJumpLandsOnItsTargetWithSafeWords) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> small(-300, 300);
    std::uniform_int_distribution<int> large(-40000, 40000);
    for (int trial = 0; trial < 3000; ++trial) {
        // Mixing the two ranges gives long and short jumps on either axis, including steep ones
        // where one axis needs many more words than the other.
        const int dx = trial % 2 ? small(rng) : large(rng);
        const int dy = trial % 3 ? small(rng) : large(rng);
        auto w = Encode(dx, dy);
        ASSERT_GE(w.size(), 3u);
        ASSERT_EQ(w.back(), 0);
        Words words;
        for (auto x : w) {
            words.Put(x);
        }
        auto d = MakeDesign(words.End());
        ASSERT_EQ(d->m_stitchState, 1) << dx << "," << dy;
        // One needle point is expected however many moves the jump was split into, because the
        // intermediate stops are not stitches.
        EXPECT_EQ(NeedlePoints(*d), (std::vector<Point>{{dx, dy}})) << dx << "," << dy;
        // No first operand carries the split mark, and every operand is a plain step.
        EXPECT_FALSE(IsSplitOperand(w[1])) << dx << "," << dy;
        // Operands stand at 1, 3, 5 and so on, each right after its move command. The bound i + 1
        // < size leaves out the closing stitch, which has no command before it.
        for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
            EXPECT_EQ(w[i - 1], MakeCommandWord(STITCH_CMD_MOVE));
            EXPECT_FALSE(IsCommandWord(w[i]));
        }
    }
}

// ---- Centring ----

TEST(CenterOnOrigin, WorkedExample) {
    // Needle points span x 10..30, y -20..0.
    auto d = MakeDesign(Words().Mv(10, 0).St(0, 0).St(20, -20).St(0, 20).End());
    d->SetPosition(1000, 2000);
    const auto before = NeedlePoints(*d);
    ASSERT_TRUE(d->CenterOnOrigin());
    EXPECT_DOUBLE_EQ(d->m_posX, 1020);
    EXPECT_DOUBLE_EQ(d->m_posY, 1990);
    auto after = NeedlePoints(*d);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x + 20, before[i].x);
        EXPECT_EQ(after[i].y - 10, before[i].y);
    }
    EXPECT_EQ(d->m_extents, (EmbExtents{10, 10, 10, 10}));
}

// The stream has no end word, so it never became valid. The call must fail before it touches the
// position.
TEST(CenterOnOrigin, RefusesInvalidDesign) {
    auto d = MakeDesign(Words().St(1, 1));
    EXPECT_FALSE(d->CenterOnOrigin());
    EXPECT_DOUBLE_EQ(d->m_posX, 0);
}

TEST(CenterOnOrigin, KeepsEveryAbsoluteNeedlePoint) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> step(-127, 127);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int trial = 0; trial < 200; ++trial) {
        Words words;
        words.Mv(step(rng), step(rng)).Mv(step(rng), step(rng)).St(step(rng), step(rng));
        int layers = 1;
        for (int i = 0; i < 60; ++i) {
            int k = kind(rng);
            if (k == 0) {
                words.Mv(step(rng), step(rng));
            } else if (k == 1) {
                words.Col(step(rng) / 2, step(rng) / 2);
                ++layers;
            }
            // A stitch follows each colour change, so no layer is empty and validation drops none.
            // That is what allows the layer count to be compared with the number of changes made.
            words.St(step(rng), step(rng));
        }
        words.End();
        auto d = MakeDesign(words, layers);
        ASSERT_EQ(d->m_stitchState, 1);
        d->SetPosition(trial * 3, -trial);
        // Adding the position to each local point gives coordinates that centring must not alter.
        // The cast drops any fraction, but the positions set here are whole numbers.
        auto absolute = [](const CEmbData& n) {
            auto pts = NeedlePoints(n);
            for (auto& p : pts) {
                p.x += static_cast<long long>(n.m_posX);
                p.y += static_cast<long long>(n.m_posY);
            }
            return pts;
        };
        const auto before = absolute(*d);
        ASSERT_TRUE(d->CenterOnOrigin());
        EXPECT_EQ(absolute(*d), before);
        EXPECT_EQ(d->m_layerCount, layers);
        // The box is centred: the extents differ by at most one unit.
        EXPECT_LE(std::abs(d->m_extents.left - d->m_extents.right), 1);
        EXPECT_LE(std::abs(d->m_extents.up - d->m_extents.down), 1);
    }
}

TEST(CenterOnOrigin, DesignStartingWithStitchKeepsItsPoints) {
    // With no leading move to absorb the shift, centring has to put a jump in front. The points
    // (0, 0), (10, 10) and (30, 10) less the centre (15, 5) give the three expected below, one
    // more than the two stitches of the original.
    auto d = MakeDesign(Words().St(10, 10).St(20, 0).End());
    ASSERT_TRUE(d->CenterOnOrigin());
    // The origin counts in the box: x 0..30, y 0..10.
    EXPECT_DOUBLE_EQ(d->m_posX, 15);
    EXPECT_DOUBLE_EQ(d->m_posY, 5);
    auto pts = NeedlePoints(*d);
    // The jump to the old origin ends with a zero stitch there, then the old points follow.
    EXPECT_EQ(pts, (std::vector<Point>{{-15, -5}, {-5, 5}, {15, 5}}));
}

// ---- Copying ----

TEST(CopyFrom, CopiesEverythingIncludingTheAttribute) {
    auto src = MakeDesign(Words().Mv(5, 5).St(0, 0).Col(1, 1).St(2, 2).End(), 2);
    src->SetPosition(12.5, -3.0);
    src->SetAngle(30);
    // Switching on a mirror also negates the angle, so 30 becomes 330 here. That is why the copy's
    // angle is compared with the source's and not with 30.
    src->SetMirror(true, false);
    src->SetScale(120);
    src->m_layers[1].m_isCustom = true;
    src->m_layers[1].m_customColor.m_red = 200;
    src->m_layers[1].m_threadType = 17;
    const std::uint8_t settings[] = {1, 2, 3};
    const std::uint8_t stx[] = {9, 8};
    src->SetSettings(settings, 3);
    src->SetStxBytes(stx, 2);
    src->m_attribute = OrdConvertedAttribute;
    src->m_selected = true;
    src->RecalcExtents();

    CEmbData copy;
    ASSERT_TRUE(copy.CopyFrom(*src));
    EXPECT_EQ(copy.m_posX, 12.5);
    EXPECT_EQ(copy.m_angle, src->m_angle);
    EXPECT_EQ(copy.m_mirrorH, 1);
    EXPECT_EQ(copy.m_scalePercent, 120);
    EXPECT_EQ(copy.m_stitches, src->m_stitches);
    EXPECT_EQ(copy.m_layerCount, 2);
    EXPECT_TRUE(copy.m_layers[1].m_isCustom);
    EXPECT_EQ(copy.m_layers[1].m_customColor.m_red, 200);
    EXPECT_EQ(copy.m_layers[1].m_threadType, 17);
    EXPECT_EQ(copy.m_settings, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(copy.m_settingsSize, 3);
    EXPECT_EQ(copy.m_stxBytes, (std::vector<std::uint8_t>{9, 8}));
    EXPECT_EQ(copy.m_stxSize, 2);
    EXPECT_EQ(copy.m_attribute, OrdConvertedAttribute);
    EXPECT_EQ(copy.m_stitchState, 1);
    // The selection is the one field set above that does not travel: a copy starts out unselected.
    EXPECT_FALSE(copy.m_selected);
    EXPECT_EQ(copy.m_extents, src->m_extents);

    auto clone = src->Clone();
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->AsData(), nullptr);
    EXPECT_EQ(clone->AsData()->m_attribute, OrdConvertedAttribute);
    EXPECT_EQ(clone->AsData()->m_stitches, src->m_stitches);
}

// Copying onto itself must succeed without losing the words, so the target cannot be emptied
// before the source is read. A source without layers or without words is refused, and Clone then
// returns null.
TEST(CopyFrom, OntoItselfAndFailures) {
    auto d = MakeDesign(Words().St(1, 1).End());
    EXPECT_TRUE(d->CopyFrom(*d));
    EXPECT_EQ(d->m_stitchState, 2);

    CEmbData empty;
    CEmbData target;
    EXPECT_FALSE(target.CopyFrom(empty));
    EXPECT_EQ(empty.Clone(), nullptr);

    CEmbData noWords;
    noWords.AllocLayers(1);
    EXPECT_FALSE(target.CopyFrom(noWords));

    auto src = MakeDesign(Words().St(1, 1).End());
    src->SetPosition(40, 40);
    target.Assign(*src);
    EXPECT_EQ(target.m_posX, 40);
    // Unlike CopyFrom, Assign returns nothing to test. When the source cannot be copied, the
    // target is reset, position included, so it does not go on showing its former design.
    target.Assign(noWords);
    EXPECT_EQ(target.m_posX, 0);
    EXPECT_EQ(target.m_layerCount, 0);
    EXPECT_EQ(target.m_stitchCount, 0);
}

// ---- Small operations ----

TEST(AllocLayers, RefusesZeroAndMakesDefaults) {
    CEmbData d;
    EXPECT_FALSE(d.AllocLayers(0));
    EXPECT_FALSE(d.AllocLayers(-3));
    EXPECT_EQ(d.m_layerCount, 0);
    ASSERT_TRUE(d.AllocLayers(2));
    EXPECT_EQ(d.m_layerCount, 2);
    EXPECT_EQ(d.m_layers[1].m_threadType, 13);
    EXPECT_EQ(d.m_layers[1].m_colorIndex, 0);
}

// Clear empties the stitches, state and attribute but leaves position and angle, so new stitches
// can be loaded into the same place. It also marks the node dirty.
TEST(Clear, KeepsPlacement) {
    auto d = MakeDesign(Words().St(1, 1).End());
    d->SetPosition(5, 6);
    d->SetAngle(10);
    d->m_attribute = 9;
    d->Clear();
    EXPECT_EQ(d->m_posX, 5);
    EXPECT_EQ(d->m_angle, 10);
    EXPECT_EQ(d->m_attribute, 0);
    EXPECT_EQ(d->m_stitchState, 0);
    EXPECT_TRUE(d->m_stitches.empty());
    EXPECT_TRUE(d->m_dirty);
}

TEST(HitTest, BoundsAreInclusive) {
    auto d = MakeDesign(Words().St(-10, -5).St(30, 15).End());
    d->SetPosition(100, 100);
    d->RecalcExtents();
    // The needle reaches (-10, -5) and then (20, 10). Around the position (100, 100) that makes a
    // box of x 90 to 120 and y 95 to 110, edges included. The first argument of HitTest widens it
    // on each side, so a margin of 2 takes in (88, 93).
    ASSERT_EQ(d->m_extents, (EmbExtents{10, 10, 20, 5}));
    EXPECT_TRUE(d->HitTest(0, 90, 95));
    EXPECT_TRUE(d->HitTest(0, 120, 110));
    EXPECT_FALSE(d->HitTest(0, 89, 100));
    EXPECT_FALSE(d->HitTest(0, 121, 100));
    EXPECT_FALSE(d->HitTest(0, 100, 111));
    EXPECT_FALSE(d->HitTest(0, 100, 94));
    EXPECT_TRUE(d->HitTest(2, 88, 93));
}

// Index 0 stands for any colour and is replaced by 1; an index that already names a colour is left
// alone.
TEST(NormalizeLayerColors, AnyBecomesFirstChartColour) {
    auto d = MakeDesign(Words().St(1, 1).Col().St(1, 1).End(), 2);
    d->m_layers[0].m_colorIndex = 0;
    d->m_layers[1].m_colorIndex = 7;
    d->NormalizeLayerColors();
    EXPECT_EQ(d->m_layers[0].m_colorIndex, 1);
    EXPECT_EQ(d->m_layers[1].m_colorIndex, 7);
}

TEST(StripMarks, RemovesMarksWithTheirZeroWord) {
    auto d = MakeDesign(Words().Mv(5, 0).St(0, 0).St(3, 3).Mark().St(0, 0).Mv(4, 4).St(1, 0).Mark().St(0, 0).End());
    ASSERT_EQ(d->m_stitchState, 1);
    d->StripMarks();
    // The zero stitch after the opening move stays, since only one that directly follows a mark
    // belongs to it. Removing either kind of pair moves nothing, so the needle path is unchanged.
    EXPECT_EQ(d->m_stitches, Words().Mv(5, 0).St(0, 0).St(3, 3).Mv(4, 4).St(1, 0).End().Get());
    EXPECT_EQ(d->m_stitchCount, static_cast<int>(d->m_stitches.size()));
    EXPECT_EQ(d->m_stitchState, 1);
}

TEST(SplitLayersAtMarks, OneLayerPerCharacter) {
    // Three characters with a mark and its zero word between each two, as the lettering
    // generator writes them.
    Words words;
    words.Mv(5, 0).St(0, 0).St(3, 3).Mark().St(0, 0);
    words.Mv(4, 4).St(0, 0).St(1, 0).Mark().St(0, 0);
    words.Mv(4, 4).St(0, 0).St(1, 0).End();
    auto d = MakeDesign(words);
    ASSERT_EQ(d->m_stitchState, 1);
    d->m_layers[0].m_colorIndex = 12;
    d->SplitLayersAtMarks();
    EXPECT_EQ(d->m_stitchState, 1);
    ASSERT_EQ(d->m_layerCount, 3);
    for (const auto& layer : d->Layers()) {
        EXPECT_EQ(layer.m_colorIndex, 12);
    }
    // Each new layer starts at the index where its mark stood: words 0 to 3 are the first
    // character and 4 is its mark, words 6 to 9 the second and 10 its mark. The new layers take
    // over the colour of the layer they were split from.
    EXPECT_EQ(d->m_layers[1].m_firstStitch, 4);
    EXPECT_EQ(d->m_layers[2].m_firstStitch, 10);
}

// ---- Node transforms ----

TEST(NodeTransforms, AnglesNormaliseWithTrueModulo) {
    // In C++ the remainder of a negative number is negative, so -90 % 360 alone would give -90.
    // Angles must land in 0 to 359: -450 + 720 = 270 and -1000 + 1080 = 80. A call that leaves the
    // angle as it is, such as 440 when it is already 80, must not mark the node dirty.
    CEmbData d;
    d.SetAngle(-90);
    EXPECT_EQ(d.m_angle, 270);
    d.SetAngle(0);
    d.Rotate(450);
    EXPECT_EQ(d.m_angle, 90);
    d.SetAngle(30);
    d.FlipVertical();
    EXPECT_EQ(d.m_angle, 330);
    EXPECT_EQ(d.m_mirrorV, 1);
    d.SetAngle(0);
    d.Rotate(-450);
    EXPECT_EQ(d.m_angle, 270);
    d.SetAngle(-1000);
    EXPECT_EQ(d.m_angle, 80);
    d.m_dirty = false;
    d.Rotate(0);
    EXPECT_FALSE(d.m_dirty);
    d.SetAngle(440);
    EXPECT_EQ(d.m_angle, 80);
    EXPECT_FALSE(d.m_dirty);
}

// Arguments are the wanted state, not a toggle. The first call flips once and turns 40 into 320;
// the second finds the mirror already set and must leave the angle alone.
TEST(NodeTransforms, SetMirrorFlipsOnlyWhatDiffers) {
    CEmbData d;
    d.SetAngle(40);
    d.SetMirror(true, false);
    EXPECT_EQ(d.m_mirrorH, 1);
    EXPECT_EQ(d.m_mirrorV, 0);
    EXPECT_EQ(d.m_angle, 320);
    d.SetMirror(true, false);
    EXPECT_EQ(d.m_angle, 320);
}

TEST(NodeTransforms, ScaleAndPosition) {
    CEmbData d;
    d.m_dirty = false;
    // Moving the node does not mark it dirty, and neither does a scale change of zero. A real
    // change of scale does, here from the default 100 to 80.
    d.SetPosition(3, 4);
    EXPECT_FALSE(d.m_dirty);
    d.Move(1.5, -0.5);
    EXPECT_DOUBLE_EQ(d.m_posX, 4.5);
    EXPECT_DOUBLE_EQ(d.m_posY, 3.5);
    d.AddScale(0);
    EXPECT_FALSE(d.m_dirty);
    d.AddScale(-20);
    EXPECT_EQ(d.m_scalePercent, 80);
    EXPECT_TRUE(d.m_dirty);
    int c = 5, s = 5;
    // A plain design has no curvature or spacing, so the call returns false and still sets both
    // outputs to 0, overwriting the 5s.
    EXPECT_FALSE(d.GetCurvatureAndSpacing(c, s));
    EXPECT_EQ(c, 0);
    EXPECT_EQ(s, 0);
    EXPECT_FALSE(d.ChangeCurvature(1));
    EXPECT_EQ(d.AsGroup(), nullptr);
    EXPECT_EQ(d.AsCompData(), nullptr);
    EXPECT_FALSE(d.IsCompData());
}
