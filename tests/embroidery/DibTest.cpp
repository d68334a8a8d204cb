/*
 * Checks how CDib turns BMP bytes into its public fields and back again. BmpBuilder lays out a
 * file from fields that a test overrides, ReadBmp hands the bytes to CDib::Read, and the tests
 * then look at the pixel count, the colour table and the palette. Write is checked by comparing
 * its output with the input at fixed file offsets. Tests that count message boxes create a
 * RecordingMessages before the call that is to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "embroidery/Dib.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "tests/support/RecordingMessages.h"

namespace {

// Builds a BMP file: file header, 40-byte information header, colour table, an optional gap
// and the pixel bytes.
struct BmpBuilder {
    std::uint16_t signature = 0x4D42;
    std::uint32_t headerSize = 40;
    std::int32_t width = 10;
    std::int32_t height = 3;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t sizeField = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t tableEntries = 0;
    std::uint32_t gap = 0;
    std::int64_t pixelBytes = -1;  // -1: as many as the rows need
    std::int64_t pixelOffset = -1; // -1: right after the table and the gap

    // Rounds a row up to a multiple of four bytes. Ten pixels of 24 bits are 240 bits; 240 + 31 =
    // 271, divided by 32 gives 8 whole words, so 32 bytes.
    std::uint32_t RowBytes() const { return ((width * bits + 31) / 32) * 4; }

    std::vector<std::uint8_t> Build() const {
        // An explicit pixelBytes skips the row arithmetic as well. Builders with a width of
        // 0x7FFFFFFF or a height of INT32_MIN depend on that, because neither the product nor the
        // absolute value would fit an int.
        const std::uint32_t pixels = pixelBytes >= 0 ? static_cast<std::uint32_t>(pixelBytes)
                                                     : RowBytes() * static_cast<std::uint32_t>(std::abs(height));
        // pixelOffset changes only what the header claims: the pixel bytes still follow the table
        // and the gap directly. The 54 is the 14-byte file header plus the 40 bytes written below,
        // whatever headerSize says.
        const std::uint32_t offset = pixelOffset >= 0 ? static_cast<std::uint32_t>(pixelOffset)
                                                      : 54 + 4 * tableEntries + gap;
        platform::BinaryWriter w;
        w.U16(signature);
        w.U32(offset + pixels);
        w.U32(0);
        w.U32(offset);
        w.U32(headerSize);
        w.I32(width);
        w.I32(height);
        w.U16(1);
        w.U16(bits);
        w.U32(compression);
        w.U32(sizeField);
        w.I32(2835);
        w.I32(2835);
        w.U32(colorsUsed);
        w.U32(0);
        // Each channel rises at its own rate so that a swapped order shows: entry 4 is blue 4,
        // green 8, red 12.
        for (std::uint32_t i = 0; i < tableEntries; ++i) {
            w.U8(static_cast<std::uint8_t>(i));        // blue
            w.U8(static_cast<std::uint8_t>(i * 2));    // green
            w.U8(static_cast<std::uint8_t>(i * 3));    // red
            w.U8(0);
        }
        w.Zeros(gap);
        for (std::uint32_t i = 0; i < pixels; ++i) {
            w.U8(static_cast<std::uint8_t>(i * 7 + 1));
        }
        return w.Take();
    }
};

bool ReadBmp(CDib& dib, const std::vector<std::uint8_t>& bytes) {
    platform::BinaryReader r(bytes);
    return dib.Read(r);
}

// Assembles a little-endian value; at + 3 must lie inside the vector. The top byte is widened to
// unsigned first, since shifting an int of 128 or more left by 24 would leave its range.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

} // namespace

TEST(Dib, TwentyFourBitRowsArePaddedAndHaveNoPalette) {
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, BmpBuilder{}.Build()));
    EXPECT_EQ(dib.m_pixelBytes, 96u);  // 8 x 4 x 3
    EXPECT_EQ(dib.m_pixels.size(), 96u);
    EXPECT_EQ(dib.m_tableSize, 0);
    EXPECT_EQ(dib.RgbTable(), nullptr);
    EXPECT_TRUE(dib.m_gdiPalette.empty());
    EXPECT_EQ(dib.Width(), 10);
    EXPECT_EQ(dib.Height(), 3);
}

TEST(Dib, ColourTableSizeByDepthAndColoursUsed) {
    struct Case { std::uint16_t bits; std::uint32_t colorsUsed; int expected; };
    // With colorsUsed at zero, depths of 1, 4 and 8 bits get a full table of 2 to the power of
    // bits, and the deeper ones get none. A set colorsUsed is taken as the count, even at 24 bits,
    // where 3 gives 3 entries.
    const Case cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 20, 20},
                          {16, 0, 0}, {24, 0, 0}, {32, 0, 0}, {24, 3, 3}};
    for (const Case& c : cases) {
        BmpBuilder b;
        b.bits = c.bits;
        b.colorsUsed = c.colorsUsed;
        // The file must really hold the expected entries: a table that runs past the pixel offset
        // makes the read fail, as BadFilesFailAndLeaveTheObjectEmpty shows.
        b.tableEntries = static_cast<std::uint32_t>(c.expected);
        CDib dib;
        ASSERT_TRUE(ReadBmp(dib, b.Build())) << c.bits << "/" << c.colorsUsed;
        EXPECT_EQ(dib.m_tableSize, c.expected);
        EXPECT_EQ(dib.m_gdiPalette.size(), static_cast<std::size_t>(c.expected));
        EXPECT_EQ(dib.m_pixelBytes, b.RowBytes() * 3);
    }
}

TEST(Dib, PaletteTakesRedGreenBlueFromTheTable) {
    BmpBuilder b;
    b.bits = 8;
    b.colorsUsed = 5;
    b.tableEntries = 5;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, b.Build()));
    const tagDibPaletteEntry& e = dib.m_gdiPalette[4];
    EXPECT_EQ(e.m_red, 12);
    EXPECT_EQ(e.m_green, 8);
    EXPECT_EQ(e.m_blue, 4);
    EXPECT_EQ(e.m_flags, 0);
}

TEST(Dib, EightBitRoundTripClosesTheGapBeforeThePixels) {
    BmpBuilder b;
    b.bits = 8;
    b.tableEntries = 256;
    b.gap = 6;
    const auto original = b.Build();
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, original));
    platform::BinaryWriter w;
    ASSERT_TRUE(dib.Write(w));
    const auto& written = w.Data();
    const std::uint32_t pixels = b.RowBytes() * 3;
    // The original pixels start at 54 + 1024 + 6 = 1084; the written file puts them at 1078, right
    // after the table. Offset 10 holds that position and offset 2 the file size, here 1078 + 36 =
    // 1114.
    EXPECT_EQ(U32At(written, 10), 1078u);
    EXPECT_EQ(U32At(written, 2), 1078u + pixels);
    EXPECT_EQ(written.size(), 1078u + pixels);
    EXPECT_EQ(U32At(written, 14 + 20), pixels);  // the size field now says how many
    // Header (but its size field), table and pixels as read.
    EXPECT_TRUE(std::equal(written.begin() + 14, written.begin() + 34, original.begin() + 14));
    EXPECT_TRUE(std::equal(written.begin() + 54, written.begin() + 1078, original.begin() + 54));
    EXPECT_TRUE(std::equal(written.begin() + 1078, written.end(), original.end() - pixels));

    CDib again;
    ASSERT_TRUE(ReadBmp(again, written));
    EXPECT_EQ(again.m_pixels, dib.m_pixels);
    EXPECT_EQ(again.m_tableSize, 256);
}

TEST(Dib, BadFilesFailAndLeaveTheObjectEmpty) {
    auto with = [](auto change) {
        BmpBuilder b;
        change(b);
        return b.Build();
    };
    struct Case { const char* what; std::vector<std::uint8_t> bytes; };
    const std::vector<std::uint8_t> good = BmpBuilder{}.Build();
    // Several cases sit one step past something that is accepted elsewhere. The file header is cut
    // to 13 of its 14 bytes. Eight bits with colorsUsed 0 call for 256 entries where 10 are
    // present. The 2049 rows of 8192 bytes are one row more than PixelAreaCutShortKeepsWhatIsThere
    // reads with the same 8 bytes in the file. Run-length rows fail with no size or with no bytes
    // at all, while 5 of 12 bytes are enough there.
    const Case cases[] = {
        {"signature BA", with([](BmpBuilder& b) { b.signature = 0x4142; })},
        {"12-byte header", with([](BmpBuilder& b) { b.headerSize = 12; })},
        {"short file header", std::vector<std::uint8_t>(good.begin(), good.begin() + 13)},
        {"pixel offset inside the file header", with([](BmpBuilder& b) { b.pixelOffset = 20; })},
        {"pixel offset beyond the file", with([](BmpBuilder& b) { b.pixelOffset = 100000; })},
        {"colour table beyond the block", with([](BmpBuilder& b) { b.bits = 8; b.tableEntries = 10; })},
        {"colours used 0xFFFFFFFF", with([](BmpBuilder& b) { b.colorsUsed = 0xFFFFFFFF; })},
        {"cut-short area beyond the zero-filled limit",
         with([](BmpBuilder& b) { b.bits = 32; b.width = 2048; b.height = 2049; b.pixelBytes = 8; })},
        {"no pixel bytes for run-length rows",
         with([](BmpBuilder& b) { b.bits = 8; b.tableEntries = 256; b.compression = 1; b.sizeField = 12; b.pixelBytes = 0; })},
        {"huge rows", with([](BmpBuilder& b) { b.width = 0x7FFFFFFF; b.height = 0x7FFFFFFF; b.pixelBytes = 8; })},
        {"most negative height", with([](BmpBuilder& b) { b.height = INT32_MIN; b.pixelBytes = 8; })},
        {"zero width", with([](BmpBuilder& b) { b.width = 0; b.pixelBytes = 8; })},
        {"unknown depth", with([](BmpBuilder& b) { b.bits = 7; })},
        {"unknown compression", with([](BmpBuilder& b) { b.compression = 4; })},
        {"run-length with no size", with([](BmpBuilder& b) { b.bits = 8; b.tableEntries = 256; b.compression = 1; })},
    };
    for (const Case& c : cases) {
        RecordingMessages messages;
        CDib dib;
        // Filling the object first gives the checks below their meaning: the failed read has to
        // clear the 96 bytes left by this one, not just leave a new object empty.
        ASSERT_TRUE(ReadBmp(dib, good));
        EXPECT_TRUE(messages.shown.empty()) << c.what;
        EXPECT_FALSE(ReadBmp(dib, c.bytes)) << c.what;
        // The read says so itself: one "Read error" box with the application's caption.
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(messages.shown[0].text, u"Read error") << c.what;
        EXPECT_EQ(messages.shown[0].caption, u"") << c.what;
        EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok) << c.what;
        EXPECT_TRUE(dib.IsEmpty()) << c.what;
        EXPECT_TRUE(dib.m_pixels.empty()) << c.what;
        EXPECT_EQ(dib.m_pixelBytes, 0u) << c.what;
        EXPECT_EQ(dib.m_tableSize, 0) << c.what;
        EXPECT_TRUE(dib.m_gdiPalette.empty()) << c.what;
    }
}

// The size field is taken when it is set, but never below what the rows need (a draw reads
// them all) and never beyond the rows further than the file goes (no allocation from a field).
TEST(Dib, SizeFieldIsTakenWithinTheRowsAndTheFile) {
    struct Case { std::uint32_t sizeField; std::int64_t inFile; std::uint32_t expected; };
    // In these rows the result is the larger of 96 and the smaller of the size field and the bytes
    // in the file: 4 rises to 96, 100 stays, 5000 drops to 120 when the file has 120, and
    // 0xFFFFFFF0 drops to 200.
    const Case cases[] = {{0, 96, 96},   {4, 96, 96},     {96, 96, 96},          {100, 100, 100},
                          {5000, 96, 96}, {5000, 120, 120}, {0xFFFFFFF0u, 200, 200}};
    for (const Case& c : cases) {
        BmpBuilder b;
        b.sizeField = c.sizeField;
        b.pixelBytes = c.inFile;
        const auto bytes = b.Build();
        CDib dib;
        ASSERT_TRUE(ReadBmp(dib, bytes)) << c.sizeField;
        EXPECT_EQ(dib.m_pixelBytes, c.expected) << c.sizeField;
        ASSERT_EQ(dib.m_pixels.size(), c.expected) << c.sizeField;
        EXPECT_TRUE(std::equal(dib.m_pixels.begin(), dib.m_pixels.end(), bytes.begin() + 54)) << c.sizeField;
        platform::BinaryWriter w;
        ASSERT_TRUE(dib.Write(w));
        EXPECT_EQ(U32At(w.Data(), 14 + 20), c.expected) << c.sizeField;
    }
}

// A pixel area cut short keeps the bytes that are there; the rest reads as zero, so a draw of
// the whole header never reaches past the pixels.
TEST(Dib, PixelAreaCutShortKeepsWhatIsThere) {
    struct Case { const char* what; std::uint16_t bits; std::int32_t width, height; std::uint32_t compression;
                  std::uint32_t sizeField; std::int64_t inFile; std::uint32_t expected; };
    // Uncompressed rows are filled up to their full size, 96 bytes for the small ones, whatever is
    // missing. Run-length data has no size that follows from the rows, so 5 of the claimed 12
    // bytes stay 5 with nothing added.
    const Case cases[] = {
        {"one byte short", 24, 10, 3, 0, 0, 95, 96},
        {"half the rows", 24, 10, 3, 0, 0, 50, 96},
        {"no pixel bytes", 24, 10, 3, 0, 0, 0, 96},
        {"size field beyond the file", 24, 10, 3, 0, 200, 50, 96},
        {"run-length rows", 8, 10, 3, 1, 12, 5, 5},
        {"at the zero-filled limit", 32, 2048, 2048, 0, 0, 8, DIB_MAX_COMPLETED_PIXEL_BYTES},
    };
    for (const Case& c : cases) {
        BmpBuilder b;
        b.bits = c.bits;
        b.width = c.width;
        b.height = c.height;
        b.compression = c.compression;
        b.tableEntries = c.bits == 8 ? 256 : 0;
        b.sizeField = c.sizeField;
        b.pixelBytes = c.inFile;
        const auto bytes = b.Build();
        const auto pixelStart = bytes.end() - c.inFile;
        RecordingMessages messages;
        CDib dib;
        ASSERT_TRUE(ReadBmp(dib, bytes)) << c.what;
        EXPECT_TRUE(messages.shown.empty()) << c.what;
        EXPECT_EQ(dib.m_pixelBytes, c.expected) << c.what;
        ASSERT_EQ(dib.m_pixels.size(), c.expected) << c.what;
        EXPECT_TRUE(std::equal(pixelStart, bytes.end(), dib.m_pixels.begin())) << c.what;
        EXPECT_TRUE(std::all_of(dib.m_pixels.begin() + c.inFile, dib.m_pixels.end(), [](std::uint8_t v) { return v == 0; }))
            << c.what;
    }
}

TEST(Dib, TopDownBitmapHasAsManyRowsAsItsHeightsMagnitude) {
    BmpBuilder b;
    b.height = -3;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, b.Build()));
    EXPECT_EQ(dib.m_pixelBytes, 96u);
    EXPECT_EQ(dib.Height(), -3);
}

TEST(Dib, RunLengthBitmapKeepsItsSizeField) {
    BmpBuilder b;
    b.bits = 8;
    b.tableEntries = 256;
    b.compression = 1;
    b.sizeField = 12;
    b.pixelBytes = 12;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, b.Build()));
    EXPECT_EQ(dib.m_pixelBytes, 12u);
}

TEST(Dib, BitFieldMasksAreKeptOnWrite) {
    BmpBuilder b;
    b.bits = 16;
    b.compression = 3;
    b.tableEntries = 3;  // the three masks sit where a table would
    CDib dib;
    const auto original = b.Build();
    ASSERT_TRUE(ReadBmp(dib, original));
    EXPECT_EQ(dib.m_tableSize, 0);
    platform::BinaryWriter w;
    ASSERT_TRUE(dib.Write(w));
    // This is 54 + 3 masks of 4 bytes. The table size is 0, so a Write that placed the pixels by
    // the table alone would give 54 and lose the masks.
    EXPECT_EQ(U32At(w.Data(), 10), 66u);
    EXPECT_TRUE(std::equal(w.Data().begin() + 54, w.Data().end(), original.begin() + 54));
}

TEST(Dib, ReadingASecondBitmapReplacesTheFirst) {
    BmpBuilder first;
    first.bits = 8;
    first.tableEntries = 256;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, first.Build()));
    EXPECT_EQ(dib.m_tableSize, 256);
    ASSERT_TRUE(ReadBmp(dib, BmpBuilder{}.Build()));
    EXPECT_EQ(dib.m_tableSize, 0);
    EXPECT_TRUE(dib.m_gdiPalette.empty());
    // 40 bytes are the information header alone: nothing of the first file's 1024-byte table
    // remains.
    EXPECT_EQ(dib.m_infoBlock.size(), 40u);
    EXPECT_EQ(dib.m_pixelBytes, 96u);
}

TEST(Dib, WriteOnAnEmptyBitmapFailsAndWritesNothing) {
    RecordingMessages messages;
    CDib dib;
    platform::BinaryWriter w;
    EXPECT_FALSE(dib.Write(w));
    EXPECT_EQ(w.Size(), 0u);
    ASSERT_TRUE(ReadBmp(dib, BmpBuilder{}.Build()));
    dib.Free();
    EXPECT_FALSE(dib.Write(w));
    EXPECT_EQ(w.Size(), 0u);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, u"Write error");
    EXPECT_EQ(messages.shown[1].text, u"Write error");
}

TEST(Dib, ReadsAtTheReadersPosition) {
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    const auto bmp = BmpBuilder{}.Build();
    bytes.insert(bytes.end(), bmp.begin(), bmp.end());
    bytes.push_back(9);
    platform::BinaryReader r(bytes);
    // The pixel offset in the header counts from the signature, not from the start of the reader's
    // data, and here the two differ by 3. The read ends after the last pixel byte, which leaves
    // the trailing 9 for the caller.
    r.Skip(3);
    CDib dib;
    ASSERT_TRUE(dib.Read(r));
    EXPECT_EQ(r.Remaining(), 1u);
}
