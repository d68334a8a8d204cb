/*
 * Checks how CEmbConvert flattens embroidery nodes into one design whose stitch words already
 * contain every transform. The step encoders are tested directly on a fresh converter by reading
 * m_outStitches. For Convert, designs are built from Words, passed as raw pointers, and the result
 * is compared word by word or as absolute needle points. The random test works out its expected
 * points independently in PlacedPoints. A design contributes only if its m_stitchState is above 0,
 * and its owner must keep it alive until Convert returns.
 */
#include <gtest/gtest.h>

#include <random>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/DesignBuilder.h"

using testutil::MakeDesign;
using testutil::NeedlePoints;
using testutil::Point;
using testutil::Words;

namespace {

// A lettering node for the flattener: only its "generated at size" answer matters here.
class LetteringLike : public CEmbData {
public:
    bool IsCompData() const override { return true; }
};

}  // namespace

// One stitch is enough while both axes stay within 127. A longer one opens with a jump of 119 on
// its longer axis, and the rest is shared out: 300 leaves 181, written as a jump of 91 and a
// stitch of 90. On the tie (200, 200) the 119 goes to y.
TEST(EmbConvert, AppendStitchSplitsLongStitches) {
    struct Case {
        int dx, dy;
        Words expected;
    };
    const Case cases[] = {
        {300, 0, Words().Mv(119, 0).Mv(91, 0).St(90, 0)},
        {128, 0, Words().Mv(119, 0).St(9, 0)},
        {200, 200, Words().Mv(100, 119).St(100, 81)},
        {-300, 50, Words().Mv(-119, 17).Mv(-91, 17).St(-90, 16)},
        {127, -127, Words().St(127, -127)},
        {0, 0, Words().St(0, 0)},
    };
    for (const auto& c : cases) {
        CEmbConvert conv;
        conv.AppendStitch(c.dx, c.dy);
        EXPECT_EQ(conv.m_outStitches, c.expected.Get()) << c.dx << "," << c.dy;
    }
}

// With endsWithStitch the final step is a stitch, and parts is the least number of jumps before
// it: (0, -110) would fit one step, but 2 parts and the stitch give -36, -37, -37. A jump must not
// open with 119, which announces a split stitch. So 119 becomes 59 and 60, and 357, three times
// 119, becomes 118, 119, 120.
TEST(EmbConvert, AppendMoveSplitsJumps) {
    struct Case {
        int dx, dy, parts;
        bool endsWithStitch;
        Words expected;
    };
    const Case cases[] = {
        {300, 0, 1, true, Words().Mv(100, 0).Mv(100, 0).St(100, 0)},
        {357, 0, 1, false, Words().Mv(118, 0).Mv(119, 0).Mv(120, 0)},
        {119, 0, 1, false, Words().Mv(59, 0).Mv(60, 0)},
        {0, 0, 1, true, Words().Mv(0, 0).St(0, 0)},
        {50, -20, 1, false, Words().Mv(50, -20)},
        {0, -110, 2, true, Words().Mv(0, -36).Mv(0, -37).St(0, -37)},
    };
    for (const auto& c : cases) {
        CEmbConvert conv;
        conv.AppendMove(c.dx, c.dy, c.parts, c.endsWithStitch);
        EXPECT_EQ(conv.m_outStitches, c.expected.Get()) << c.dx << "," << c.dy;
    }
}

// At 127 units a step, 40000 units need at least 315 steps.
TEST(EmbConvert, AppendMoveNeverOverflowsAStepBeyond250Parts) {
    CEmbConvert conv;
    conv.AppendMove(40000, -3, 1, false);
    long long sum = 0;
    for (std::size_t i = 0; i < conv.m_outStitches.size(); i += 2) {
        ASSERT_EQ(conv.m_outStitches[i], MakeCommandWord(STITCH_CMD_MOVE));
        const int dx = StitchDx(conv.m_outStitches[i + 1]);
        // A dx that wrapped past 127 would turn negative here or spoil the sum.
        EXPECT_GE(dx, 0);
        sum += dx;
    }
    EXPECT_EQ(sum, 40000);
}

// The count follows CEmbData::EncodeMove and can differ from what AppendMove writes: (119, 0)
// counts as 3 here, while AppendMove makes two jumps of it. A zero move still takes one step.
TEST(EmbConvert, CountMoveSteps) {
    EXPECT_EQ(CEmbConvert::CountMoveSteps(0, 0), 1);
    EXPECT_EQ(CEmbConvert::CountMoveSteps(127, 0), 1);
    EXPECT_EQ(CEmbConvert::CountMoveSteps(254, 0), 2);
    EXPECT_EQ(CEmbConvert::CountMoveSteps(300, 0), 3);
    EXPECT_EQ(CEmbConvert::CountMoveSteps(119, 0), 3);
    EXPECT_EQ(CEmbConvert::CountMoveSteps(128, 5), 3);
    EXPECT_EQ(CEmbConvert::CountMoveSteps(-128, -5), 3);
    // Agrees with the jump encoder on its word count.
    for (int dx = -400; dx <= 400; dx += 7) {
        for (int dy : {0, 3, -60, 126, 127, 200}) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            // EncodeMove returns a number of words. One word less, halved, gives the steps of two
            // words each: for (300, 0), 7 words make 3 steps.
            EXPECT_EQ(CEmbConvert::CountMoveSteps(dx, dy), (CEmbData::EncodeMove(nullptr, dx, dy) - 1) / 2)
                << dx << "," << dy;
        }
    }
}

TEST(EmbConvert, EmptyListOrInvalidDesignsGiveFalseAndAClearedDesign) {
    CEmbConvert conv;
    CEmbData out;
    // Values other than the defaults show that Convert clears the destination even when it returns
    // false.
    out.SetPosition(50, 50);
    out.SetAngle(40);
    std::vector<CEmbNode*> none;
    EXPECT_FALSE(conv.Convert(&out, none));
    EXPECT_EQ(out.m_posX, 0);
    EXPECT_EQ(out.m_angle, 0);
    EXPECT_EQ(out.m_layerCount, 0);
    EXPECT_EQ(out.m_stitchCount, 0);

    auto invalid = MakeDesign(Words().St(1, 1));  // no end word
    std::vector<CEmbNode*> one{invalid.get()};
    EXPECT_FALSE(conv.Convert(&out, one));
    EXPECT_EQ(out.m_layerCount, 0);
}

TEST(EmbConvert, EqualColoursStaySeparateLayers) {
    auto a = MakeDesign(Words().St(10, 0).End());
    auto b = MakeDesign(Words().St(0, 10).End());
    a->m_layers[0].m_colorIndex = 5;
    b->m_layers[0].m_colorIndex = 5;
    b->SetPosition(100, 0);
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{a.get(), b.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    ASSERT_EQ(out.m_layerCount, 2);
    EXPECT_EQ(out.m_layers[0].m_colorIndex, 5);
    EXPECT_EQ(out.m_layers[1].m_colorIndex, 5);
    // a: stitch (10, 0); b's first stitch is the way from (10, 0) to (100, 10) as a stitch.
    EXPECT_EQ(out.m_stitches, Words().St(10, 0).Col(0, 0).St(90, 10).End().Get());
    EXPECT_EQ(out.m_layers[1].m_firstStitch, 1);
    // The second layer starts where a left the needle, not at b's own x of 100.
    EXPECT_EQ(out.m_layers[1].m_startX, 10);
}

// A quarter turn takes (x, y) to (y, -x), so the stitch at (110, 0) lands on (0, -110). The way
// from the origin, the jump and the stitch become one run that is shared out afresh, as in the (0,
// -110) row of AppendMoveSplitsJumps.
TEST(EmbConvert, RotatedLeadingJumpMergesTheOriginJump) {
    auto d = MakeDesign(Words().Mv(100, 0).St(10, 0).End());
    d->SetAngle(90);
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{d.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    EXPECT_EQ(out.m_stitches, Words().Mv(0, -36).Mv(0, -37).St(0, -37).End().Get());
}

// The second design's first stitch ends at (305, 0), with the needle still at (0, 0). Because that
// design opens with a stitch, the way there is split as a long stitch: 119, then 186 halved into
// 93 and 93.
TEST(EmbConvert, DesignStartingWithStitchAfterAnother) {
    auto first = MakeDesign(Words().St(0, 0).End());
    auto second = MakeDesign(Words().St(5, 0).End());
    second->SetPosition(300, 0);
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{first.get(), second.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    EXPECT_EQ(out.m_stitches, Words().St(0, 0).Col(0, 0).Mv(119, 0).Mv(93, 0).St(93, 0).End().Get());
}

TEST(EmbConvert, ColourChangeWithZeroOperandKeepsItsStitch) {
    auto d = MakeDesign(Words().St(3, 0).Col(0, 0).St(4, 4).End(), 2);
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{d.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    EXPECT_EQ(out.m_stitches, Words().St(3, 0).Col(0, 0).St(4, 4).End().Get());
    EXPECT_EQ(out.m_layerCount, 2);
}

TEST(EmbConvert, LetteringIgnoresScaleButNotRotationOrMirror) {
    LetteringLike letters;
    letters.AllocLayers(1);
    letters.SetStitches(Words().St(10, 0).St(0, 20).End().Get());
    // Words set by hand must pass ValidateStitches first, or Convert would leave the design out.
    ASSERT_TRUE(letters.ValidateStitches());
    letters.SetScale(150);
    letters.SetMirror(false, true);  // x negated
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{&letters};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    EXPECT_EQ(out.m_stitches, Words().St(-10, 0).St(0, 20).End().Get());

    auto plain = MakeDesign(Words().St(10, 0).St(0, 20).End());
    plain->SetScale(150);
    std::vector<CEmbNode*> plainNodes{plain.get()};
    // The converter and output are used again, so Convert has to start from the origin with no
    // words left from the lettering run. At 150 % the steps 10 and 20 become 15 and 30.
    ASSERT_TRUE(conv.Convert(&out, plainNodes));
    EXPECT_EQ(out.m_stitches, Words().St(15, 0).St(0, 30).End().Get());
}

TEST(EmbConvert, InvalidDesignIsLeftOutWithItsLayers) {
    auto good = MakeDesign(Words().St(1, 0).End());
    auto bad = MakeDesign(Words().St(1, 0).Col().St(1, 1).End(), 3);  // too few colour changes
    ASSERT_LE(bad->m_stitchState, 0);
    CEmbConvert conv;
    CEmbData out;
    // With the bad design on both sides, neither a leading nor a trailing colour change may be
    // left behind for it.
    std::vector<CEmbNode*> nodes{bad.get(), good.get(), bad.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    EXPECT_EQ(out.m_layerCount, 1);
    EXPECT_EQ(out.m_stitches, Words().St(1, 0).End().Get());
}

TEST(EmbConvert, AttributeComesFromTheLastNodeAndGroupsFlattenChildren) {
    auto a = MakeDesign(Words().St(1, 0).End());
    a->m_attribute = OrdConvertedAttribute;
    CEmbGroup g;
    auto child = MakeDesign(Words().St(0, 2).End());
    child->SetPosition(10, 10);
    g.AddChild(child.release());
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> dataLast{&g, a.get()};
    ASSERT_TRUE(conv.Convert(&out, dataLast));
    EXPECT_EQ(out.m_attribute, OrdConvertedAttribute);
    EXPECT_EQ(out.m_layerCount, 2);
    // With the group last, the attribute falls back to ordinary although a carries another. The
    // child's stitch ends at (10, 10) + (0, 2) = (10, 12), which is (9, 12) away from the needle
    // at (1, 0).
    std::vector<CEmbNode*> groupLast{a.get(), &g};
    ASSERT_TRUE(conv.Convert(&out, groupLast));
    EXPECT_EQ(out.m_attribute, DESIGN_ATTR_ORDINARY);
    EXPECT_EQ(out.m_stitches, Words().St(1, 0).Col(0, 0).St(9, 12).End().Get());
}

TEST(EmbConvert, SplitLongStitchIsResplitFromItsTransformedLength) {
    // A long stitch of (250, 0) split with the mark, mirrored.
    auto d = MakeDesign(Words().St(0, 0).Mv(119, 0).Mv(66, 0).St(65, 0).End());
    d->SetMirror(false, true);
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{d.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    // The expected words come from AppendStitch itself, so this tests that 119 + 66 + 65 is joined
    // to 250 before it is split again, not the sizes of the parts.
    CEmbConvert expected;
    expected.AppendStitch(0, 0);
    expected.AppendStitch(-250, 0);
    EXPECT_EQ(std::vector<std::uint16_t>(out.m_stitches.begin(), out.m_stitches.end() - 1), expected.m_outStitches);
}

namespace {

// Random valid designs of jumps, long split stitches, marks and colour changes.
std::unique_ptr<CEmbData> RandomDesign(std::mt19937& rng) {
    std::uniform_int_distribution<int> step(-127, 127);
    std::uniform_int_distribution<int> kind(0, 11);
    Words words;
    // Must stay one more than the number of colour changes, or MakeDesign would yield an invalid
    // design.
    int layers = 1;
    // Starts with a jump or a stitch (a design opening with a colour change would have an
    // empty first layer, which the flattened stream drops).
    if (kind(rng) < 8) {
        words.Mv(step(rng), step(rng)).St(0, 0);
    } else {
        words.St(step(rng), step(rng));
    }
    for (int i = 0; i < 80; ++i) {
        switch (kind(rng)) {
            case 0:
                words.Mv(step(rng), step(rng)).Mv(step(rng), step(rng));
                break;
            case 1:
                words.Col(step(rng), step(rng));
                ++layers;
                break;
            case 2:
                // The 119 on x marks a split long stitch, which the stitch after the switch
                // completes.
                words.Mv(119, step(rng)).Mv(step(rng), step(rng));
                break;
            case 3:
                words.Mark();
                break;
            default:
                break;
        }
        words.St(step(rng), step(rng));
    }
    if (kind(rng) < 3) {
        words.Mv(step(rng), step(rng));  // a trailing jump without a stitch, split mark or not
    }
    words.End();
    return MakeDesign(words, layers);
}

// The needle points of a design turned by a quarter turn count and mirrored, placed at its
// integer position: exactly where the flattener must put them.
std::vector<Point> PlacedPoints(const CEmbData& d) {
    std::vector<Point> out;
    for (Point p : NeedlePoints(d)) {
        // Mirroring comes before the turn and the shift comes last. With x mirrored and 90
        // degrees, (10, 0) goes to (-10, 0) and then (0, 10); turning first would give (0, -10).
        long long x = d.m_mirrorV ? -p.x : p.x;
        long long y = d.m_mirrorH ? -p.y : p.y;
        for (int a = 0; a < d.m_angle; a += 90) {
            const long long t = x;
            x = y;
            y = -t;
        }
        out.push_back({x + static_cast<long long>(d.m_posX), y + static_cast<long long>(d.m_posY)});
    }
    return out;
}

}  // namespace

TEST(EmbConvert, KeepsEveryAbsoluteNeedlePoint) {
    // The seed repeats the run with one standard library, but the algorithm of the distributions
    // is left to the library, so another one may produce other designs.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> pos(-1500, 1500);
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_int_distribution<int> flag(0, 1);
    for (int trial = 0; trial < 60; ++trial) {
        std::vector<std::unique_ptr<CEmbData>> designs;
        std::vector<CEmbNode*> nodes;
        std::vector<Point> expected;
        int layers = 0;
        for (int k = 0; k < 4; ++k) {
            auto d = RandomDesign(rng);
            ASSERT_GT(d->m_stitchState, 0);
            d->SetPosition(pos(rng), pos(rng));
            d->SetMirror(flag(rng) != 0, flag(rng) != 0);
            d->SetAngle(90 * quarter(rng));
            auto pts = PlacedPoints(*d);
            expected.insert(expected.end(), pts.begin(), pts.end());
            layers += d->m_layerCount;
            // Moving the unique_ptr does not move the design, so this plain pointer stays valid
            // for the whole trial.
            nodes.push_back(d.get());
            designs.push_back(std::move(d));
        }
        CEmbConvert conv;
        CEmbData out;
        ASSERT_TRUE(conv.Convert(&out, nodes));
        EXPECT_EQ(out.m_layerCount, layers) << "trial " << trial;
        const auto got = NeedlePoints(out);
        // The shared length is compared first, because the first wrong point tells more than a
        // difference in size.
        for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
            ASSERT_EQ(got[i], expected[i]) << "trial " << trial << " point " << i << " got " << got[i].x << ","
                                           << got[i].y << " expected " << expected[i].x << "," << expected[i].y;
        }
        ASSERT_EQ(got.size(), expected.size()) << "trial " << trial;
        // Every step word of the output is a plain step within -127..127.
        for (std::size_t i = 0; i + 1 < out.m_stitches.size(); ++i) {
            if (IsCommandWord(out.m_stitches[i])) {
                ASSERT_NE(CommandOf(out.m_stitches[i]), STITCH_CMD_MARK);
                ++i;
                ASSERT_FALSE(IsCommandWord(out.m_stitches[i]));
            }
        }
    }
}

// The end comes before the stitch that would complete the split run. Its 129 units therefore stay
// a jump and are divided anew into 64 and 65, without the leading 119.
TEST(EmbConvert, SplitRunCutOffByTheEndStaysAJump) {
    auto d = MakeDesign(Words().St(5, 0).Mv(119, 0).Mv(10, 0).End());
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{d.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    EXPECT_EQ(out.m_stitches, Words().St(5, 0).Mv(64, 0).Mv(65, 0).End().Get());
    EXPECT_EQ(out.m_extents, d->m_extents);
}

TEST(EmbConvert, StepsAreDifferencesOfRoundedPoints) {
    // At 30 degrees each (100, 0) step turns to (86.60, -50): the points round to (87, -50)
    // and (173, -100), so the second stitch is (86, -50) and rounding never accumulates.
    auto d = MakeDesign(Words().St(100, 0).St(100, 0).End());
    d->SetAngle(30);
    d->SetPosition(0.5, -0.5);  // rounds half away from zero to (1, -1)
    CEmbConvert conv;
    CEmbData out;
    std::vector<CEmbNode*> nodes{d.get()};
    ASSERT_TRUE(conv.Convert(&out, nodes));
    // Position and point are rounded apart and then added: 87 + 1 = 88. Rounding their sum, 86.60
    // + 0.5 = 87.10, would give 87.
    EXPECT_EQ(out.m_stitches, Words().St(88, -51).St(86, -50).End().Get());
    EXPECT_EQ(conv.m_lastX, 174);
    EXPECT_EQ(conv.m_lastY, -101);
    // The turn and the shift are now in the stitches, so keeping them on the output as well would
    // apply them twice.
    EXPECT_EQ(out.m_angle, 0);
    EXPECT_EQ(out.m_posX, 0);
}
