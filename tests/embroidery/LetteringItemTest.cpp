/*
 * Writes lettering as an edit item, reads it back and checks that characters, colour, placement
 * and stitches survive, and that damaged lettering is turned down without losing its neighbours.
 * WriteWithItems builds an image and works out where the item block and the first payload start.
 * The damage test then patches single fields there, and FixSum must run after each patch so that
 * the stored sum matches the bytes again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "embroidery/EmbCompData.h"
#include "tests/embroidery/FileTestUtil.h"
#include "tests/embroidery/TestFontBuilder.h"

using filetest::I32At;
using filetest::PutI32;

namespace {

CEmbCompChar Char(const testfont::Glyph& glyph, int gap, int size) {
    CEmbCompChar c;
    c.SetGlyph(glyph.Bytes(256));
    c.m_gap = gap;
    c.m_sizePercent = size;
    return c;
}

// Three characters as the letter window leaves them: regenerated, stripped and centred.
std::unique_ptr<CEmbCompData> Lettering() {
    auto node = std::make_unique<CEmbCompData>();
    node->InsertChar(0, Char(testfont::SatinGlyph(), 10, 100));
    node->InsertChar(1, Char(testfont::SpaceGlyph(), 0, 80));
    node->InsertChar(2, Char(testfont::RunningGlyph(), 5, 120));
    node->m_textColorIndex = -1;
    node->m_textCustomColor = filetest::CustomColor(90, 10, 0, "Brand ten");
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(node->Regenerate());
    node->StripMarks();
    EXPECT_TRUE(node->CenterOnOrigin());
    node->SetPosition(-35, 60);
    node->SetAngle(30);
    node->RecalcExtents();
    return node;
}

struct Written {
    std::vector<std::uint8_t> bytes;
    // Both offsets count from the start of bytes and stay valid only while the image keeps its
    // length, which the patch helpers below respect.
    std::size_t block;
    std::size_t payload;  // of the first item
};

Written WriteWithItems(int type, std::vector<CEmbNode*> nodes) {
    // Built on the first call and shared by later ones, so every image has the same flat design.
    static auto flat = filetest::SampleDesign(2);
    Written w;
    w.bytes = filetest::WriteImage(type, flat.get(), nodes);
    // The block's offset is stored at a place that depends on the format: at the fixed byte 64 +
    // 16 + 12 = 92 for OVZ, otherwise in the four bytes just before the position that the file's
    // first integer gives.
    const std::size_t trailerOffsetField = type == EMB_FILE_OVZ ? 64 + 16 + 12 : I32At(w.bytes, 0) - 4;
    w.block = static_cast<std::size_t>(I32At(w.bytes, trailerOffsetField));
    // The block starts with 16 bytes and then 36 for each item, so with three items the first
    // payload begins 16 + 108 = 124 bytes after the block.
    w.payload = w.block + 16 + 36 * nodes.size();
    return w;
}

// Adds up every byte from the first payload to the end of the image, modulo 2^32, and stores the
// result 12 bytes into the block. Bytes before the payload do not count.
void FixSum(Written& w) {
    std::uint32_t sum = 0;
    for (std::size_t i = w.payload; i < w.bytes.size(); ++i) {
        sum += w.bytes[i];
    }
    PutI32(w.bytes, w.block + 12, static_cast<std::int32_t>(sum));
}

// Overwrites in place, so the bytes at the offset must already exist; nothing is inserted and
// later offsets hold.
void PutF64(std::vector<std::uint8_t>& bytes, std::size_t offset, double v) {
    platform::BinaryWriter w;
    w.F64(v);
    std::copy(w.Data().begin(), w.Data().end(), bytes.begin() + static_cast<long>(offset));
}

} // namespace

TEST(LetteringItem, RoundTripRebuildsTheSameLettering) {
    auto text = Lettering();
    for (int type : {EMB_FILE_OVMPLUS, EMB_FILE_OVZ}) {
        Written w = WriteWithItems(type, {text.get()});
        EXPECT_EQ(I32At(w.bytes, w.block + 16), EDIT_ITEM_LETTERING);
        EXPECT_EQ(I32At(w.bytes, w.payload), 168);  // glyph data after 132 + 12 x 3
        EXPECT_EQ(I32At(w.bytes, w.payload + 4), 3);
        // Offset 88 holds the text colour index, and -1 goes with a custom colour.
        EXPECT_EQ(I32At(w.bytes, w.payload + 88), -1);

        CEmbFile file(type);
        CEmbData flat;
        ASSERT_TRUE(filetest::ReadImage(file, w.bytes, flat));
        ASSERT_EQ(file.m_itemCount, 1);
        auto node = file.CreateItemData(0);
        ASSERT_TRUE(node);
        ASSERT_TRUE(node->IsCompData());
        CEmbCompData* back = node->AsCompData();
        ASSERT_EQ(back->m_chars.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(back->m_chars[i].m_gap, text->m_chars[i].m_gap);
            EXPECT_EQ(back->m_chars[i].m_sizePercent, text->m_chars[i].m_sizePercent);
            EXPECT_EQ(back->m_chars[i].m_glyph, text->m_chars[i].m_glyph);
            EXPECT_EQ(back->m_chars[i].m_fontType, -1);
        }
        EXPECT_EQ(back->m_textColorIndex, -1);
        EXPECT_EQ(back->m_textCustomColor.m_threadCode, 9999);
        EXPECT_EQ(back->m_posX, -35);
        EXPECT_EQ(back->m_posY, 60);
        EXPECT_EQ(back->m_angle, 30);
        // Every stitch word must match, not just the outline, so a small difference in rebuilding
        // the lettering shows here.
        EXPECT_EQ(std::vector<std::uint16_t>(back->Words().begin(), back->Words().end()),
                  std::vector<std::uint16_t>(text->Words().begin(), text->Words().end()));
        EXPECT_EQ(back->m_extents, text->m_extents);

        // The same bytes opened for a library transfer give the custom colour thread code 0 where
        // the plain open above gives 9999, so the code depends on how the file is opened.
        CEmbFile library(type, EMB_LIBRARY_TRANSFER);
        ASSERT_TRUE(filetest::ReadImage(library, w.bytes, flat));
        auto kept = library.CreateItemData(0);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->AsCompData()->m_textCustomColor.m_threadCode, 0);
    }
}

TEST(LetteringItem, ScaleOfTheItemBecomesTheScaleFactors) {
    auto text = Lettering();
    text->SetScale(150);
    Written w = WriteWithItems(EMB_FILE_OVMPLUS, {text.get()});
    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData flat;
    ASSERT_TRUE(filetest::ReadImage(file, w.bytes, flat));
    auto node = file.CreateItemData(0);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->m_scalePercent, 150);
    // The item's 150 percent must arrive twice, as the node's scale and as 150 / 100 = 1.5 on both
    // axes.
    EXPECT_DOUBLE_EQ(node->AsCompData()->m_scaleX, 1.5);
    EXPECT_DOUBLE_EQ(node->AsCompData()->m_scaleY, 1.5);
}

TEST(LetteringItem, UnusableLetteringIsDroppedWhileTheOthersLoad) {
    auto text = Lettering();
    auto design = filetest::SampleDesign(1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        // Counted from the start of the first item's payload.
        std::size_t offset;
        std::int32_t value;
        double real;  // written as a double when value is INT32_MIN
    };
    // Each row breaks one thing. Character records follow the first 132 bytes at 12 bytes each, so
    // 132 + 12 is the start of the second character and 132 + 24 that of the third.
    const Case cases[] = {
        {"no characters", 4, 0, 0},
        {"81 characters", 4, 81, 0},
        {"characters past the payload", 4, 80, 0},
        {"monogram kind 4", 8, 4, 0},
        {"curvature 21", 20, 21, 0},
        {"curvature -11", 20, -11, 0},
        {"layout type 0", 24, 0, 0},
        {"layout type 49", 24, 49, 0},
        {"straight type 0", 16, 0, 0},
        {"direction (0, 0)", 68, 0, 0},
        {"direction x 5", 68, 5, 0},
        {"spacing 201", 84, 201, 0},
        {"colour index 79", 88, 79, 0},
        {"density 0", 76, INT32_MIN, 0.0},
        {"density NaN", 76, INT32_MIN, nan},
        {"row spacing infinite", 28, INT32_MIN, std::numeric_limits<double>::infinity()},
        {"size percent 0", 132 + 12, 0, 0},
        {"glyph past the payload", 132 + 24, 100000, 0},
        {"negative glyph length", 132 + 24 + 4, -1, 0},
        {"glyph offset past the payload", 0, 1 << 20, 0},
        {"negative glyph offset", 0, -8, 0},
    };
    // The same lettering stands first and last and only the first copy gets patched, so the last
    // one shows that the lettering itself still loads.
    const Written good = WriteWithItems(EMB_FILE_OVZ, {text.get(), design.get(), text.get()});
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage never adds up.
        Written w = good;
        if (c.value == INT32_MIN) {
            PutF64(w.bytes, w.payload + c.offset, c.real);
        } else {
            PutI32(w.bytes, w.payload + c.offset, c.value);
            // The direction is a pair of integers, so y is zeroed as well; the rows then give
            // exactly (0, 0) and (5, 0) whatever y was stored.
            if (c.offset == 68) {
                PutI32(w.bytes, w.payload + 72, 0);
            }
        }
        FixSum(w);
        CEmbFile file(EMB_FILE_OVZ);
        CEmbData flat;
        ASSERT_TRUE(filetest::ReadImage(file, w.bytes, flat));
        // The damaged item is still counted: reading succeeds, and the refusal comes only when
        // CreateItemData builds the node.
        ASSERT_EQ(file.m_itemCount, 3) << c.what;
        EXPECT_EQ(file.CreateItemData(0), nullptr) << c.what;
        EXPECT_NE(file.CreateItemData(1), nullptr) << c.what;
        EXPECT_NE(file.CreateItemData(2), nullptr) << c.what;
    }
    // the untouched file loads all three
    CEmbFile file(EMB_FILE_OVZ);
    CEmbData flat;
    ASSERT_TRUE(filetest::ReadImage(file, good.bytes, flat));
    // Shows that the null results above come from the patched values and not from the way the
    // image was put together.
    EXPECT_NE(file.CreateItemData(0), nullptr);
}
