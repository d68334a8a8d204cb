/*
 * Lays out lettering from small built glyphs and checks the stitch words, layers and measures that
 * result. The helpers make characters and a ready node, and most tests then change one property
 * and look at what was generated again. Regenerate leaves a mark between characters, which is
 * either stripped or used to split the text into layers, so the split has to come before any
 * stripping. A recurring rule is that a refused change returns false and leaves the former
 * stitches in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "embroidery/EmbCompData.h"
#include "embroidery/EmbMath.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace {

using testfont::Glyph;

CEmbCompChar Char(const Glyph& glyph, int gap = 10, int size = 100) {
    CEmbCompChar c;
    c.SetGlyph(glyph.Bytes(256));
    c.m_gap = gap;
    c.m_sizePercent = size;
    return c;
}

// A node of n satin letters, regenerated, stripped and centred as the letter window leaves it.
std::unique_ptr<CEmbCompData> Text(int n, const Glyph& glyph = testfont::SatinGlyph()) {
    auto node = std::make_unique<CEmbCompData>();
    for (int i = 0; i < n; ++i) node->InsertChar(i, Char(glyph));
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(node->Regenerate());
    node->StripMarks();
    node->CenterOnOrigin();
    return node;
}

// Counts by stepping through the words, not by searching for a value. Every command except the end
// is followed by an operand word, which must be skipped so that it is not taken for a command. In
// color, 0, move, 0, end, the words looked at are 0, 2 and 4.
int CountCommands(const CEmbData& d, std::uint8_t command) {
    int n = 0;
    const auto words = d.Words();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!IsCommandWord(words[i])) continue;
        if (CommandOf(words[i]) == command) ++n;
        if (CommandOf(words[i]) != STITCH_CMD_END) ++i;
    }
    return n;
}

// Both extents are distances from the origin, so their sum is the width wherever the text lies
// around it.
int Width(const CEmbData& d) { return d.m_extents.left + d.m_extents.right; }

TEST(EmbCompData, RegeneratesOneLayerWithMarksBetweenCharacters) {
    CEmbCompData node;
    EXPECT_TRUE(node.IsCompData());
    EXPECT_EQ(node.AsCompData(), &node);
    EXPECT_TRUE(node.Regenerate()) << "no characters: empty and true";
    EXPECT_EQ(node.m_stitchCount, 0);
    node.InsertChar(0, Char(testfont::SatinGlyph()));
    node.InsertChar(1, Char(testfont::SpaceGlyph()));
    node.InsertChar(2, Char(testfont::RunningGlyph()));
    node.m_textColorIndex = 7;
    ASSERT_TRUE(node.Regenerate());
    EXPECT_GT(node.m_stitchState, 0);
    ASSERT_EQ(node.m_layerCount, 1);
    EXPECT_EQ(node.m_layers[0].m_colorIndex, 7);
    EXPECT_FALSE(node.m_layers[0].m_isCustom);
    EXPECT_EQ(node.m_layers[0].m_threadType, 13);
    // Three characters give two marks, so the space counts as a character even though it sews
    // nothing.
    EXPECT_EQ(CountCommands(node, STITCH_CMD_MARK), 2);
    // Jumps of (0, 0) are dropped, except a first word.
    const auto words = node.Words();
    // The loop starts at 1 because a zero move is allowed as the first word, and stops one short
    // so that the operand can be read.
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i] == MakeCommandWord(STITCH_CMD_MOVE)) {
            EXPECT_NE(words[i + 1], 0) << i;
        }
    }
    node.StripMarks();
    EXPECT_EQ(CountCommands(node, STITCH_CMD_MARK), 0);
    // One layer per character.
    auto three = std::make_unique<CEmbCompData>();
    for (int i = 0; i < 3; ++i) three->InsertChar(i, Char(testfont::ArcGlyph()));
    ASSERT_TRUE(three->Regenerate());
    // The marks must still be there, so StripMarks is not called on this node.
    three->SplitLayersAtMarks();
    EXPECT_EQ(three->m_layerCount, 3);
    EXPECT_GT(three->m_stitchState, 0);
}

// The letter window colours character i by layer i, so a space keeps its (empty) layer, in
// the middle and at the end of the text, and in a copy of the node.
TEST(SplitLayersAtMarks, ASpaceKeepsItsLayer) {
    // The spaces cover a single one, two in a row and one at the end, where a layer would be lost
    // most easily.
    const Glyph glyphs[] = {testfont::SatinGlyph(), testfont::SpaceGlyph(), testfont::RunningGlyph(),
                            testfont::SpaceGlyph(), testfont::SpaceGlyph(), testfont::ArcGlyph(),
                            testfont::SpaceGlyph()};
    const bool isSpace[] = {false, true, false, true, true, false, true};
    CEmbCompData node;
    for (int i = 0; i < 7; ++i) node.InsertChar(i, Char(glyphs[i]));
    ASSERT_TRUE(node.Regenerate());
    node.SplitLayersAtMarks();
    ASSERT_GT(node.m_stitchState, 0);
    ASSERT_EQ(node.m_layerCount, 7);
    auto copy = node.Clone();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetLayerCount(), 7);
    for (int i = 0; i < 7; ++i) {
        // A layer opened by a colour change reads up to the next one: a space's holds no
        // stitch, a letter's holds its own.
        const auto words = node.Words();
        // m_firstStitch is an index into the words. For every layer but the first it points at the
        // colour command that opens the layer, so two words, command and operand, are skipped.
        // Otherwise the loop would stop at once.
        std::size_t w = static_cast<std::size_t>(node.m_layers[static_cast<std::size_t>(i)].m_firstStitch);
        w += i > 0 ? 2 : 0;
        int stitches = 0;
        for (; w < words.size() && words[w] != MakeCommandWord(STITCH_CMD_COLOR) &&
               words[w] != MakeCommandWord(STITCH_CMD_END);
             ++w) {
            // Operands are not stepped over here, so the displacement of a move counts as well. A
            // result of 0 for a space therefore means that its layer holds no moves either.
            stitches += IsCommandWord(words[w]) ? 0 : 1;
        }
        if (isSpace[i]) {
            EXPECT_EQ(stitches, 0) << i;
        } else {
            EXPECT_GT(stitches, 4) << i;
        }
        EXPECT_EQ(copy->AsData()->m_layers[static_cast<std::size_t>(i)].m_firstStitch,
                  node.m_layers[static_cast<std::size_t>(i)].m_firstStitch);
    }
}

TEST(EmbCompData, LayerColourAndThreadType) {
    CEmbCompData node;
    node.InsertChar(0, Char(testfont::SatinGlyph()));
    // An index of -1 selects the custom colour. The layer is then marked custom, and GetColorIndex
    // reports false while GetCustomColor succeeds.
    node.m_textColorIndex = -1;
    node.m_textCustomColor.m_red = 200;
    node.m_monogramKind = 3;
    ASSERT_TRUE(node.Regenerate());
    EXPECT_TRUE(node.m_layers[0].m_isCustom);
    EXPECT_EQ(node.m_layers[0].m_colorIndex, 1);
    EXPECT_EQ(node.m_layers[0].m_customColor.m_red, 200);
    EXPECT_EQ(node.m_layers[0].m_threadType, 17);
    int index = 0;
    tagColorData color;
    EXPECT_FALSE(node.GetColorIndex(&index));
    EXPECT_TRUE(node.GetCustomColor(&color));
    EXPECT_EQ(color.m_red, 200);
}

TEST(EmbCompData, GeneratorErrorsKeepThePreviousStitches) {
    auto node = Text(3);
    // The words are copied out, so the later comparison does not depend on the node's own storage.
    const std::vector<std::uint16_t> before(node->Words().begin(), node->Words().end());
    node->m_layoutType = 0;
    EXPECT_FALSE(node->Regenerate());
    EXPECT_EQ(std::vector<std::uint16_t>(node->Words().begin(), node->Words().end()), before);
    EXPECT_GT(node->m_stitchState, 0);
    // A glyph with a colour change gives more colour parts than the one layer.
    CEmbCompData colored;
    colored.InsertChar(0, Char(Glyph().Advance(50).Height(50).Move(0, 0).Line(20, 0).Color().Line(40, 0).End()));
    EXPECT_FALSE(colored.Regenerate());
    // A curvature outside -10..20 (from a damaged file) is not generated.
    auto bent = Text(3);
    // The fields are set directly because ChangeCurvature would refuse to go past 20.
    bent->m_curvature = 25;
    bent->m_layoutType = 33;
    bent->m_arcRadius = 500;
    EXPECT_FALSE(bent->Regenerate());
    // A character without its glyph.
    CEmbCompData empty;
    empty.InsertChar(0, CEmbCompChar());
    EXPECT_FALSE(empty.Regenerate());
}

TEST(EmbCompData, AtMostEightyCharacters) {
    CEmbCompData node;
    for (int i = 0; i < LETTERING_MAX_CHARS; ++i) ASSERT_TRUE(node.InsertChar(i, Char(testfont::RunningGlyph())));
    EXPECT_FALSE(node.InsertChar(0, Char(testfont::RunningGlyph())));
    EXPECT_EQ(node.m_chars.size(), 80u);
    EXPECT_TRUE(node.Regenerate());
    // Pushing straight into the vector goes around the limit in InsertChar, so that Regenerate has
    // to check the count itself.
    node.m_chars.push_back(Char(testfont::RunningGlyph()));
    EXPECT_FALSE(node.Regenerate()) << "a node of 81 characters would be stored with one it does not sew";
    // With 81 characters the last valid index is 80, so 81 is the first that throws.
    EXPECT_THROW(node.RemoveChar(81), std::invalid_argument);
    node.RemoveChar(80);
    EXPECT_EQ(node.m_chars.size(), 80u);
}

TEST(EmbCompData, CurvatureBendsTheTextIntoAnArc) {
    auto node = Text(4);
    node->SetPosition(100.0, 50.0);
    const int straightWidth = Width(*node);
    ASSERT_TRUE(node->CanChangeCurvature());
    // The argument is added to the present curvature. The three calls in this test go from 0 to 5,
    // then to -5 and back to 0, and the layout type follows the sign: 33, 37, then the straight
    // type.
    ASSERT_TRUE(node->ChangeCurvature(5));
    EXPECT_EQ(node->m_layoutType, 33);
    EXPECT_EQ(node->m_arcStartAngle, 0);
    EXPECT_TRUE(node->IsArc());
    // 180 degrees of arc: radius = length / pi, with the length of the straight stitches.
    EXPECT_NEAR(node->m_arcRadius * EMB_PI, straightWidth, 2);
    // Exactly: the length is the span in x of every point the straight text's words reach
    // after its leading jumps and first stitch, the ends of moves included, and the arc takes
    // 5 x 36 degrees.
    CEmbCompData straight;
    // The curved node cannot give the straight length any more, so a copy is set back to the
    // straight layout and generated again.
    straight.CopyFrom(*node);
    straight.m_curvature = 0;
    straight.m_layoutType = straight.m_straightType;
    straight.m_arcStartAngle = 0;
    ASSERT_TRUE(straight.Regenerate());
    const auto words = straight.Words();
    std::size_t i = 0;
    long long x = 0;
    // Moves before the first stitch only shift the starting point. The first stitch is added too,
    // and the point it reaches is where the measured span begins.
    for (; i < words.size(); ++i) {
        if (!IsCommandWord(words[i])) {
            x += StitchDx(words[i++]);
            break;
        }
        if (!IsMoveCommand(CommandOf(words[i]))) break;
        x += StitchDx(words[++i]);
    }
    long long minX = x, maxX = x;
    for (; i < words.size() && words[i] != MakeCommandWord(STITCH_CMD_END); ++i) {
        // For a command the index moves on to the operand, and the displacement is read from
        // there. A stitch word carries its own displacement.
        x += StitchDx(IsCommandWord(words[i]) ? words[++i] : words[i]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // One unit of curvature is 36 degrees, so 5 units are 180 degrees and the divisor is pi. The
    // shortened value of pi matters: EXPECT_DOUBLE_EQ allows only four units in the last place,
    // and the full value would differ by far more.
    EXPECT_DOUBLE_EQ(node->m_arcRadius, static_cast<double>(maxX - minX) / (5 * 36 * 3.141592653589 / 180));
    EXPECT_EQ(node->m_posX, 100.0);
    EXPECT_EQ(node->m_posY, 50.0);
    // Generating the arc brings the marks back, so ChangeCurvature has to strip them itself.
    EXPECT_EQ(CountCommands(*node, STITCH_CMD_MARK), 0);
    ASSERT_TRUE(node->ChangeCurvature(-10));
    EXPECT_EQ(node->m_curvature, -5);
    EXPECT_EQ(node->m_layoutType, 37);
    EXPECT_EQ(node->m_arcStartAngle, EMB_PI);
    ASSERT_TRUE(node->ChangeCurvature(5));
    EXPECT_EQ(node->m_layoutType, node->m_straightType);
    EXPECT_EQ(Width(*node), straightWidth);
}

TEST(EmbCompData, FullCircleCurvaturesAreRolledBackAndReportedFalse) {
    // Letters whose boxes reach beyond their stitches: from 10 units (360 degrees) on, the text
    // spans more than a full circle.
    for (int curvature : {10, 15, 20, -10}) {
        auto node = Text(10, testfont::SatinGlyph().Extents(10, 10));
        ASSERT_TRUE(node->ChangeCurvature(3));
        const std::vector<std::uint16_t> before(node->Words().begin(), node->Words().end());
        // Starting from 3, the difference leads exactly to the curvature under test. All four
        // targets lie within -10 to 20, so the refusal comes from the circle and not from the
        // range check.
        EXPECT_FALSE(node->ChangeCurvature(curvature - 3)) << curvature;
        EXPECT_EQ(node->m_curvature, 3);
        EXPECT_EQ(node->m_layoutType, 33);
        EXPECT_EQ(std::vector<std::uint16_t>(node->Words().begin(), node->Words().end()), before);
        EXPECT_GT(node->m_stitchState, 0);
    }
    auto nine = Text(10, testfont::SatinGlyph().Extents(10, 10));
    // Nine units are 324 degrees and still fit. The next call goes from 9 to -9, the same angle
    // bent the other way.
    EXPECT_TRUE(nine->ChangeCurvature(9));
    EXPECT_TRUE(nine->ChangeCurvature(-18));
}

TEST(EmbCompData, ChangesThatAreRefused) {
    auto one = Text(1);
    // A single character has no neighbour, so neither a curve nor a spacing can be applied to it.
    EXPECT_FALSE(one->ChangeCurvature(1));
    EXPECT_FALSE(one->ChangeSpacing(1));
    auto monogram = Text(3);
    monogram->m_monogramKind = 1;
    EXPECT_FALSE(monogram->ChangeCurvature(1));
    EXPECT_FALSE(monogram->ChangeSpacing(1));
    auto text = Text(3);
    // The curvature starts at 0, so 21 and -11 are the first values beyond each end of the range.
    // The spacing calls below do the same for 0 to 200, where 200 itself is still accepted.
    EXPECT_FALSE(text->ChangeCurvature(21));
    EXPECT_FALSE(text->ChangeCurvature(-11));
    EXPECT_FALSE(text->ChangeSpacing(-1));
    EXPECT_FALSE(text->ChangeSpacing(201));
    EXPECT_TRUE(text->ChangeSpacing(200));
    auto vertical = Text(3);
    vertical->m_layoutType = 18;
    EXPECT_FALSE(vertical->ChangeCurvature(1));
    EXPECT_FALSE(vertical->CanChangeCurvature());
}

TEST(EmbCompData, SpacingWidensTheText) {
    auto node = Text(3);
    node->SetPosition(-20, 30);
    const int before = Width(*node);
    ASSERT_TRUE(node->ChangeSpacing(20));
    // Three letters have two gaps, and each grows by 20.
    EXPECT_EQ(Width(*node), before + 40);
    int curvature = 0, spacing = 0;
    EXPECT_TRUE(node->GetCurvatureAndSpacing(curvature, spacing));
    EXPECT_EQ(spacing, 20);
    EXPECT_EQ(node->m_posX, -20.0);
}

TEST(EmbCompData, ScaleRegeneratesAtTheNewSize) {
    auto node = Text(3, testfont::RunningGlyph());
    node->SetPosition(10.0, 20.0);
    const int before = Width(*node);
    const auto count = node->m_stitchCount;
    node->SetScale(100);
    EXPECT_EQ(node->m_stitchCount, count) << "the same percent does nothing";
    node->AddScale(100);
    EXPECT_EQ(node->m_scalePercent, 200);
    EXPECT_EQ(node->m_scaleX, 2.0);
    // With three glyphs of width w and two gaps of 10, the width before is 3w + 20. At double size
    // it is 6w + 20, which is twice the old width less 20. The tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(Width(*node), 2 * before - 20, 2) << "glyphs twice the size, gaps unscaled";
    EXPECT_EQ(node->m_posX, 10.0);
    EXPECT_EQ(node->m_posY, 20.0);
    // A scale of 0 is refused by going back to the last one that worked, so the percent stays at
    // 200.
    node->SetScale(0);
    EXPECT_EQ(node->m_scalePercent, 200) << "a scale that cannot be generated comes back";
}

TEST(EmbCompData, MonogramFrameFormsItsOwnRow) {
    CEmbCompData node;
    node.m_monogramKind = 2;
    node.m_hasFrame = 1;
    node.m_layoutType = 3;
    // The negative spacing pulls the row of letters back over the frame, which is the first
    // character and 200 units high.
    node.m_rowSpacing = -150;
    node.InsertChar(0, Char(Glyph().Advance(200).Height(200).Move(0, 0).Line(200, 0).Line(200, 200).End()));
    node.InsertChar(1, Char(testfont::RunningGlyph()));
    node.InsertChar(2, Char(testfont::RunningGlyph()));
    ASSERT_TRUE(node.Regenerate());
    EXPECT_EQ(CountCommands(node, STITCH_CMD_MARK), 2);
    node.StripMarks();
    EXPECT_TRUE(node.CenterOnOrigin());
    // The limit is the height of the frame plus 10, so letters that stick out further would fail.
    EXPECT_LE(node.m_extents.up + node.m_extents.down, 210) << "the letters sit inside the frame";
}

TEST(EmbCompChar, SpaceWidthNeedsAGlyphWithAnAdvance) {
    CEmbCompChar space = Char(testfont::SpaceGlyph(50));
    ASSERT_TRUE(space.SetSpaceWidth(20));
    // The width is reached through the size: 400 percent of an advance of 50 is 200 units, ten
    // times the 20 asked for.
    EXPECT_EQ(space.m_sizePercent, 400);
    CEmbCompChar zero = Char(testfont::SpaceGlyph(0));
    // With an advance of 0 no percentage can give the width, so the call fails and the size stays
    // as it was.
    EXPECT_FALSE(zero.SetSpaceWidth(20));
    EXPECT_EQ(zero.m_sizePercent, 100);
    CEmbCompChar missing;
    EXPECT_FALSE(missing.SetSpaceWidth(20));
}

TEST(EmbCompData, CopiesAreDeep) {
    auto node = Text(3);
    node->ChangeSpacing(12);
    // Copying a node onto itself must not clear it first. The clone taken next still has to show
    // three characters and the spacing of 12.
    EXPECT_TRUE(node->CopyFrom(*node));
    auto copy = node->Clone();
    ASSERT_NE(copy, nullptr);
    CEmbCompData* comp = copy->AsData()->AsCompData();
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->m_spacing, 12);
    ASSERT_EQ(comp->m_chars.size(), 3u);
    // The glyph bytes must be equal but lie at different addresses, so that neither node depends
    // on the other's buffer.
    EXPECT_NE(comp->m_chars[0].m_glyph.data(), node->m_chars[0].m_glyph.data());
    EXPECT_EQ(comp->m_chars[0].m_glyph, node->m_chars[0].m_glyph);
    EXPECT_EQ(std::vector<std::uint16_t>(comp->Words().begin(), comp->Words().end()),
              std::vector<std::uint16_t>(node->Words().begin(), node->Words().end()));
    comp->SetDefaults();
    EXPECT_TRUE(comp->m_chars.empty());
    EXPECT_EQ(comp->m_spacing, 0);
}

} // namespace
