/*
 * Checks how a font table turns a character into a glyph: the character's class picks the main or
 * the Japanese font, lookup rules turn it into a stored code, and the index gives the place of the
 * glyph's block in the file. Small fonts are built in memory, written to a folder of the test's
 * own and set on the table by path; a width or a block then shows which glyph was reached. The
 * index stays in memory while blocks are read from the file later, so a test can replace the file
 * between the two steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "embroidery/CompressTable.h"
#include "tests/embroidery/TestFontBuilder.h"
#include "tests/support/HostileFiles.h"

namespace {

using testfont::Font;
using testfont::Glyph;

// Every font a test sets lies in m_dir, so a name such as Gothic.uni can be used by several tests
// without one seeing another's font.
class CompressTableTest : public ::testing::Test {
protected:
    // The random number keeps test processes that run at the same time apart; create_directories
    // would accept an existing folder without complaint.
    void SetUp() override {
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() / ("brodaline_fonts_" + std::to_string(rd()));
        std::filesystem::create_directories(m_dir);
    }
    // GoogleTest calls this also after a failed ASSERT in the test body, so the folder does not
    // outlive a failing test.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Returns the full path so that the call can stand as the argument of SetFontFile. Writing
    // under a name used before replaces the font, which the re-read and retry tests rely on.
    std::filesystem::path Write(const char* name, const Font& font) {
        font.Write(m_dir / name);
        return m_dir / name;
    }
    // Writes the bytes unchanged, which lets a test cut a font short or promise records that are
    // not there.
    std::filesystem::path WriteBytes(const char* name, const std::vector<std::uint8_t>& bytes) {
        Font::WriteBytes(m_dir / name, bytes);
        return m_dir / name;
    }

    // Each glyph has an advance of its own (55, 80 for the running glyph, then 11 to 14), so a
    // width alone tells which record a lookup reached. The number of records also fixes the index
    // size and the first block's offset that other tests expect.
    static Font MainFont() {
        return Font()
            .Add(0x0020, testfont::SpaceGlyph(55))
            .Add(0x0041, testfont::RunningGlyph())
            .Add(0x2019, Glyph().Advance(11).End())
            .Add(0x00C4, Glyph().Advance(12).End())
            .Add(0x0416, Glyph().Advance(13).End())
            .Add(0x1A05, Glyph().Advance(14).End());
    }
    // The Japanese font: kana and kanji under CP932 codes, two kanji under private codes.
    static Font KanjiFont() {
        // The advances again name the glyph: a width of 23 for U+FF71 can only come from the
        // record 0x8341.
        return Font()
            .Add(0x82A0, Glyph().Advance(21).End())   // U+3042
            .Add(0x88EA, Glyph().Advance(22).End())   // U+4E00
            .Add(0x8341, Glyph().Advance(23).End())   // U+30A2, full-width of U+FF71
            .Add(0xF4FD, Glyph().Advance(24).End())   // private code of U+FA16
            .Add(0xF4C5, Glyph().Advance(25).End());  // private code of U+FA1A
    }

    std::filesystem::path m_dir;
};

// Several cases sit on exceptions inside the ranges: 0x0801 and 0x1CFF are basic but 0x081B
// between them has no class, and 0xFF21 is basic while 0xFF5E is not.
TEST_F(CompressTableTest, ClassesFollowTheTable) {
    const struct { char16_t ch; int cls; } cases[] = {
        {0x0020, CHARCLASS_SPACE}, {0x3000, CHARCLASS_SPACE}, {0x0021, CHARCLASS_BASIC},
        {0x007E, CHARCLASS_BASIC}, {0x2019, CHARCLASS_BASIC}, {0xFF21, CHARCLASS_BASIC},
        {0x0801, CHARCLASS_BASIC}, {0x1CFF, CHARCLASS_BASIC}, {0x00E9, CHARCLASS_LATIN},
        {0x1E9E, CHARCLASS_LATIN}, {0x0416, CHARCLASS_CYRILLIC}, {0x2010, CHARCLASS_CYRILLIC},
        {0x3042, CHARCLASS_KANA}, {0xFF71, CHARCLASS_KANA}, {0x4E00, CHARCLASS_KANJI},
        {0xF4FD, CHARCLASS_KANJI}, {0x007F, CHARCLASS_NONE}, {0x0400, CHARCLASS_NONE},
        {0x0452, CHARCLASS_NONE}, {0x081B, CHARCLASS_NONE}, {0xFF5E, CHARCLASS_NONE},
    };
    for (auto c : cases) {
        // The cast makes a failure print the character as a hexadecimal number.
        EXPECT_EQ(CCompressTable::GetCharClass(c.ch), c.cls) << std::hex << int(c.ch);
    }
}

TEST_F(CompressTableTest, FindsMainGlyphsWithTheLookupRules) {
    CCompressTable table;
    table.SetFontFile(Write("Gothic.uni", MainFont()));
    tagGlyphLocation where;
    ASSERT_TRUE(table.FindGlyph(u'A', &where));
    EXPECT_EQ(where.code, 0x41);
    EXPECT_EQ(where.charClass, CHARCLASS_BASIC);
    EXPECT_EQ(where.byteLength, 256);
    EXPECT_EQ(table.GetGlyphWidth(u'\''), 11);     // the apostrophe is stored under U+2019
    EXPECT_EQ(table.GetGlyphWidth(0xFF21), 80);    // full-width A folds to A
    EXPECT_EQ(table.GetGlyphWidth(0x00C4), 12);
    EXPECT_EQ(table.GetGlyphWidth(0x0416), 13);
    EXPECT_EQ(table.GetGlyphWidth(0x1A05), 14);
    EXPECT_EQ(table.GetGlyphWidth(u' '), 55);
    // Three different reasons to fail: B has a class but no record, 0x007F has no class, and
    // U+3042 needs the Japanese font. The null location asks only whether the glyph exists.
    EXPECT_FALSE(table.FindGlyph(u'B', nullptr));
    EXPECT_FALSE(table.FindGlyph(0x007F, nullptr));
    EXPECT_FALSE(table.FindGlyph(0x3042, nullptr)) << "no Japanese font set";
}

TEST_F(CompressTableTest, FirstGlyphOffsetFollowsTheIndex) {
    CCompressTable table;
    table.SetFontFile(Write("Gothic.uni", MainFont()));
    tagGlyphLocation where;
    ASSERT_TRUE(table.FindGlyph(u' ', &where));   // the lowest code, word offset 0
    // A 12-byte head and six index records of 6 bytes come before the glyph data, so word offset 0
    // is byte 48.
    EXPECT_EQ(where.byteOffset, 12 + 6 * 6);
    std::vector<std::uint8_t> block;
    ASSERT_TRUE(table.ReadGlyph(u' ', block));
    EXPECT_EQ(block, testfont::SpaceGlyph(55).Bytes(256));
}

TEST_F(CompressTableTest, JapaneseLookupUsesCp932OnlyInKnjFonts) {
    CCompressTable table;
    table.SetKanjiFontFile(Write("minchou.knj", KanjiFont()));
    EXPECT_EQ(table.GetGlyphWidth(0x3042), 21);
    EXPECT_EQ(table.GetGlyphWidth(0x4E00), 22);
    EXPECT_EQ(table.GetGlyphWidth(0xFF71), 23) << "half-width katakana looks up its full-width form";
    EXPECT_EQ(table.GetGlyphWidth(0xFA16), 24);
    EXPECT_EQ(table.GetGlyphWidth(0xFA1A), 25);

    CCompressTable uni;
    uni.SetKanjiFontFile(Write("min.uni", Font().Add(0x4E00, Glyph().Advance(31).End())));
    EXPECT_EQ(uni.GetGlyphWidth(0x4E00), 31);

    CCompressTable noPoint;
    // The same font as min.uni above, but without an extension its record 0x4E00 is not found.
    noPoint.SetKanjiFontFile(Write("minchou", Font().Add(0x4E00, Glyph().Advance(31).End())));
    EXPECT_FALSE(noPoint.FindGlyph(0x4E00, nullptr));
    EXPECT_FALSE(noPoint.FindGlyph(0x3042, nullptr));
}

TEST_F(CompressTableTest, WideCharToCode) {
    EXPECT_EQ(WideCharToCode(u'A'), 0x41);
    // The plain conversion keeps half-width katakana as the single byte 0xB1; the step to the
    // full-width form, which ends at 0x8341, belongs to the glyph lookup.
    EXPECT_EQ(WideCharToCode(0xFF71), 0xB1);
    EXPECT_EQ(WideCharToCode(0x3042), 0x82A0);
    EXPECT_EQ(WideCharToCode(0x4E00), 0x88EA);
    EXPECT_EQ(WideCharToCode(0x0416), 0x8447);
    EXPECT_EQ(WideCharToCode(0xAC00), 0) << "no CP932 code";
}

TEST_F(CompressTableTest, FileNamesMatchWithoutCaseAndSamePathIsNotReread) {
    Write("gothic.UNI", MainFont());
    CCompressTable table;
    table.SetFontFile(m_dir / "Gothic.uni");
    EXPECT_EQ(table.m_fontIndex.size(), 6u);
    // The file now holds one record, so an index that still has six shows that the second call did
    // not read it.
    Write("gothic.UNI", Font().Add(0x41, Glyph().Advance(1).End()));
    table.SetFontFile(m_dir / "GOTHIC.UNI");
    EXPECT_EQ(table.m_fontIndex.size(), 6u) << "the same path in another case is not re-read";
}

// A file that cannot be found changes neither path nor index, unlike one that is found but
// damaged, which clears both.
TEST_F(CompressTableTest, MissingFileKeepsThePreviousFont) {
    CCompressTable table;
    table.SetFontFile(Write("Gothic.uni", MainFont()));
    table.SetFontFile(m_dir / "Nothing.uni");
    EXPECT_EQ(table.m_fontPath, m_dir / "Gothic.uni");
    EXPECT_TRUE(table.FindGlyph(u'A', nullptr));
}

// A font file that is a FIFO is never waited on, neither when it is set nor when a glyph is
// read after the font was replaced by one; a file larger than the index can address is not
// read at all. Either keeps the previous font.
TEST_F(CompressTableTest, AFifoOrAFileBeyondTheIndexsReachKeepsThePreviousFont) {
    const auto fifo = m_dir / "Pipe.uni";
    ASSERT_TRUE(hostile::MakeFifo(fifo));
    CCompressTable table;
    table.SetFontFile(Write("Gothic.uni", MainFont()));
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(fifo, [&] { table.SetFontFile(fifo); }));
    EXPECT_EQ(table.m_fontPath, m_dir / "Gothic.uni");

    const auto huge = Write("Huge.uni", MainFont());
    hostile::GrowSparse(huge, FONT_FILE_MAX_BYTES + 1);
    table.SetFontFile(huge);
    EXPECT_EQ(table.m_fontPath, m_dir / "Gothic.uni");
    // The refused path was not kept, so setting the same path again does read the file.
    hostile::GrowSparse(huge, FONT_FILE_MAX_BYTES);
    table.SetFontFile(huge);
    EXPECT_EQ(table.m_fontPath, huge) << "a file at the limit is read";

    // The index of this font is already in memory, so A is still known and only the read of its
    // block meets the FIFO.
    std::filesystem::remove(huge);
    ASSERT_TRUE(hostile::MakeFifo(huge));
    std::vector<std::uint8_t> block;
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(huge, [&] { return table.ReadGlyph(u'A', block); }));
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(huge, [&] { return table.GetGlyphWidth(u'A'); }));
    EXPECT_TRUE(block.empty());
}

TEST_F(CompressTableTest, DamagedIndexLeavesNoFontAndIsRetried) {
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},                                   // empty
        {5},                                  // one byte
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0},   // two records promised, less than one there
        {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},      // 65535 records in 12 bytes
    };
    for (const auto& bytes : damaged) {
        CCompressTable table;
        // A good font comes first, so that the empty index and path below show it being dropped
        // and not merely never set.
        table.SetFontFile(Write("Good.uni", MainFont()));
        table.SetFontFile(WriteBytes("Bad.uni", bytes));
        EXPECT_TRUE(table.m_fontIndex.empty());
        EXPECT_TRUE(table.m_fontPath.empty());
        EXPECT_FALSE(table.FindGlyph(u'A', nullptr));
        // The cleared path matters here: had Bad.uni been remembered, the next call would count as
        // the same path and skip the repaired file.
        Write("Bad.uni", MainFont());
        table.SetFontFile(m_dir / "Bad.uni");
        EXPECT_TRUE(table.FindGlyph(u'A', nullptr)) << "setting the path again retries";
    }
}

TEST_F(CompressTableTest, GlyphBlockBeyondTheFileEndIsZeroFilled) {
    // With one record the block starts at 12 + 6 = 18. Of its 256 bytes 70 are left in the file,
    // so the read returns those 70 and fills the other 186 with zeros.
    std::vector<std::uint8_t> bytes = Font().Add(0x41, testfont::RunningGlyph()).Bytes();
    const std::vector<std::uint8_t> full(bytes.begin() + 18, bytes.end());
    bytes.resize(18 + 70);   // the file ends inside the block
    CCompressTable table;
    table.SetFontFile(WriteBytes("Cut.uni", bytes));
    std::vector<std::uint8_t> block;
    ASSERT_TRUE(table.ReadGlyph(u'A', block));
    ASSERT_EQ(block.size(), 256u);
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + 70, full.begin()));
    EXPECT_TRUE(std::all_of(block.begin() + 70, block.end(), [](std::uint8_t b) { return b == 0; }));

    bytes.resize(18);   // no byte of the block at all
    CCompressTable none;
    none.SetFontFile(WriteBytes("None.uni", bytes));
    // The vector still holds the 256 bytes of the read before, so the failed read has to empty it.
    EXPECT_FALSE(none.ReadGlyph(u'A', block));
    EXPECT_TRUE(block.empty());
}

// A number without a font gives null, so a caller has to test the name before using it. The
// Japanese numbers have gaps: 13 has no font although 12 and 20 do.
TEST_F(CompressTableTest, FontFileNames) {
    EXPECT_STREQ(MainFontFileName(0), "Gothic.uni");
    EXPECT_STREQ(MainFontFileName(14), "ThreeLetters.uni");
    EXPECT_EQ(MainFontFileName(18), nullptr);
    EXPECT_STREQ(JapaneseFontFileName(12), "minchou.knj");
    EXPECT_EQ(JapaneseFontFileName(13), nullptr);
    EXPECT_STREQ(JapaneseFontFileName(20), "min.uni");
    EXPECT_STREQ(JapaneseFontFileName(22), "mru.uni");
}

} // namespace
