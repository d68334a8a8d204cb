// The parts of the font compiler: the Hershey reader, the picture tracing, and the
// extra-character files it writes.
#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "tests/fonts/FontTestSupport.h"
#include "tools/stitchfonts/BitImage.h"
#include "tools/stitchfonts/ExtraCharacterFiles.h"
#include "tools/stitchfonts/HersheyFont.h"
#include "tools/stitchfonts/JapaneseSet.h"

namespace {

using namespace stitchfonts;

TEST(HersheyFont, ReadsRecordsThatRunOverSeveralLines) {
    CHersheyFont font;
    std::string error;
    // A 'V' whose record is broken after its bearings, then a pen lift between two strokes.
    ASSERT_TRUE(font.Parse("12345  6JZ\nNFRZ RVFRZ\n  501  1JZ\n", error)) << error;
    ASSERT_EQ(font.Count(), 2u);
    // Coordinates are letters measured from 'R': 'J' is 74 - 82 = -8 and 'Z' is 90 - 82 = 8. The
    // count of 6 includes this bearing pair, and line breaks do not count as characters.
    EXPECT_EQ(font.At(0).left, -8);
    EXPECT_EQ(font.At(0).right, 8);
    // The pair " R" is the pen lift, so NF RZ and VF RZ become separate strokes. The second begins
    // at 'V', 86 - 82 = 4.
    ASSERT_EQ(font.At(0).strokes.size(), 2u);
    EXPECT_EQ(font.At(0).strokes[1].front().x, 4);
    // A count of 1 covers the bearings alone: a valid glyph with a width and no strokes.
    EXPECT_TRUE(font.At(1).strokes.empty());
}

TEST(HersheyFont, RefusesDamagedRecords) {
    // In order: a count of 9 pairs with only 3 present, a letter inside the count columns, a text
    // shorter than the record head, and no text at all, which is an error and not an empty font.
    const char* damaged[] = {"12345  9JZNFRZ\n", "12345 x6JZNFRZ\n", "123", ""};
    for (const char* text : damaged) {
        CHersheyFont font;
        std::string error;
        EXPECT_FALSE(font.Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(BitImageTracing, ASquareHasOneOuterAndOneInnerBoundary) {
    // Draws a wall three pixels thick: the square covers 4 to 15 both ways and its hole 7 to 12,
    // which gives one loop around the outside and one around the hole.
    CBitImage img(20, 20);
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x)
            if (x < 7 || x >= 13 || y < 7 || y >= 13) img.Set(x, y, true);
    const std::vector<Polyline> loops = TraceContours(img);
    ASSERT_EQ(loops.size(), 2u);
    // A closed loop repeats its first point at the end, so code that walks the points needs no
    // extra closing segment.
    for (const Polyline& l : loops) EXPECT_NEAR(Length(l.front() - l.back()), 0, 1e-9);
}

TEST(BitImageTracing, AThickBarBecomesOneCentreLineOfItsWidth) {
    CBitImage img(60, 20);
    img.DrawThickLine({8, 10}, {52, 10}, 4);
    img.DrawThickLine({30.5, 2.5}, {30.5, 2.5}, 1.2);   // a lone dot above it
    const std::vector<SkeletonPath> paths = TraceSkeleton(img);
    ASSERT_EQ(paths.size(), 2u);
    // The order of the paths is not promised, so bar and dot are told apart by their number of
    // points.
    const SkeletonPath& bar = paths[0].pts.size() > 1 ? paths[0] : paths[1];
    const SkeletonPath& dot = paths[0].pts.size() > 1 ? paths[1] : paths[0];
    EXPECT_EQ(dot.pts.size(), 1u);
    // The bar is 44 long between its end points, and the thickness of 4 acts as a radius that
    // lengthens it at both ends. The expected 44 + 6.4 = 50.4 therefore lets the centre line run
    // into the rounded ends, with a tolerance of 6.
    EXPECT_NEAR(PolylineLength(bar.pts), 44 + 2 * 0.8 * 4, 6);
    // Two points at either end are skipped, since the radius need not hold there. Writing i + 2 <
    // size() avoids size() - 2, which would wrap around for a very short path.
    for (std::size_t i = 2; i + 2 < bar.radius.size(); ++i) EXPECT_NEAR(bar.radius[i], 4.2, 1.0);
    for (Vec v : bar.pts) EXPECT_NEAR(v.y, 10, 1.0);
}

TEST(BitImageTracing, CrossingBarsTraceAsTwoStraightLinesAndSmallHolesAreNoStrokes) {
    CBitImage img(80, 80);
    img.DrawThickLine({10, 40}, {70, 40}, 4);
    img.DrawThickLine({40, 10}, {40, 70}, 4);
    img.Set(40, 40, false);   // a pinhole in the crossing
    const std::vector<SkeletonPath> paths = TraceSkeleton(img);
    // Four arms meet in the crossing, yet they must be joined into two through lines, and the
    // pinhole must not add a loop of its own.
    ASSERT_EQ(paths.size(), 2u);
    for (const SkeletonPath& p : paths) {
        const Vec d = p.pts.back() - p.pts.front();
        EXPECT_GT(Length(d), 60);
        EXPECT_TRUE(std::abs(d.x) < 3 || std::abs(d.y) < 3) << d.x << ", " << d.y;
    }
}

TEST(ExtraCharacterFiles, RecordsHoldShiftJisReadingsOfAtMostFifteenBytes) {
    std::vector<std::uint8_t> record;
    ASSERT_TRUE(GaijiRecord(0xF4A5, u"コウ", u"たかい", record));
    ASSERT_EQ(record.size(), GAIJI_RECORD_BYTES);
    // The code is stored low byte first, so 0xF4A5 begins with A5. The two readings follow in
    // 16-byte fields at offsets 16 and 32.
    EXPECT_EQ(record[0], 0xA5);
    EXPECT_EQ(record[1], 0xF4);
    EXPECT_EQ(record[16], 0x83);   // katakana lead byte
    EXPECT_EQ(record[32], 0x82);   // hiragana lead byte
    // Two katakana take four bytes, so the fifth byte of the field is the terminator. That byte
    // must always fit, which limits a reading to 15 bytes.
    EXPECT_EQ(record[16 + 4], 0);
    EXPECT_FALSE(GaijiRecord(0xF440, u"あいうえおかきく", u"", record));   // 16 bytes
    EXPECT_EQ(KanaRow(u"あがる"), 0);
    // Voiced and small kana count with their base row: ガ with か in row 1, ョ with や in row 7. Only
    // the first character decides, and anything that is not kana gives -1.
    EXPECT_EQ(KanaRow(u"ガ"), 1);
    EXPECT_EQ(KanaRow(u"ョ"), 7);
    EXPECT_EQ(KanaRow(u"ん"), 9);
    EXPECT_EQ(KanaRow(u"A"), -1);
}

// The built "gaiji.idx" and "minchou.exd" as the picker reads them.
TEST(ExtraCharacterFiles, TheBuiltIndexRunsThroughEveryKanaRowAndEachCodeHasStitches) {
    const auto idx = platform::ReadWholeFile(fonttest::DataFiles() / "gaiji.idx");
    const auto exd = platform::ReadWholeFile(fonttest::DataFiles() / "minchou.exd");
    ASSERT_TRUE(idx && exd);
    ASSERT_EQ(idx->size() % GAIJI_RECORD_BYTES, 0u);
    ASSERT_EQ(idx->size() / GAIJI_RECORD_BYTES, ExtraCharacters().size());
    CCompressTable table;
    table.SetKanjiFontFile(fonttest::DataFiles() / "minchou.knj");
    int lastRow = 0;
    std::vector<bool> rows(10, false);
    for (std::size_t at = 0; at < idx->size(); at += GAIJI_RECORD_BYTES) {
        const std::uint16_t code = static_cast<std::uint16_t>((*idx)[at] | (*idx)[at + 1] << 8);
        const std::string reading(reinterpret_cast<const char*>(idx->data() + at + 16));
        const int row = KanaRow(platform::DecodeCodePage(reading, platform::CodePage::Cp932));
        // With lastRow starting at 0 this also stops on the -1 of an unreadable reading, before
        // the row is used as a subscript below.
        ASSERT_GE(row, lastRow) << "records out of reading order";
        lastRow = row;
        rows[static_cast<std::size_t>(row)] = true;
        EXPECT_TRUE(table.FindGlyph(code, nullptr)) << std::hex << code;
        // Its stitch record, searched from the start as the picker does.
        bool found = false;
        // Records follow each other without an index: a 4-byte head, then as many bytes as its
        // length field says. Each step moves at least 4 bytes, so the search ends even when a
        // length is zero.
        for (std::size_t p = 0; p + 4 <= exd->size();) {
            const std::size_t length = (*exd)[p + 2] | (*exd)[p + 3] << 8;
            ASSERT_LE(p + 4 + length, exd->size());
            // Here the code is stored high byte first, the reverse of "gaiji.idx", while the
            // length beside it is low byte first.
            if ((*exd)[p] == code >> 8 && (*exd)[p + 1] == (code & 0xFF)) {
                found = true;
                ASSERT_GE(length, 4u);
                EXPECT_EQ((*exd)[p + 4 + length - 2], 0x80);
                EXPECT_EQ((*exd)[p + 4 + length - 1], 0x10);
                break;
            }
            p += 4 + length;
        }
        EXPECT_TRUE(found) << std::hex << code;
    }
    // Sorted records alone would pass with a row left empty, so all ten rows must have been met at
    // least once.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), true), 10);
}

} // namespace
