/*
 * Turns chart text into colour records and back, finds chart files in a folder and chooses the one
 * to show first. The tests go from one line to a whole text, then to files on disk, and last to
 * the charts installed beside the program. Reading reports failure by its return value and leaves
 * the caller's rows alone. Names are held as bytes in a code page, at most 30 of them, so the code
 * page passed in decides where a name may be cut.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <set>

#include "Brodaline/app/ColorNames.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/ThreadChartFile.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::CodePage;

// Binary mode keeps the line ends as given, and the temporary stream closes at the end of the
// statement, so the file is complete before it is read.
void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

// Fields count from 0: the code is field 0, the name field 2, and red, green, blue and brand are
// fields 4 to 7. What stands in fields 1 and 3 has no effect. In the "Mixed" line red 300 becomes
// 300 - 256 = 44, while green -5 gives 0 and not 251, and the blanks before 77 are skipped.
TEST(ThreadChartFile, LinesBecomeColourRecords) {
    struct Case {
        const char* line;
        int code, red, green, blue, brand;
        const char* name;
    } cases[] = {
        {"204,x,Yellow,y,255,255,23,9", 204, 255, 255, 23, 9, "Yellow"},
        {"204,,Yellow", 204, 0, 0, 0, 0, "Yellow"},                       // short line: zeros
        {"", 0, 0, 0, 0, 0, ""},                                          // nothing at all
        {"12abc,,Mixed,,300,-5,  77,9 and more, text", 12, 44, 0, 77, 9, "Mixed"},  // leading digits, low 8 bits
        {"SB,,Snow White,,250,250,250,10", 9999, 250, 250, 250, 10, "Snow White"},  // brand 10's SB
        {" SB ,,Snow,,1,2,3,10\r", 9999, 1, 2, 3, 10, "Snow"},
        {"SB,,Snow,,1,2,3,9", 0, 1, 2, 3, 9, "Snow"},                     // SB only in brand 10
        {"7,,A name of exactly forty characters....,,1,2,3,30", 7, 1, 2, 3, 30,
         "A name of exactly forty charac"},                              // cut to 30 bytes
        {"99999999999,,Huge,,1,2,3,4", 2147483647, 1, 2, 3, 4, "Huge"},   // kept within int32
    };
    for (const Case& c : cases) {
        const tagColorData color = ParseThreadChartLine(c.line, CodePage::Cp1252);
        EXPECT_EQ(color.m_threadCode, c.code) << c.line;
        EXPECT_EQ(color.m_red, c.red) << c.line;
        EXPECT_EQ(color.m_green, c.green) << c.line;
        EXPECT_EQ(color.m_blue, c.blue) << c.line;
        EXPECT_EQ(color.m_brand, c.brand) << c.line;
        EXPECT_EQ(color.Name(), c.name) << c.line;
        // A name fills bytes 0 to 29 at most, so these two stay zero even after the forty
        // character name is cut, and the name is always terminated.
        EXPECT_EQ(color.m_name[30], 0) << c.line;
        EXPECT_EQ(color.m_name[31], 0) << c.line;
    }
}

TEST(ThreadChartFile, DoubleByteNamesAreNeverCutInsideACharacter) {
    // Sixteen kanji are 32 bytes in CP932; "a" and fifteen are 31.
    const std::u16string kanji(16, u'\u6F22');
    tagColorData color;
    // 32 bytes are cut to 30, which is fifteen whole kanji.
    SetColorName(color, kanji, CodePage::Cp932);
    EXPECT_EQ(color.Name().size(), 30u);
    EXPECT_EQ(ColorNameText(color, CodePage::Cp932), std::u16string(15, u'\u6F22'));

    // A plain cut at 30 would split the fifteenth kanji, so it is dropped whole: 1 + 14 * 2 = 29
    // bytes.
    SetColorName(color, u"a" + std::u16string(15, u'\u6F22'), CodePage::Cp932);
    EXPECT_EQ(color.Name().size(), 29u);
    EXPECT_EQ(ColorNameText(color, CodePage::Cp932), u"a" + std::u16string(14, u'\u6F22'));

    // The same names from a chart file's bytes, and a lead byte left alone at the end.
    const std::string bytes = platform::EncodeCodePage(kanji, CodePage::Cp932);
    // The second byte of a CP932 character is 0x40 or higher, so splitting the line at commas
    // (0x2C) cannot break a kanji.
    EXPECT_EQ(ParseThreadChartLine("1,," + bytes + ",,0,0,0,0", CodePage::Cp932).Name().size(), 30u);
    // The text is far below the limit, yet the lone lead byte goes, since it is half a character.
    // In CP1252 the same byte is a whole character and stays.
    EXPECT_EQ(CutCodePageText("ab\x8A", CodePage::Cp932, 30), "ab");
    EXPECT_EQ(CutCodePageText("ab\x8A", CodePage::Cp1252, 30), "ab\x8A");
}

TEST(ThreadChartFile, ChartTextSkipsEmptyLinesAndRoundTrips) {
    // Covers both kinds of line end, empty lines in each, and a last line that has no end at all.
    const auto rows = ParseThreadChart("1,,White,,255,255,255,9\r\n\r\n\n2,,Black,,0,0,0,9", CodePage::Cp1252);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name(), "White");
    EXPECT_EQ(rows[1].m_threadCode, 2);

    tagColorData color;
    color.m_red = 1;
    color.m_green = 2;
    color.m_blue = 3;
    color.m_brand = 31;
    color.m_threadCode = 42;
    color.SetName("Moss 4");
    // Each number differs from the others, so two fields swapped between writing and parsing would
    // show here.
    EXPECT_EQ(ParseThreadChartLine(FormatThreadChartLine(color), CodePage::Cp1252), color);
}

TEST(ThreadChartFile, ChartFilesAreListedUnderTheirBrandNames) {
    TempFolder folder;
    WriteText(folder.Path() / "orvane POLYESTER.tch", "1,,White,,255,255,255,9\n");
    WriteText(folder.Path() / "Default.TCH", "");
    WriteText(folder.Path() / "My Own.tch", "");
    // This hidden file, the text file and the folder below must not be listed, although two of the
    // three end in .tch.
    WriteText(folder.Path() / ".hidden.tch", "");
    WriteText(folder.Path() / "notes.txt", "");
    std::filesystem::create_directory(folder.Path() / "folder.tch");

    // The extension counts in either case. The expected order is that of the file names (Default,
    // My Own, orvane); by title, My Own would come first.
    const auto charts = ListThreadCharts(folder.Path());
    ASSERT_EQ(charts.size(), 3u);
    EXPECT_EQ(charts[0].title, u"Orvane");  // "default" is brand 0's chart
    EXPECT_EQ(charts[1].title, u"My Own");
    EXPECT_EQ(charts[2].title, u"ORVANE Polyester");
    EXPECT_EQ(charts[2].path.filename(), "orvane POLYESTER.tch");

    // Three rows are there beforehand and one afterwards, so a successful read replaces the rows
    // and does not append to them.
    std::vector<tagColorData> rows(3);
    EXPECT_TRUE(ReadThreadChart(charts[2].path, CodePage::Cp1252, rows));
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_FALSE(ReadThreadChart(folder.Path() / "missing.tch", CodePage::Cp1252, rows));
    EXPECT_FALSE(ReadThreadChart(folder.Path() / "folder.tch", CodePage::Cp1252, rows));
    EXPECT_EQ(rows.size(), 1u) << "a chart that cannot be read leaves the rows";
    EXPECT_TRUE(ListThreadCharts(folder.Path() / "missing").empty());
}

// A chart larger than the limit is not read (its first colours are not taken either); a FIFO
// is never waited on.
TEST(ThreadChartFile, AChartBeyondTheLimitOrAFifoLeavesTheRows) {
    TempFolder folder;
    const auto chart = folder.Path() / "Large.tch";
    WriteText(chart, "1,,White,,255,255,255,9\n");
    // The valid first line is still in place, so the refusal can only come from the size.
    hostile::GrowSparse(chart, THREAD_CHART_MAX_BYTES + 1);
    std::vector<tagColorData> rows(3);
    EXPECT_FALSE(ReadThreadChart(chart, CodePage::Cp1252, rows));
    EXPECT_EQ(rows.size(), 3u);
    hostile::GrowSparse(chart, THREAD_CHART_MAX_BYTES);
    EXPECT_TRUE(ReadThreadChart(chart, CodePage::Cp1252, rows)) << "a chart at the limit is read";

    const auto fifo = folder.Path() / "Pipe.tch";
    ASSERT_TRUE(hostile::MakeFifo(fifo));
    // Starts as true so that the false below must come from the call. Opening a FIFO for reading
    // normally blocks until something opens it for writing, and nothing does here.
    bool read = true;
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(fifo, [&] { read = ReadThreadChart(fifo, CodePage::Cp1252, rows); }));
    EXPECT_FALSE(read);
}

TEST(ThreadChartFile, BrandNineIsTheFirstChoiceWithoutRegardToCase) {
    EXPECT_EQ(FindDefaultChartItem({u"Orvane", u"orvane POLYESTER", u"Custom Color"}), 1);
    // A title that merely begins with the brand's name is also chosen.
    EXPECT_EQ(FindDefaultChartItem({u"Orvane", u"ORVANE Polyester 2"}), 1);
    EXPECT_EQ(FindDefaultChartItem({u"Orvane", u"Custom Color"}), 0);
    // An empty list gives 0 as well, so the result is no proof that an item exists.
    EXPECT_EQ(FindDefaultChartItem({}), 0);
    // The comparison ignores case but not spacing: the two blanks match a known chart, whose title
    // then replaces the text. With one blank nothing matches and the text comes back unchanged.
    EXPECT_EQ(ThreadChartTitle(u"r-a quilting  25WT cotton"), u"R-A Quilting 25wt");
    EXPECT_EQ(ThreadChartTitle(u"R-A Quilting 25wt Cotton"), u"R-A Quilting 25wt Cotton") << "one blank is another title";
    EXPECT_EQ(ThreadBrandDisplayName(36), u"Iris UltraBrite Polyester");
    EXPECT_EQ(ThreadBrandDisplayName(37), u"");
}

TEST(ThreadChartFile, OurChartsLieInTheDataFilesFolderBesideTheProgram) {
    std::filesystem::path folder;
    ASSERT_TRUE(GetDataFilesFolder(folder));
    const auto charts = ListThreadCharts(folder);
    std::vector<std::u16string> titles;
    for (const ThreadChartEntry& chart : charts) {
        titles.push_back(chart.title);
        std::vector<tagColorData> rows;
        ASSERT_TRUE(ReadThreadChart(chart.path, CodePage::Cp1252, rows));
        EXPECT_GE(rows.size(), 10u) << chart.path;
        std::set<int> codes;
        for (const tagColorData& row : rows) {
            EXPECT_FALSE(row.Name().empty()) << chart.path;
            // Ties the brand number in each row to the title found from the file name, so a row
            // copied from another brand's chart fails.
            EXPECT_EQ(ThreadBrandDisplayName(row.m_brand), chart.title) << chart.path << " " << row.Name();
            codes.insert(row.m_threadCode);
        }
        // A set drops duplicates, so equal sizes mean that no code repeats. Codes that cannot be
        // read become 0 and would show up here once there are two.
        EXPECT_EQ(codes.size(), rows.size()) << "codes once each in " << chart.path;
    }
    // Must stop the test before the next line, because index 0 of an empty list would be out of
    // range.
    ASSERT_GE(charts.size(), 3u);
    EXPECT_EQ(titles[static_cast<std::size_t>(FindDefaultChartItem(titles))], u"ORVANE Polyester");
}
