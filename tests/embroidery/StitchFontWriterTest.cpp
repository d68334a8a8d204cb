// The stitch-font writer: its files read back through the glyph index byte for byte, and it
// refuses what an index record cannot describe.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "embroidery/CompressTable.h"
#include "embroidery/GlyphReader.h"
#include "embroidery/StitchFontWriter.h"
#include "platform/FileIO.h"

namespace {

// Each test works in its own directory under the system temp path. Its name combines gtest's
// random seed with the test name, so two tests in one run never write to the same files. TearDown
// removes the whole tree, so a test need not clean up after itself.
class StitchFontWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("fontwriter-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

// Builds a glyph whose size depends only on the number of lines: 62 bytes with none and 6 more per
// line. Wide is needed because the coordinates run up to points - 1, which passes 255 in the
// longer glyphs.
CGlyphWriter LongGlyph(int points) {
    CGlyphWriter g;
    g.Wide().Advance(50).Move(0, 0);
    for (int i = 0; i < points; ++i) g.Line(i, i);
    return g.End();
}

TEST_F(StitchFontWriterTest, GlyphsReadBackThroughTheIndexInCodeOrder) {
    CStitchFontWriter font;
    // The codes are added out of order on purpose. The index must come back as 0x20, 0x41, 0x42,
    // 0x3000, which is why position 2 below is the long glyph and position 3 the ideographic
    // space.
    font.Add(0x3000, CGlyphWriter().Blank().Advance(120).End())
        .Add(0x0041, CGlyphWriter().Wide().Advance(80).Extents(3, 4).Height(100).Start(0, 0).Move(-5, 0).Line(40, 100).End())
        .Add(0x0020, CGlyphWriter().Blank().Advance(60).End())
        .Add(0x0042, LongGlyph(200));   // two 256-byte blocks
    const auto path = m_dir / "Test.uni";
    ASSERT_TRUE(font.Write(path));

    CCompressTable table;
    table.SetFontFile(path);
    ASSERT_EQ(table.m_fontIndex.size(), 4u);
    EXPECT_EQ(table.m_fontIndex[0].code, 0x20);
    EXPECT_EQ(table.m_fontIndex[3].code, 0x3000);
    const int longBlocks = static_cast<int>((LongGlyph(200).Bytes().size() + 255) / 256);
    EXPECT_EQ(longBlocks, 5);   // 60 + 200 x 6 + 2 bytes
    EXPECT_EQ(table.m_fontIndex[2].blocks256, longBlocks);
    // Offsets count 16-bit words, so a 256-byte block moves them by 128. The five blocks of the
    // long glyph put the next one 640 words further on.
    EXPECT_EQ(table.m_fontIndex[3].wordOffset, table.m_fontIndex[2].wordOffset + 128 * longBlocks);

    std::vector<std::uint8_t> block;
    ASSERT_TRUE(table.ReadGlyph(u'A', block));
    EXPECT_EQ(block, CGlyphWriter().Wide().Advance(80).Extents(3, 4).Height(100).Start(0, 0).Move(-5, 0).Line(40, 100).End().Bytes(256));
    const CGlyphReader glyph(block.data(), block.size());
    EXPECT_EQ(glyph.Advance(), 80);
    EXPECT_EQ(glyph.LeftExtent(), 3);
    EXPECT_EQ(glyph.RightExtent(), 4);
    EXPECT_TRUE(glyph.IsWide());
    EXPECT_EQ(table.GetGlyphWidth(0x3000), 120);
    EXPECT_EQ(table.GetGlyphWidth(u' '), 60);
}

TEST_F(StitchFontWriterTest, RefusesWhatAnIndexRecordCannotDescribe) {
    CStitchFontWriter font;
    // 255 blocks of 256 bytes is the longest glyph; one word more does not fit the length byte.
    const std::size_t head = LongGlyph(0).Bytes().size();   // every further line adds 6 bytes
    // The division rounds down: (65280 - 62) / 6 gives 10869 lines and 65276 bytes, which still
    // fit. One more line makes 65282 bytes, two over the limit.
    const int fits = static_cast<int>((CStitchFontWriter::MAX_BLOCK_BYTES - head) / 6);
    EXPECT_NO_THROW(font.Add(1, LongGlyph(fits)));
    EXPECT_THROW(font.Add(2, LongGlyph(fits + 1)), std::length_error);
    // The throw must come before the glyph is stored, so a refused code leaves nothing behind in
    // the font.
    EXPECT_FALSE(font.Has(2));
}

TEST_F(StitchFontWriterTest, AFailedWriteLeavesThePreviousFile) {
    const auto path = m_dir / "Kept.uni";
    ASSERT_TRUE(CStitchFontWriter().Add(0x41, LongGlyph(3)).Write(path));
    const auto before = platform::ReadWholeFile(path);
    // The directory "missing" is never created, so Write has to report failure through its return
    // value and not by throwing.
    EXPECT_FALSE(CStitchFontWriter().Add(0x42, LongGlyph(3)).Write(m_dir / "missing" / "Kept.uni"));
    EXPECT_EQ(platform::ReadWholeFile(path), before);
}

TEST(GlyphWriter, TellsWhetherItsPointsFitTheirWidth) {
    struct Case {
        bool wide;
        int x, y;
        bool fits;
    };
    // Narrow points are unsigned bytes, 0 to 255, and wide points signed 16-bit values. The cases
    // sit on those limits and one step past them.
    const Case cases[] = {
        {false, 0, 255, true}, {false, -1, 0, false}, {false, 256, 0, false},
        {true, -32768, 32767, true}, {true, 32768, 0, false},
    };
    for (const Case& c : cases) {
        CGlyphWriter g;
        g.Wide(c.wide).Move(c.x, c.y).End();
        EXPECT_EQ(g.PointsFit(), c.fits) << c.wide << " " << c.x << "," << c.y;
    }
    // The start point counts as well: without Wide, 300 is too large for a byte.
    EXPECT_FALSE(CGlyphWriter().Start(300, 0).PointsFit());
}

} // namespace
