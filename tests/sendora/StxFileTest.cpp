// The transfer library's STX reader: the header and record checks, the pattern rules, the
// scaling of widths and feeds, the point list and its drawing.
#include <cstdint>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "DLL/Sendora/StxFile.h"
#include "embroidery/RecordingCanvas.h"
#include "tests/sendora/StxImages.h"
#include "Brodaline/shapeconv/OrdPatternFiles.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempFolder.h"

using namespace stximage;

TEST(StxFile, ShortOrWrongFilesAreRefusedAndMarkedInvalid) {
    Bytes wrongHeader = Image(Pattern());
    PutU16(wrongHeader, 36, 64);
    Bytes shortRecords = Image(Pattern());
    shortRecords.resize(68 + 36);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"60 bytes", Bytes(60, 0)},
        {"header size 64", wrongHeader},
        {"10 records in 36 bytes", shortRecords},
    };
    for (const auto& c : cases) {
        CStxFile stx;
        EXPECT_FALSE(stx.Read(c.bytes)) << c.name;
        EXPECT_TRUE(stx.m_invalid) << c.name;
    }
}

TEST(StxFile, PatternRulesSetOnlyTheInvalidFlag) {
    auto moved = Pattern();
    std::swap(moved[2], moved[4]);  // body start at index 4: 4 + 1 > half
    auto twoStarts = Pattern();
    twoStarts[1] = C(3);
    auto shortTail = Pattern();
    shortTail[8] = C(0xFF);
    auto commandAfterFinish = Pattern();
    commandAfterFinish[8] = C(5);
    auto noFinish = Pattern();
    noFinish[5] = S(1, 1);
    const struct {
        const char* name;
        std::vector<Rec> records;
        bool invalid;
    } cases[] = {
        {"valid pattern", Pattern(), false},
        {"body start too late", moved, true},
        {"two body starts", twoStarts, true},
        {"two stitches after the finish", shortTail, true},
        {"a command after the finish", commandAfterFinish, true},
        {"no finish", noFinish, true},
        {"no records", {}, true},
    };
    for (const auto& c : cases) {
        CStxFile stx;
        EXPECT_TRUE(stx.Read(Image(c.records))) << c.name;
        EXPECT_EQ(stx.m_invalid, c.invalid) << c.name;
    }
}

TEST(StxFile, PointsComeFromTheStitchesBeforeTheFinish) {
    CStxFile stx;
    ASSERT_TRUE(stx.Read(Image(Pattern(), 0, 0, 10, 10)));
    // Feeds scale by s = 10 (10 x 10 / 10): feed = 10 x byte / 10. Each point carries the
    // running feed before its own stitch.
    const std::vector<CStxFile::Point> expected = {{20, 0}, {18, 1}, {16, 3}, {14, 6}};
    EXPECT_EQ(stx.m_points, expected);
    EXPECT_EQ(stx.m_widthRange, 6);
    EXPECT_EQ(stx.m_feedRange, 10);
    EXPECT_EQ(stx.m_feedMin, 0);
}

TEST(StxFile, WidthsAndFeedsScaleWithTruncatingDivisions) {
    CStxFile stx;
    ASSERT_TRUE(stx.Read(Image({S(2, 5), S(2, -5), C(3), C(0)}, 30, 20, 2, 10)));
    ASSERT_EQ(stx.m_points.size(), 2u);
    EXPECT_EQ(stx.m_points[0].x, 30);  // 22 - 2 = 20, scaled 30 / 20
    EXPECT_EQ(stx.m_points[1].y, 1);   // s = 2 becomes 3; 3 x 5 / 10
    EXPECT_EQ(stx.m_feedMin, 0);
    EXPECT_EQ(stx.m_widthRange, 1);    // equal widths
    EXPECT_EQ(stx.m_feedRange, 1);     // running feeds 0, 1, 0

    CStxFile unscaledFeed;
    ASSERT_TRUE(unscaledFeed.Read(Image({S(2, 5), S(2, 5), C(0)}, 30, 20, 2, 0)));
    EXPECT_EQ(unscaledFeed.m_points[1].y, 0);  // feed denominator 0: every feed is 0
}

TEST(StxFile, RunningFeedsOfAHostileFileStayBounded) {
    // The largest feed scale and feed on every one of 30,000 stitches.
    std::vector<Rec> records(30000, S(-127, 127));
    records.insert(records.end(), {C(3), C(0), S(1, 1), S(1, 1), S(1, 1)});
    CStxFile stx;
    ASSERT_TRUE(stx.Read(Image(records, 65535, 1, 65535, 1)));
    EXPECT_EQ(stx.m_points.back().y, 1'000'000'000);
    EXPECT_EQ(stx.m_feedRange, 1'000'000'000);
    const CStxFile::Point far = CStxFile::DrawPoint(stx.m_points.back(), 20, 6 - stx.m_feedMin);
    EXPECT_EQ(far.y, 400'000'002);
}

TEST(StxFile, DrawingScalesToFortyPercentAndRoundsHalvesAwayFromZero) {
    EXPECT_EQ(CStxFile::DrawPoint({25, -13}, 20, 6), (CStxFile::Point{18, -3}));
    EXPECT_EQ(CStxFile::DrawPoint({-5, 5}, -3, 0), (CStxFile::Point{-3, 2}));

    CStxFile stx;
    ASSERT_TRUE(stx.Read(Image(Pattern())));  // widths 20, 18, 16, 14; every feed 0
    CRecordingCanvas canvas;
    stx.Draw(canvas, 0, 20, 6);
    EXPECT_EQ(canvas.Describe(), "move 16 2\nline 15 2\nline 14 2\nline 14 2\n");

    CStxFile empty;
    CRecordingCanvas untouched;
    empty.Draw(untouched, 0, 20, 6);
    EXPECT_TRUE(untouched.m_ops.empty());
}

TEST(StxFile, ReadsFilesFromDisk) {
    TempFolder temp;
    const auto path = temp.Path() / "rose.stx";
    const Bytes image = Image(Pattern());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
    CStxFile stx;
    EXPECT_TRUE(stx.ReadFile(path));
    EXPECT_FALSE(stx.m_invalid);
    EXPECT_FALSE(stx.ReadFile(temp.Path() / "missing.stx"));
    EXPECT_FALSE(stx.ReadFile({}));

    // A good pattern grown past the largest STX file is not read; a FIFO is never waited on.
    hostile::GrowSparse(path, ORD_MAX_STX_FILE + 1);
    EXPECT_FALSE(stx.ReadFile(path));
    hostile::GrowSparse(path, ORD_MAX_STX_FILE);
    EXPECT_TRUE(stx.ReadFile(path)) << "a file at the limit is read";
    const auto fifo = temp.Path() / "pipe.stx";
    ASSERT_TRUE(hostile::MakeFifo(fifo));
    EXPECT_TRUE(hostile::ReturnsWithoutAWriter(fifo, [&] { EXPECT_FALSE(stx.ReadFile(fifo)); }));
}

// The sample stitches installed with the program are all patterns the machine can use: the File
// Manager sends each of them.
TEST(StxFile, EveryShippedSampleStitchIsUsable) {
    const std::filesystem::path folder = std::filesystem::path(BRODALINE_SAMPLES_DIR) / "Stitches";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".stx") {
            continue;
        }
        ++count;
        CStxFile stx;
        ASSERT_TRUE(stx.ReadFile(entry.path())) << entry.path();
        EXPECT_FALSE(stx.m_invalid) << entry.path().filename();
        EXPECT_FALSE(stx.m_points.empty()) << entry.path().filename();
    }
    EXPECT_EQ(count, 12);
}
