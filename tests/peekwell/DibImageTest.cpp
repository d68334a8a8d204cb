// The layout picture's bitmap decoder: each depth and coding CDib reads, the size bounds, the
// stretch over the panel.
#include <gtest/gtest.h>

#include "DLL/Peekwell/DibImage.h"
#include "DLL/Peekwell/PreviewBitmap.h"
#include "platform/BinaryReader.h"
#include "tests/peekwell/PeekwellSamples.h"

using peekwelltest::BitmapBytes;
using peekwelltest::Bytes;

namespace {

std::optional<tagDibImage> Decode(const Bytes& bytes) {
    platform::BinaryReader reader(bytes);
    CDib dib;
    if (!dib.Read(reader)) {
        ADD_FAILURE() << "not a bitmap";
        return std::nullopt;
    }
    return DecodeDib(dib);
}

// A run-length coded bitmap of 8 or 4 bits with a four-colour table.
Bytes RunLengthBytes(int width, int height, bool fourBits, const Bytes& code) {
    Bytes bytes = BitmapBytes(width, height, fourBits ? 4 : 8, [](int, int) { return 0u; },
                              {0x000000, 0x0000FF, 0x00FF00, 0xFF0000});
    platform::BinaryReader reader(bytes);
    CDib dib;
    EXPECT_TRUE(dib.Read(reader));
    peekwelltest::PutLe(dib.m_infoBlock, 16, fourBits ? 2 : 1);
    dib.m_pixels = code;
    dib.m_pixelBytes = static_cast<std::uint32_t>(code.size());
    platform::BinaryWriter out;
    EXPECT_TRUE(dib.Write(out));
    return out.Take();
}

} // namespace

TEST(DibImage, DecodesEveryDepthTopRowFirst) {
    const auto pattern = [](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % 4); };
    const std::vector<COLORREF> table{0x102030, 0x0000FF, 0x00FF00, 0xFF0000};
    struct Case {
        int bits;
        std::vector<COLORREF> table;
    };
    for (const Case& c : {Case{1, {table[0], table[1]}}, Case{4, table}, Case{8, table}, Case{24, {}}}) {
        const auto colorOf = [&](int x, int y) {
            const std::uint32_t index = c.bits == 1 ? pattern(x, y) % 2 : pattern(x, y);
            return c.bits == 24 ? table[index] : index;
        };
        const auto image = Decode(BitmapBytes(13, 5, c.bits, colorOf, c.table));
        ASSERT_TRUE(image) << c.bits;
        ASSERT_EQ(image->width, 13);
        ASSERT_EQ(image->height, 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 13; ++x) {
                const std::uint32_t index = c.bits == 1 ? pattern(x, y) % 2 : pattern(x, y);
                EXPECT_EQ(image->pixels[y * 13 + x], table[index]) << c.bits << " bits at " << x << "," << y;
            }
        }
    }
}

TEST(DibImage, AnIndexPastTheTableIsBlack) {
    const auto indexOf = [](int x, int) { return x == 0 ? 1u : 200u; };
    const auto image = Decode(BitmapBytes(2, 1, 8, indexOf, {0xFFFFFF, 0x00FF00}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels[0], 0x00FF00u);
    EXPECT_EQ(image->pixels[1], 0u);
}

TEST(DibImage, DecodesRunLengthCoding) {
    // Bottom row: three of colour 1, an absolute run 2 3 1; end of line; top row: a move right
    // by two, one of colour 2; end of bitmap.
    const auto eight = Decode(RunLengthBytes(6, 2, false, {3, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 0, 1, 2, 0, 1}));
    ASSERT_TRUE(eight);
    const std::vector<std::uint32_t> expected{0, 0, 0x00FF00, 0, 0, 0,  // top row, skipped pixels colour 0
                                              0x0000FF, 0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF};
    EXPECT_EQ(eight->pixels, expected);
    // Four bits: a run alternates the two nibbles of its byte; an absolute run reads nibbles.
    const auto four = Decode(RunLengthBytes(5, 1, true, {5, 0x12, 0, 0, 0, 1}));
    ASSERT_TRUE(four);
    EXPECT_EQ(four->pixels, (std::vector<std::uint32_t>{0x0000FF, 0x00FF00, 0x0000FF, 0x00FF00, 0x0000FF}));
    const auto absolute = Decode(RunLengthBytes(3, 1, true, {0, 3, 0x31, 0x20, 0, 1}));
    ASSERT_TRUE(absolute);
    EXPECT_EQ(absolute->pixels, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF, 0x00FF00}));
}

TEST(DibImage, RefusesBitmapsBeyondTheBoundsBeforeAllocating) {
    // A run-length bitmap may claim any size in a few bytes.
    const Bytes code{0, 1};
    for (auto [w, h] : {std::pair{kMaxDibSide + 1, 1}, std::pair{1, kMaxDibSide + 1}, std::pair{3000, 3000}}) {
        Bytes bytes = RunLengthBytes(1, 1, false, code);
        peekwelltest::PutLe(bytes, 14 + 4, static_cast<std::uint32_t>(w));
        peekwelltest::PutLe(bytes, 14 + 8, static_cast<std::uint32_t>(h));
        EXPECT_FALSE(Decode(bytes)) << w << " x " << h;
    }
    EXPECT_TRUE(Decode(RunLengthBytes(kMaxDibSide, 1, false, code)));
}

TEST(DibImage, StretchesOverTheRectangleByNearestPixel) {
    tagDibImage image{2, 2, {1, 2, 3, 4}};
    CPreviewBitmap panel(5, 12, 0xDCDCDC);
    StretchInto(image, panel, 4, 4);
    EXPECT_EQ(panel.Pixel(0, 0), 1u);
    EXPECT_EQ(panel.Pixel(3, 0), 2u);
    EXPECT_EQ(panel.Pixel(1, 3), 3u);
    EXPECT_EQ(panel.Pixel(2, 2), 4u);
    EXPECT_EQ(panel.Pixel(4, 0), 0xDCDCDCu);  // outside the rectangle nothing changes
    EXPECT_EQ(panel.Pixel(0, 4), 0xDCDCDCu);
}
