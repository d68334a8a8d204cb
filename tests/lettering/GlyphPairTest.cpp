/*
 * Glyphs are built as byte streams and used to check two functions: GlyphStreamEnd, which walks a
 * stream's commands to the offset just past its end word, and ComposeGlyphPair, which joins two
 * glyphs into one block. The pair tests feed the composed block back into GlyphStreamEnd, so a
 * block counts as good when it can be walked like a single glyph. One test also regenerates
 * lettering data from a pair. Offsets in the expectations count from the start of the block,
 * header included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Brodaline/lettering/GlyphPair.h"
#include "embroidery/EmbCompData.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace {

using testfont::Glyph;

// Copies the half-open range [from, to). Nothing checks the bounds, so `to` must not pass the end
// of `bytes`.
std::vector<std::uint8_t> Tail(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST(GlyphPair, TheEndIsFoundByWalkingTheCommandsNotByTheFirstFFFF) {
    struct Case {
        const char* what;
        Glyph glyph;
        std::size_t end;  // 0: refused
    };
    // Each sum is the header (58 bytes, 60 for a wide glyph) plus the size of each command. In the
    // (255, 255) case the point itself fills bytes 60 and 61 with 0xFF, while the real end word
    // closes the stream at 68.
    const Case cases[] = {
        {"byte points", Glyph().Advance(50).Move(0, 0).Line(10, 20).End(), 58 + 2 + 2 + 2 + 2 + 2},
        {"a byte point (255, 255)", Glyph().Move(255, 255).Line(1, 1).End(), 58 + 2 + 2 + 2 + 2 + 2},
        {"a wide point (-1, -1)", Glyph().Wide().Move(-1, -1).Line(-1, 5).End(), 60 + 2 + 4 + 2 + 4 + 2},
        {"a repeated line", Glyph().Move(0, 0).Line(5, 5).Point(9, 9).Point(20, 1).End(), 58 + 2 + 2 + 2 + 2 + 2 + 2 + 2},
        {"a continued satin", Glyph().Move(0, 0).Satin({0, 0}, {4, 0}, {0, 9}, {4, 9}).SatinOn({9, 9}, {9, 5}).End(),
         58 + 4 + 10 + 6 + 2},
        {"an origin", Glyph().Origin(-1, -1, 0, 0).Move(0, 0).End(), 58 + 8 + 4 + 2},
        {"no end command", Glyph().Move(0, 0).Line(10, 10), 0},
        {"a point cut off", Glyph().Wide().Move(0, 0).Word(0xFF20).Word(5), 0},
        {"a repetition before any segment", Glyph().Word(0x0102).End(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GlyphStreamEnd(c.glyph.Bytes()), c.end);
    }
    EXPECT_EQ(GlyphStreamEnd({}), 0u);
    // Forty bytes are shorter than the header, so the result is 0 although they are full of end
    // words.
    EXPECT_EQ(GlyphStreamEnd(std::vector<std::uint8_t>(40, 0xFF)), 0u);
}

TEST(GlyphPair, ThePairBlockIsTheSecondGlyphAnOriginAndTheFirstGlyph) {
    const auto first = Glyph().Advance(30).Move(1, 2).Line(3, 4).End().Bytes(256);
    const auto second = Glyph().Advance(70).Height(90).Start(5, 6).Move(7, 8).End().Bytes(256);
    std::vector<std::uint8_t> pair;
    ASSERT_TRUE(ComposeGlyphPair(first, second, pair));
    const std::vector<std::uint8_t> expected_head(second.begin(), second.begin() + 58);
    EXPECT_EQ(Tail(pair, 0, 58), expected_head);
    EXPECT_EQ(Tail(pair, 58, 62), (std::vector<std::uint8_t>{0x01, 0xFF, 7, 8}));
    EXPECT_EQ(Tail(pair, 62, 70), (std::vector<std::uint8_t>{0xF0, 0xFF, 0, 0, 0, 0, 0, 0}));
    // The first glyph's stream brings the single end word of the block. The second glyph's own end
    // word has to go, or a walk would stop before the origin.
    EXPECT_EQ(Tail(pair, 70, 80), (std::vector<std::uint8_t>{0x01, 0xFF, 1, 2, 0x20, 0xFF, 3, 4, 0xFF, 0xFF}));
    EXPECT_EQ(pair.size(), 80u);  // already a multiple of 4
    EXPECT_EQ(GlyphStreamEnd(pair), 80u);
}

TEST(GlyphPair, AWideGlyphMakesTheWholeBlockWide) {
    const auto narrow = Glyph().Advance(30).Move(1, 2).Line(3, 4).End().Bytes(256);
    const auto wide = Glyph().Wide().Advance(70).Start(300, -2).Move(-1, -1).End().Bytes(256);
    for (bool wideFirst : {false, true}) {
        SCOPED_TRACE(wideFirst);
        std::vector<std::uint8_t> pair;
        ASSERT_TRUE(wideFirst ? ComposeGlyphPair(wide, narrow, pair) : ComposeGlyphPair(narrow, wide, pair));
        EXPECT_NE(pair[48] & 0xF0, 0);
        // With wide sizes both orders come to 90 bytes (60 + 6 + 10 + 12 + 2), so this needs
        // padding.
        EXPECT_EQ(pair.size() % 4, 0u);
        const std::size_t end = GlyphStreamEnd(pair);
        ASSERT_GT(end, 0u);
        // The narrow glyph's points are read back as 16-bit coordinates.
        const std::vector<std::uint8_t> narrowStream = {0x01, 0xFF, 1, 0, 2, 0, 0x20, 0xFF, 3, 0, 4, 0};
        const auto at = std::search(pair.begin(), pair.end(), narrowStream.begin(), narrowStream.end());
        EXPECT_NE(at, pair.end());
        // The origin carries a 16-bit point.
        const std::vector<std::uint8_t> origin = {0xF0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_NE(std::search(pair.begin(), pair.end(), origin.begin(), origin.end()), pair.end());
    }
    // Sewn as one character, the pair keeps the wide glyph's far points.
    std::vector<std::uint8_t> pair;
    ASSERT_TRUE(ComposeGlyphPair(narrow, wide, pair));
    CEmbCompData node;
    CEmbCompChar letter;
    letter.SetGlyph(pair);
    node.InsertChar(0, letter);
    EXPECT_TRUE(node.Regenerate());
}

TEST(GlyphPair, AMalformedGlyphMakesNoPair) {
    const auto good = Glyph().Move(0, 0).End().Bytes(256);
    const auto endless = Glyph().Move(0, 0).Line(4, 4).Bytes();
    // The old contents show that a failed call empties the output.
    std::vector<std::uint8_t> pair{1, 2, 3};
    EXPECT_FALSE(ComposeGlyphPair(good, endless, pair));
    EXPECT_TRUE(pair.empty());
    EXPECT_FALSE(ComposeGlyphPair(endless, good, pair));
    EXPECT_FALSE(ComposeGlyphPair({}, good, pair));
}

} // namespace
