// The extra-character picker without its window: its two files, the index of scroll positions
// and kana rows, the grid with its line breaks and margin, the pictures and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/GaijiPickerModel.h"
#include "tests/lettering/GaijiTestFiles.h"
#include "tests/lettering/PadFakes.h"
#include "tests/support/TempFolder.h"

namespace {

using gaijitest::Entry;

// offset counts bytes and a record takes 80, so the division gives the record number: 1200 is
// record 15.
std::vector<int> DisplayRecords(const tagGaijiIndex& index) {
    std::vector<int> records;
    for (const tagGaijiRowEntry& row : index.displayRows) records.push_back(row.offset / 80);
    return records;
}

// An unset row stays in the list as -1, so the place in the result is always the number of the
// kana row.
std::vector<int> KanaRecords(const tagGaijiIndex& index) {
    std::vector<int> records;
    for (const tagGaijiRowEntry& row : index.kanaRows) records.push_back(row.IsSet() ? row.offset / 80 : -1);
    return records;
}

// Which record each occupied cell shows (-1 for an empty cell), by code.
std::vector<int> CellRecords(const GaijiCellRecords& cells, std::uint16_t firstCode = 0xF440) {
    std::vector<int> records;
    for (const tagGaijiCellRecord& cell : cells) records.push_back(cell.Occupied() ? cell.code - firstCode : -1);
    return records;
}

std::vector<int> Expected(std::initializer_list<std::pair<int, int>> cellToRecord) {
    std::vector<int> records(GAIJI_CELLS, -1);
    for (auto [cell, record] : cellToRecord) records[static_cast<std::size_t>(cell)] = record;
    return records;
}

TEST(GaijiIndex, DisplayRowsStartEveryTenRecordsAndAtEachKanaRow) {
    const std::vector<std::uint8_t> file = gaijitest::Index(gaijitest::ExampleEntries());
    const tagGaijiIndex index = BuildGaijiIndex(file);
    // The count to ten starts over at a kana row: 0 and 10 lie in the あ row, 15 starts the か row
    // after only five more records, and records 18 to 25 each start a row of their own.
    EXPECT_EQ(DisplayRecords(index), (std::vector<int>{0, 10, 15, 18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(KanaRecords(index), (std::vector<int>{0, 15, 18, 19, 20, 21, 22, 23, 24, 25}));
    // 11 display rows less the five lines in view make 6.
    EXPECT_EQ(index.ScrollMax(), 6);
    // The か row starts at record 15, which is display row 2. Display row 1 starts at record 10 and
    // still belongs to the あ row.
    EXPECT_EQ(index.DisplayRowOfKanaRow(1), 2);
    EXPECT_EQ(index.KanaRowOfDisplayRow(1), 0);
    EXPECT_EQ(index.KanaRowOfDisplayRow(2), 1);
    EXPECT_EQ(index.displayRows[2].code, 0xF440 + 15);
}

TEST(GaijiIndex, RowsTheFileLacksStayUnsetAndShiftNothing) {
    std::vector<Entry> entries;
    std::uint16_t code = 0xF440;
    const struct {
        std::vector<std::pair<int, std::u16string>> rows;  // records of each reading
        std::vector<int> display;
        std::vector<int> kana;
    } cases[] = {
        // No た and な rows: the は records keep the は row.
        {{{2, u"あ"}, {1, u"カ"}, {1, u"さ"}, {2, u"ハ"}, {1, u"ま"}, {1, u"ヤ"}, {1, u"ら"}, {1, u"わ"}},
         {0, 2, 3, 4, 6, 7, 8, 9},
         {0, 2, 3, -1, -1, 4, 6, 7, 8, 9}},
        // Only the あ and か rows: the rows after them are unset and the last record ends the list.
        {{{12, u"あ"}, {3, u"か"}}, {0, 10, 12, 14}, {0, 12, -1, -1, -1, -1, -1, -1, -1, -1}},
        // The last record is a row start: it is not listed twice.
        {{{3, u"あ"}, {1, u"か"}}, {0, 3}, {0, 3, -1, -1, -1, -1, -1, -1, -1, -1}},
        // Readings that are not kana start no row.
        {{{12, u"AB"}}, {9, 11}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // No records at all.
        {{}, {}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        entries.clear();
        for (const auto& [count, reading] : c.rows) gaijitest::Add(entries, count, reading, code);
        const tagGaijiIndex index = BuildGaijiIndex(gaijitest::Index(entries));
        // In the case without kana, no row start has set the count at record 0, so the first
        // display row is the tenth record, number 9. The last record, 11, then closes the list.
        EXPECT_EQ(DisplayRecords(index), c.display) << c.rows.size();
        EXPECT_EQ(KanaRecords(index), c.kana) << c.rows.size();
    }
}

TEST(GaijiIndex, ALongIndexIsListedWithoutLimitAndAPartRecordIsIgnored) {
    std::vector<Entry> entries;
    std::uint16_t code = 0x8000;
    // Display rows start at 0, 10 and so on to 1990, which is 200 of them, and the last record,
    // 1999, adds one. The scroll range is 201 - 5 = 196. The half record would be number 2000 and
    // must not become a row.
    gaijitest::Add(entries, 2000, u"アイ", code);
    std::vector<std::uint8_t> file = gaijitest::Index(entries);
    file.resize(file.size() + 40, 0x82);  // half a record
    const tagGaijiIndex index = BuildGaijiIndex(file);
    EXPECT_EQ(index.displayRows.size(), 201u);
    EXPECT_EQ(index.displayRows.back().offset / 80, 1999);
    EXPECT_EQ(index.ScrollMax(), 196);
    EXPECT_EQ(GaijiRecordCount(file), 2000u);
}

TEST(GaijiFiles, ReadingsStayInsideTheirFields) {
    // A first reading of eight katakana fills its 16 bytes without a NUL.
    const std::vector<std::uint8_t> file = gaijitest::Index({{0xF441, u"アイウエオカキク", u"あい"}});
    const tagGaijiRecord record = ReadGaijiRecord(file, 0);
    EXPECT_EQ(record.code, 0xF441);
    // Reading on to the next NUL would run into the second field. The length of 16, eight
    // characters of two bytes, shows that reading stops at the field's end.
    EXPECT_EQ(record.reading.size(), 16u);
    EXPECT_EQ(record.secondReading, "\x82\xa0\x82\xa2");
    EXPECT_EQ(ReadGaijiRecord(file, 1).offset, -1);
}

TEST(GaijiFiles, ReadingsReachKanaRowsByTheirFirstTwoBytes) {
    // The row is the last one whose first kana is not above the reading's two bytes: が (82 AA)
    // lies after か (82 A9) and before さ (82 B3), so it gives 1. With the strict flag the lead byte
    // must be 82 or 83, so 81 4A, which shares its second byte with カ, gives -1 instead of 1.
    const struct {
        std::string reading;
        int highest;
        int strictHighest;
    } cases[] = {
        {"\x82\xa0", 0, 0},      // あ
        {"\x82\xaa", 1, 1},      // が: the か row
        {"\x83\x4a", 1, 1},      // カ
        {"\x83\x8f", 9, 9},      // ワ
        {"\x82\xf1", 9, 9},      // ん
        {"\x81\x4a", 1, -1},     // another lead byte: compared as katakana, never an index row
        {"\x82", -1, -1},        // one byte
        {"", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GaijiHighestRow(c.reading), c.highest) << c.reading.size();
        EXPECT_EQ(GaijiHighestRow(c.reading, true), c.strictHighest) << c.reading.size();
    }
    EXPECT_EQ(GaijiKanaRowLabel(0), u"あ行");
    EXPECT_EQ(GaijiKanaRowLabel(9), u"わ行");
}

TEST(GaijiFiles, StitchRecordsAreFoundFromTheStartAndCheckedBeforeUse) {
    const std::vector<std::uint8_t> square = gaijitest::SquareWords();
    const auto withRecord = [&](std::uint16_t code, const std::vector<std::uint8_t>& words) {
        std::vector<std::uint8_t> file;
        gaijitest::AddStitches(file, 0xF440, square);
        gaijitest::AddStitches(file, code, words);
        return file;
    };
    // Words are byte pairs. 80 10 ends a character, and 80 01 or 80 02 takes the next pair as its
    // operand. In the second case the first 80 10 is therefore an operand and the other one the
    // end. In the sixth nothing follows 80 02, so there is no end to find.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        bool found;
    } cases[] = {
        {"second record", withRecord(0xF441, square), true},
        {"skip over an end-like operand", withRecord(0xF441, {0x80, 0x01, 0x80, 0x10, 0x80, 0x10}), true},
        {"no such code", withRecord(0xF442, square), false},
        {"no end command", withRecord(0xF441, {1, 2, 3, 4}), false},
        {"odd length", withRecord(0xF441, {1, 2, 0x80, 0x10, 5}), false},
        {"escape in the last word", withRecord(0xF441, {1, 2, 0x80, 0x02}), false},
        {"length past the end", [&] {
             std::vector<std::uint8_t> f = withRecord(0xF441, square);
             // The index points two bytes before the words, into the record's length. With 200
             // there the record reaches beyond the file.
             f[f.size() - square.size() - 2] = 200;
             return f;
         }(), false},
        {"header cut short", [&] {
             std::vector<std::uint8_t> f = withRecord(0xF442, square);
             // The code bytes F4 41 stand here, high byte first, with nothing after them: the
             // search must not read a length that is not there.
             f.push_back(0xF4);
             f.push_back(0x41);
             return f;
         }(), false},
        {"empty file", {}, false},
    };
    for (const auto& c : cases) {
        // words starts out filled, so an empty result shows that a failed search has cleared it.
        std::vector<std::uint8_t> words{9};
        EXPECT_EQ(FindGaijiStitches(c.file, 0xF441, words), c.found) << c.name;
        EXPECT_EQ(words.empty(), !c.found) << c.name;
    }
}

TEST(GaijiGrid, EachKanaRowBeginsANewLine) {
    const std::vector<std::uint8_t> file = gaijitest::Index(gaijitest::ExampleEntries());
    const tagGaijiIndex index = BuildGaijiIndex(file);
    GaijiCellRecords cells;
    ASSERT_TRUE(FillGaijiGrid(file, index.kanaRows[0], cells));
    std::vector<int> expected(GAIJI_CELLS, -1);
    for (int i = 0; i < 15; ++i) expected[static_cast<std::size_t>(i)] = i;
    // The か row begins at cell 20, not 15: a line has ten cells, and the rest of the あ row's
    // second line stays empty. Records 18 and 19 take a line each, which fills the five lines.
    expected[20] = 15, expected[21] = 16, expected[22] = 17, expected[30] = 18, expected[40] = 19;
    EXPECT_EQ(CellRecords(cells), expected);
    const tagGaijiMargin margin = GaijiMarginOf(cells);
    EXPECT_EQ(margin.rows, (std::array<int, 5>{0, 0, 1, 2, 3}));
    EXPECT_EQ(margin.labelled, (std::array<bool, 5>{true, false, true, true, true}));

    // From the ら row the grid ends where the わ row begins; from the わ row it runs to the end.
    ASSERT_TRUE(FillGaijiGrid(file, index.kanaRows[8], cells));
    EXPECT_EQ(CellRecords(cells), Expected({{0, 24}}));
    ASSERT_TRUE(FillGaijiGrid(file, index.kanaRows[9], cells));
    EXPECT_EQ(CellRecords(cells), Expected({{0, 25}, {1, 26}}));
    // Lines below the last record repeat its row number, here 9.
    EXPECT_EQ(GaijiMarginOf(cells).rows, (std::array<int, 5>{9, 9, 9, 9, 9}));

    // A row the file lacks does not break the lines of the row after it.
    std::vector<Entry> entries;
    std::uint16_t code = 0xF440;
    for (const auto& [count, reading] : std::vector<std::pair<int, std::u16string>>{{1, u"さ"}, {12, u"ハ"}, {1, u"ま"}}) {
        gaijitest::Add(entries, count, reading, code);
    }
    const std::vector<std::uint8_t> gappy = gaijitest::Index(entries);
    ASSERT_TRUE(FillGaijiGrid(gappy, BuildGaijiIndex(gappy).kanaRows[2], cells));
    std::vector<int> lines(GAIJI_CELLS, -1);
    lines[0] = 0;
    for (int i = 0; i < 12; ++i) lines[static_cast<std::size_t>(10 + i)] = 1 + i;
    lines[30] = 13;
    EXPECT_EQ(CellRecords(cells), lines);
    EXPECT_EQ(GaijiMarginOf(cells).rows, (std::array<int, 5>{2, 5, 5, 6, 6}));

    tagGaijiRowEntry outside;
    outside.offset = 80 * 40;
    EXPECT_FALSE(FillGaijiGrid(file, outside, cells));
    EXPECT_FALSE(FillGaijiGrid(file, tagGaijiRowEntry{}, cells));
}

TEST(GaijiPicture, GeometryAndHitTest) {
    const tagGaijiGeometry g = tagGaijiGeometry::ForFrame(530, 248, 17);
    EXPECT_EQ(g.width, 505);
    EXPECT_EQ(g.height, 240);
    EXPECT_EQ(g.margin, 40);
    EXPECT_EQ(g.cell, 40);
    EXPECT_EQ(g.CellRect(13).x, 40 + 6 + 3 * 46);
    EXPECT_EQ(g.CellRect(13).y, 4 + 48);
    EXPECT_EQ(g.FrameRect(0).x, 43);
    // The misses are the margin, the space under the fifth line, the right edge, and x = 517
    // behind the tenth column. That last one must not count as column 10, which would name the
    // first cell of a next line.
    const struct {
        int x, y, cell;
    } hits[] = {{51, 9, 0}, {193, 61, 13}, {20, 9, -1}, {51, 4 + 5 * 48, -1}, {530, 9, -1}, {517, 200, -1}};
    for (const auto& h : hits) EXPECT_EQ(g.CellAt(h.x, h.y, 530, 248), h.cell) << h.x << "," << h.y;
}

TEST(GaijiPicture, TheGlyphIsRasterisedAtTwiceTheCellSizeAndShrunkByAnd) {
    // Cell 26: pictures of 52 pixels, 4 units a pixel, the start at (2, 48).
    const std::vector<std::uint8_t> words = {0x80, 0x02, 4, 8,          // move to (4, 8) units: (3, 46)
                                             40, 0,                      // 10 pixels right
                                             0, 20,                      // 5 pixels up
                                             0x80, 0x01, 0x80, 0x10,     // a colour change, its operand skipped
                                             3, 3,                       // less than a pixel
                                             0x80, 0x10, 100, 100};      // the end: nothing after it
    const CRasterCanvas picture = MakeGaijiCellPicture(words, 26);
    ASSERT_EQ(picture.Width(), 52);
    std::vector<std::pair<int, int>> blue;
    for (int y = 0; y < 52; ++y) {
        for (int x = 0; x < 52; ++x) {
            if (picture.Pixel(x, y) == GAIJI_GLYPH_BLUE) blue.emplace_back(x, y);
            else EXPECT_EQ(picture.Pixel(x, y), GAIJI_WHITE) << x << "," << y;
        }
    }
    std::vector<std::pair<int, int>> expected;
    // A stroke leaves out its last pixel: the first covers x 3 to 12, and (13, 46) comes from the
    // second, which stops at 42 although it ends at 41.
    for (int x = 3; x < 13; ++x) expected.emplace_back(x, 46);
    for (int y = 42; y <= 46; ++y) expected.emplace_back(13, y);
    std::sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    EXPECT_EQ(blue, expected);

    CPadPixels cell(26, 26);
    // Each cell pixel is the AND of four picture pixels. White has all colour bits set, so one
    // blue pixel among the four turns the result blue, and thin lines survive the shrinking.
    cell.AndShrinkHalf(picture.Pixels(), 52, 52, 0, 0);
    EXPECT_EQ(cell.Pixel(1, 23), GAIJI_GLYPH_BLUE);   // (2..3, 46..47)
    EXPECT_EQ(cell.Pixel(6, 21), GAIJI_GLYPH_BLUE);   // (12..13, 42..43)
    EXPECT_EQ(cell.Pixel(6, 20), GAIJI_WHITE);
    EXPECT_EQ(cell.Pixel(0, 23), GAIJI_WHITE);
}

class GaijiPicker : public ::testing::Test {
protected:
    // The model is made in the tests, not here, so a test can change the two files before Open
    // reads them.
    void SetUp() override { gaijitest::WriteFiles(m_folder.Path(), gaijitest::ExampleEntries()); }
    DataFolderSource Folder() {
        return [this](std::filesystem::path& folder) {
            folder = m_folder.Path();
            return true;
        };
    }
    const tagGaijiGeometry m_geometry = tagGaijiGeometry::ForFrame(530, 248, 17);
    TempFolder m_folder;
    RecordingSink m_sink;
    RecordingPadHost m_host;
};

TEST_F(GaijiPicker, ScrollingAndTheKanaRowComboFollowEachOther) {
    CGaijiPickerModel model(&m_sink, &m_host, Folder());
    ASSERT_TRUE(model.Open(m_geometry));
    EXPECT_EQ(model.Records()[14].code, 0xF440 + 14);
    EXPECT_EQ(model.Records()[20].code, 0xF440 + 15);

    // One line down: the grid from record 10, still in the あ row.
    ASSERT_TRUE(model.ScrollTo(1));
    EXPECT_EQ(CellRecords(model.Records()),
              Expected({{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 14}, {10, 15}, {11, 16}, {12, 17}, {20, 18}, {30, 19}, {40, 20}}));
    EXPECT_EQ(model.KanaRowSelection(), 0);
    ASSERT_TRUE(model.ScrollTo(3));
    EXPECT_EQ(model.KanaRowSelection(), 2);
    ASSERT_TRUE(model.ScrollTo(99));  // kept within the range
    EXPECT_EQ(model.ScrollPosition(), 6);

    // The か row: the grid from its first record and the scroll box on its display row.
    ASSERT_TRUE(model.JumpToKanaRow(1));
    EXPECT_EQ(model.ScrollPosition(), 2);
    EXPECT_EQ(model.Records()[0].code, 0xF440 + 15);
    // The わ row lies past the scroll range: the box stops at its end.
    ASSERT_TRUE(model.JumpToKanaRow(9));
    // The わ row is display row 10. The grid shows records 25 and 26 although scroll position 6 by
    // itself would start it at record 21, so the position does not always tell what is in view.
    EXPECT_EQ(model.ScrollPosition(), 6);
    EXPECT_EQ(CellRecords(model.Records()), Expected({{0, 25}, {1, 26}}));
    EXPECT_TRUE(model.Cells()[0].HasPicture());
}

TEST_F(GaijiPicker, ARowMissingFromTheIndexKeepsTheGrid) {
    std::vector<Entry> entries;
    std::uint16_t code = 0xF440;
    gaijitest::Add(entries, 3, u"あ", code);
    gaijitest::Add(entries, 2, u"か", code);
    gaijitest::WriteFiles(m_folder.Path(), entries);
    CGaijiPickerModel model(&m_sink, &m_host, Folder());
    ASSERT_TRUE(model.Open(m_geometry));
    ASSERT_TRUE(model.JumpToKanaRow(1));
    EXPECT_TRUE(model.JumpToKanaRow(6));
    EXPECT_EQ(model.KanaRowSelection(), 1);
    EXPECT_EQ(model.Records()[0].code, 0xF443);
    // Three display rows, at records 0, 3 and 4, are fewer than the five lines, and the range
    // stops at 0 instead of going negative.
    EXPECT_EQ(model.Index().ScrollMax(), 0);

    // Readings that start no kana row: the grid from the first record.
    entries.clear();
    gaijitest::Add(entries, 12, u"AB", code);
    gaijitest::WriteFiles(m_folder.Path(), entries);
    // Open on the same model reads the files anew and replaces the old index. The display rows are
    // now records 9 and 11, yet the grid has to start at record 0, or the first nine would stay
    // out of view.
    ASSERT_TRUE(model.Open(m_geometry));
    EXPECT_EQ(model.Records()[0].code, entries[0].code);
    EXPECT_EQ(model.Records()[11].code, entries[11].code);
}

TEST_F(GaijiPicker, PressAndReleaseOnTheSameCellTypeItsCode) {
    CGaijiPickerModel model(&m_sink, &m_host, Folder());
    ASSERT_TRUE(model.Open(m_geometry));
    model.Hover(3);
    model.Press(3);
    EXPECT_TRUE(model.Release(3));
    model.Press(3);
    model.Release(4);    // another cell
    model.Press(15);
    model.Release(15);   // an empty cell
    model.Release(3);    // no press
    // The one pair comes from the first press and release. Its second character is 0, because the
    // picker types a single code.
    EXPECT_EQ(m_sink.pairs, (std::vector<std::pair<char16_t, char16_t>>{{0xF443, 0}}));
    // The result says whether the hover cell changed, so a caller can leave out a needless
    // repaint.
    EXPECT_TRUE(model.Hover(5));
    EXPECT_FALSE(model.Hover(5));
    EXPECT_TRUE(model.Leave());
    EXPECT_EQ(model.m_nHoverCell, -1);
    EXPECT_FALSE(model.Leave());
}

TEST_F(GaijiPicker, ReadingsShowKatakanaAsOnYomiAndHiraganaAsKunYomi) {
    CGaijiPickerModel model(&m_sink, &m_host, Folder());
    ASSERT_TRUE(model.Open(m_geometry));
    EXPECT_EQ(model.ReadingsText(-1), u" On-yomi ：\n Kun-yomi ：");
    EXPECT_EQ(model.ReadingsText(0), u" On-yomi ：アイ\n Kun-yomi ：");
    // The script decides the line a reading goes to. Cell 20 holds record 15 with one reading of
    // each kind; cell 30 holds record 18, whose hiragana leaves the On-yomi line blank.
    EXPECT_EQ(model.ReadingsText(20), u" On-yomi ：カ\n Kun-yomi ：かわ");
    EXPECT_EQ(model.ReadingsText(30), u" On-yomi ：\n Kun-yomi ：さけ");
    EXPECT_EQ(model.ReadingsText(15), u" On-yomi ：\n Kun-yomi ：");  // an empty cell
}

TEST_F(GaijiPicker, ThePictureHasCellsFramesAndTheMarginRules) {
    CGaijiPickerModel model(&m_sink, &m_host, Folder());
    ASSERT_TRUE(model.Open(m_geometry));
    model.Hover(0);
    const COLORREF face = 0xC0C0C0;
    const CPadPixels picture = model.Paint(face);
    ASSERT_EQ(picture.Width(), m_geometry.width);
    const tagGaijiRect cell = m_geometry.CellRect(0);
    // The square of cell 0: from (20, 20) units, 40 units a side, 208 units on 80 pixels.
    int blue = 0;
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) blue += picture.Pixel(x, y) == GAIJI_GLYPH_BLUE;
    }
    // The 40-unit side is about 15 pixels in the picture and 7 or 8 in the cell after halving. The
    // outline then has some 28 pixels, and 20 leaves room for rounding.
    EXPECT_GT(blue, 20);
    const tagGaijiRect frame = m_geometry.FrameRect(0);
    EXPECT_EQ(picture.Pixel(frame.x + frame.width - 1, frame.y + 10), GAIJI_DARK_GREY);  // raised: right edge
    EXPECT_EQ(picture.Pixel(frame.x, frame.y + 10), GAIJI_WHITE);
    EXPECT_EQ(picture.Pixel(1, 1), face);
    EXPECT_EQ(picture.Pixel(m_geometry.margin + 1, 5), GAIJI_DARK_GREY);
    const int rule = 2 * (m_geometry.cell + 8);
    EXPECT_EQ(picture.Pixel(100, rule - 1), GAIJI_RULE_GREY);  // above the か row
    EXPECT_NE(picture.Pixel(100, m_geometry.cell + 8 - 1), GAIJI_RULE_GREY);
    // Pressed on the hover cell: sunken.
    model.Press(0);
    const CPadPixels pressed = model.Paint(face);
    EXPECT_EQ(pressed.Pixel(frame.x, frame.y + 10), GAIJI_DARK_GREY);
}

TEST_F(GaijiPicker, MissingOrDamagedFilesCloseThePicker) {
    CGaijiPickerModel model(&m_sink, &m_host, Folder());
    std::filesystem::remove(m_folder.Path() / "minchou.exd");
    EXPECT_FALSE(model.Open(m_geometry));
    std::vector<std::uint8_t> stitches;
    // The index is whole at this point; stitches without an end command are enough to make Open
    // fail.
    gaijitest::AddStitches(stitches, 0xF440, {1, 2, 3, 4});  // no end command
    platform::WriteFileAtomic(m_folder.Path() / "minchou.exd", stitches);
    EXPECT_FALSE(model.Open(m_geometry));
    std::filesystem::remove(m_folder.Path() / "gaiji.idx");
    EXPECT_FALSE(model.Open(m_geometry));
    CGaijiPickerModel noFolder(&m_sink, &m_host, [](std::filesystem::path&) { return false; });
    EXPECT_FALSE(noFolder.Open(m_geometry));
    // An empty index opens an empty grid.
    platform::WriteFileAtomic(m_folder.Path() / "gaiji.idx", std::vector<std::uint8_t>{});
    // minchou.exd is still the damaged one, but with no records in the index nothing is looked up
    // in it.
    ASSERT_TRUE(model.Open(m_geometry));
    for (const tagGaijiCell& cell : model.Cells()) EXPECT_FALSE(cell.record.Occupied());
    EXPECT_TRUE(model.ScrollTo(3));
    EXPECT_TRUE(model.JumpToKanaRow(2));
    EXPECT_EQ(model.Index().ScrollMax(), 0);
    EXPECT_TRUE(m_sink.pairs.empty());
}

} // namespace

namespace {

// The built extra-character files (skipped where the build has none): every character of the
// index has stitches that stay inside its picture, and the picker opens on them.
TEST(BuiltExtraCharacters, EveryCharacterFitsItsPicture) {
    std::filesystem::path folder;
    if (!GetDataFilesFolder(folder) || !std::filesystem::exists(folder / "gaiji.idx")) {
        GTEST_SKIP() << "no extra-character files in DataFiles";
    }
    const auto index = platform::ReadWholeFile(folder / "gaiji.idx");
    const auto stitches = platform::ReadWholeFile(folder / "minchou.exd");
    ASSERT_TRUE(index && stitches);
    const tagGaijiIndex rows = BuildGaijiIndex(*index);
    for (const tagGaijiRowEntry& row : rows.kanaRows) EXPECT_TRUE(row.IsSet());
    for (std::size_t i = 0; i < GaijiRecordCount(*index); ++i) {
        const tagGaijiRecord record = ReadGaijiRecord(*index, i);
        std::vector<std::uint8_t> words;
        ASSERT_TRUE(FindGaijiStitches(*stitches, record.code, words)) << std::hex << record.code;
        // Drawn at a cell of 50: no blue pixel on the picture's outermost rows and columns.
        const CRasterCanvas picture = MakeGaijiCellPicture(words, 50);
        int inked = 0;
        // k runs along both the width and the height, which works because the picture is square,
        // 100 by 100 for a cell of 50. The four points lie on the top, bottom, left and right
        // edge.
        for (int k = 0; k < picture.Width(); ++k) {
            for (auto [x, y] : {std::pair{k, 0}, std::pair{k, picture.Height() - 1}, std::pair{0, k},
                                std::pair{picture.Width() - 1, k}}) {
                EXPECT_NE(picture.Pixel(x, y), GAIJI_GLYPH_BLUE) << std::hex << record.code << " at " << x << "," << y;
            }
            for (int y = 0; y < picture.Height(); ++y) inked += picture.Pixel(k, y) == GAIJI_GLYPH_BLUE;
        }
        // A picture without strokes would pass the border check, so a minimum of ink is asked for
        // as well.
        EXPECT_GT(inked, 100) << std::hex << record.code;
    }
    RecordingSink sink;
    CGaijiPickerModel model(&sink, nullptr, [&](std::filesystem::path& f) {
        f = folder;
        return true;
    });
    ASSERT_TRUE(model.Open(tagGaijiGeometry::ForWidth(600, 0)));
    EXPECT_TRUE(model.JumpToKanaRow(9));
    EXPECT_TRUE(model.Cells()[0].HasPicture());
}

} // namespace
