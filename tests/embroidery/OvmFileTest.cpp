/*
 * Checks OVM design images by writing sample designs to memory, comparing fields at fixed offsets
 * and reading the bytes back through CEmbFile. An image is a 116-byte header, a colour index
 * table, a thread type table, the 16-bit stitch words and, when needed, an ENHANCE block at the
 * next multiple of four. Other tests patch single header fields to pin the error code for each
 * kind of damage. The last one appends two part designs and shows that the hoop code decides
 * whether they become items.
 */
#include <gtest/gtest.h>

#include "embroidery/DesignFileRecords.h"
#include "tests/embroidery/FileTestUtil.h"

using filetest::I32At;
using filetest::PutI32;
using filetest::ReadErrorCode;
using filetest::SampleDesign;
using filetest::WriteImage;

TEST(OvmFile, ThreeLayersWithoutCustomColours) {
    auto d = SampleDesign(3);
    d->SetPosition(30, -20);
    auto image = WriteImage(EMB_FILE_OVM, d.get(), {}, 12);
    // With three layers each table takes 12 bytes, so the words start at 116 + 12 + 12 = 140.
    EXPECT_EQ(I32At(image, 0), 140);  // stitch words right after the 116-byte header and two tables
    EXPECT_EQ(I32At(image, 4), 20);
    EXPECT_EQ(std::string(image.begin() + 8, image.begin() + 22), "20231105143009");
    EXPECT_EQ(image[22], 0);
    EXPECT_EQ(I32At(image, 24), 3);
    EXPECT_EQ(I32At(image, 28), d->m_stitchCount);
    EXPECT_EQ(I32At(image, 32), 12);
    // extents about the hoop centre: the design's own extents moved by its position
    EXPECT_EQ(I32At(image, 36), std::max(0, d->m_extents.left - 30));
    EXPECT_EQ(I32At(image, 40), std::max(0, d->m_extents.up - 20));
    EXPECT_EQ(I32At(image, 44), d->m_extents.right + 30);
    EXPECT_EQ(I32At(image, 48), d->m_extents.down + 20);
    EXPECT_EQ(I32At(image, 52), 550 - I32At(image, 36));
    // colour indexes then thread types
    EXPECT_EQ(I32At(image, 116), 1);
    // The thread types start at 116 + 4 * 3 = 128, and the third one is at 136.
    EXPECT_EQ(I32At(image, 128), 13);
    EXPECT_EQ(I32At(image, 136), 15);
    const std::size_t end = 140 + 2 * static_cast<std::size_t>(d->m_stitchCount);
    // The end of the words is always even, so end % 4 is 0 or 2 and adding it rounds up to a
    // multiple of four: 142 becomes 144, 144 stays.
    EXPECT_EQ(image.size(), end + end % 4);  // no ENHANCE block

    CEmbFile file(EMB_FILE_OVM);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    EXPECT_EQ(file.m_hoopCode, 12);
    // The reader gives no position back, so the original returns to the origin before the two are
    // compared.
    d->SetPosition(0, 0);
    filetest::ExpectSameDesign(*d, back);
    EXPECT_EQ(back.m_posX, 0);
}

TEST(OvmFile, CustomColourGoesIntoTheEnhanceBlockAndRoundTrips) {
    auto d = SampleDesign(3);
    d->m_layers[1].m_isCustom = true;
    d->m_layers[1].m_customColor = filetest::CustomColor(200, 4, 1234, "Teal");
    auto image = WriteImage(EMB_FILE_OVM, d.get());
    const std::size_t words = 140 + 2 * static_cast<std::size_t>(d->m_stitchCount);
    const std::size_t block = words + words % 4;
    // 8 bytes of signature and version, 8 of entry type and length, then a 48-byte payload: a
    // 4-byte count and one 44-byte colour entry.
    ASSERT_EQ(image.size(), block + 8 + 8 + 48);
    EXPECT_EQ(std::string(image.begin() + static_cast<long>(block), image.begin() + static_cast<long>(block) + 7),
              "ENHANCE");
    EXPECT_EQ(image[block + 7], 1);
    EXPECT_EQ(I32At(image, block + 8), 0);
    EXPECT_EQ(I32At(image, block + 12), 48);
    EXPECT_EQ(I32At(image, block + 16), 1);  // one entry
    EXPECT_EQ(I32At(image, block + 20), 1);  // layer 1

    CEmbFile file(EMB_FILE_OVM);
    // This object also writes below, and the image holds a time stamp, so the clock must be fixed
    // for the bytes to match.
    file.SetClock(filetest::TestClock());
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    filetest::ExpectSameDesign(*d, back);
    // the same design writes the same bytes
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(file.WriteMemory(&back, {}, again));
    EXPECT_EQ(again, image);

    // Flags below 20: nothing after the words is looked at.
    PutI32(image, 4, 19);
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    EXPECT_FALSE(back.m_layers[1].m_isCustom);
}

TEST(OvmFile, HeaderErrors) {
    auto d = SampleDesign(2);
    const auto good = WriteImage(EMB_FILE_OVM, d.get());
    const int words = d->m_stitchCount;
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t value;
        int error;
    };
    // Each case patches one field of a good two-layer image whose words start at 132. Three layers
    // would push the end of the tables to 116 + 24 = 140, past that offset, and three words are
    // fewer than the four that two layers need. The count 0x7FFFFFFF would overflow 32 bits when
    // doubled to bytes, so the size check has to survive it.
    const Case cases[] = {
        {"offset below the header", 0, 112, 1},
        {"offset beyond the file", 0, 100000, 1},
        {"no layers", 24, 0, 2},
        {"negative layers", 24, -5, 2},
        {"no words", 28, 0, 3},
        {"offset before the tables end", 24, 3, 1},
        {"fewer words than twice the layers", 28, 3, 1},
        {"words beyond the file", 28, words + 100, 7},
        {"a huge word count", 28, 0x7FFFFFFF, 7},
        {"one colour change too many for the layers", 24, 1, 8},
    };
    EXPECT_EQ(ReadErrorCode(EMB_FILE_OVM, good), 0);
    for (const Case& c : cases) {
        auto bad = good;
        PutI32(bad, c.offset, c.value);
        if (c.offset == 24 && c.value == 1) {
            // With one layer the tables end at 124, so the word offset moves there as well and the
            // layer count is what gets tested.
            PutI32(bad, 0, 116 + 8);
        }
        EXPECT_EQ(ReadErrorCode(EMB_FILE_OVM, bad), c.error) << c.what;
    }
    // One byte less than the 116-byte header.
    EXPECT_EQ(ReadErrorCode(EMB_FILE_OVM, std::vector<std::uint8_t>(good.begin(), good.begin() + 115)), 1);

    // A failed read leaves the caller's design as it was.
    CEmbFile file(EMB_FILE_OVM);
    auto keep = SampleDesign(1);
    auto bad = good;
    PutI32(bad, 28, 0);
    EXPECT_FALSE(filetest::ReadImage(file, bad, *keep));
    EXPECT_EQ(keep->m_layerCount, 1);
    EXPECT_GT(keep->m_stitchState, 0);
    EXPECT_FALSE(file.ReadMemory(good.data(), 0, keep.get()));
    EXPECT_EQ(keep->m_layerCount, 1);
}

TEST(OvmFile, Hoop5PartsBecomeTwoItems) {
    auto whole = SampleDesign(2);
    auto upper = SampleDesign(1, 3);
    auto lower = SampleDesign(2, 4);
    CEmbFile maker(EMB_FILE_OVMPLUS);
    maker.SetClock(filetest::TestClock());
    CEmbEditData upperItem;
    CEmbEditData lowerItem;
    ASSERT_TRUE(maker.MakeDesignItem(upperItem, upper.get()));
    ASSERT_TRUE(maker.MakeDesignItem(lowerItem, lower.get()));

    // The sample has no custom colours, so its image ends at the aligned end of the words. That is
    // where the reader looks for an ENHANCE block, and the parts can simply be appended.
    auto withParts = [&](int hoop) {
        auto image = WriteImage(EMB_FILE_OVM, whole.get(), {}, hoop);
        platform::BinaryWriter w;
        w.Bytes(image);
        WriteEnhanceBlock(w, {EnhanceData{ENHANCE_UPPER_PART, upperItem.m_payload},
                              EnhanceData{ENHANCE_LOWER_PART, lowerItem.m_payload}});
        return w.Take();
    };
    CEmbFile file(EMB_FILE_OVM);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, withParts(5), back));
    ASSERT_EQ(file.m_itemCount, 2);
    // For hoop 5 the upper part is placed at y 400 and the lower one, marked as part 1, at y -400.
    EXPECT_EQ(file.m_items[0].m_header.m_y, 400);
    EXPECT_EQ(file.m_items[1].m_header.m_y, -400);
    EXPECT_EQ(file.m_items[1].m_header.m_part, 1);
    auto top = file.CreateItemData(0);
    auto bottom = file.CreateItemData(1);
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->m_posY, 400);
    EXPECT_EQ(bottom->m_posY, -400);
    filetest::ExpectSameDesign(*upper, *top);
    EXPECT_EQ(bottom->m_layerCount, 2);
    // An index equal to the item count yields no design.
    EXPECT_EQ(file.CreateItemData(2), nullptr);

    // The same two entries under hoop 6 are ignored, and only the flat design is read.
    ASSERT_TRUE(filetest::ReadImage(file, withParts(6), back));
    EXPECT_EQ(file.m_itemCount, 0);
    filetest::ExpectSameDesign(*whole, back);
}
