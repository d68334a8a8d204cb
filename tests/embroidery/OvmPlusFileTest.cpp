/*
 * Checks OVMPLUS images, which carry a flat design together with the separate items it was
 * composed of. Behind the colour and thread tables come a custom colour table, a reserved field
 * and a 16-byte trailer with signature, version and the offset of the item block; the stitch words
 * and the items follow. Tests write an image, look at it through these offsets, read it and
 * rebuild items with CreateItemData. Damage to the trailer signature or the items costs only the
 * items, while a bad custom colour count or word offset fails the read.
 */
#include <gtest/gtest.h>

#include "embroidery/DesignFileRecords.h"
#include "tests/embroidery/FileTestUtil.h"

using filetest::I32At;
using filetest::PutI32;
using filetest::ReadErrorCode;
using filetest::SampleDesign;
using filetest::WriteImage;

namespace {

// 2 layers, 101 words.
std::unique_ptr<CEmbData> Design101() {
    // The 96 stitches take one word each, and the move, the colour change and the end add five,
    // which gives 101. The odd count is what forces a padding word.
    testutil::Words w;
    w.Mv(1, 1);
    for (int i = 0; i < 48; ++i) {
        w.St(2, i % 3 - 1);
    }
    w.Col();
    for (int i = 0; i < 48; ++i) {
        w.St(-2, 1);
    }
    w.End();
    return testutil::MakeDesign(w, 2);
}

} // namespace

TEST(OvmPlusFile, LayoutOfTheTablesTrailerWordsAndItems) {
    auto d = Design101();
    ASSERT_EQ(d->m_stitchCount, 101);
    d->m_layers[0].m_isCustom = true;
    d->m_layers[0].m_customColor = filetest::CustomColor(9, 10, 0, "Madeira 0");
    CEmbNode* nodes[] = {d.get()};
    auto image = WriteImage(EMB_FILE_OVMPLUS, d.get(), {nodes[0]});
    // Two layers put the colour count at 116 + 16 = 132. One 44-byte entry starts at 136 and ends
    // at 180, the reserved field leads to the trailer at 184, and its 16 bytes end at 200, where
    // the words begin.
    EXPECT_EQ(I32At(image, 0), 200);
    EXPECT_EQ(I32At(image, 4), 1);
    EXPECT_EQ(I32At(image, 132), 1);    // one custom colour
    EXPECT_EQ(I32At(image, 180), 0);    // reserved
    EXPECT_EQ(std::string(image.begin() + 184, image.begin() + 190), "ORVANE");
    EXPECT_EQ(I32At(image, 192), 1);    // version
    // 200 + 2 * 101 = 402, rounded up to 404.
    EXPECT_EQ(I32At(image, 196), 404);  // item block
    EXPECT_EQ(image[402], 0);           // padding word after 101 words
    EXPECT_EQ(I32At(image, 404 + 4), 1);
    // The size of one item header.
    EXPECT_EQ(I32At(image, 404 + 8), 36);

    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    EXPECT_EQ(file.m_itemCount, 1);
    // thread code 0 of a brand-10 colour reads as 9999 in the program, as 0 in the libraries
    EXPECT_EQ(back.m_layers[0].m_customColor.m_threadCode, 9999);
    CEmbFile library(EMB_FILE_OVMPLUS, EMB_LIBRARY_TRANSFER);
    ASSERT_TRUE(filetest::ReadImage(library, image, back));
    EXPECT_EQ(back.m_layers[0].m_customColor.m_threadCode, 0);
    // The comparison uses the library's result, because the program's reading has replaced thread
    // code 0 by 9999.
    filetest::ExpectSameDesign(*d, back);
}

TEST(OvmPlusFile, WriteReadWriteGivesTheSameBytes) {
    auto flat = SampleDesign(3);
    flat->m_layers[2].m_isCustom = true;
    flat->m_layers[2].m_customColor = filetest::CustomColor(250, 3, 4711, "Custom pink");
    auto a = SampleDesign(2);
    a->SetPosition(-120.4, 80.5);
    a->SetScale(150);
    a->FlipVertical();
    auto b = SampleDesign(3, 7);
    b->m_layers[1].m_isCustom = true;
    b->m_layers[1].m_customColor = filetest::CustomColor(1, 2, 3, "x");
    b->SetAngle(90);
    b->FlipHorizontal();
    auto image = WriteImage(EMB_FILE_OVMPLUS, flat.get(), {a.get(), b.get()}, 28);
    // The last trailer field, just before the words, holds the offset of the item block, and that
    // block starts with the edit flags. They are the union over both items: a is scaled and
    // mirrored vertically, b is rotated and mirrored horizontally.
    EXPECT_EQ(I32At(image, I32At(image, I32At(image, 0) - 4)), EDIT_FLAG_SCALED | EDIT_FLAG_ROTATED | EDIT_FLAG_MIRROR_V |
                                                   EDIT_FLAG_MIRROR_H);

    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    EXPECT_EQ(file.m_hoopCode, 28);
    filetest::ExpectSameDesign(*flat, back);
    ASSERT_EQ(file.m_itemCount, 2);
    auto a2 = file.CreateItemData(0);
    auto b2 = file.CreateItemData(1);
    ASSERT_TRUE(a2 && b2);
    // Item positions come back as whole numbers: -120.4 gives -120 and 80.5 gives 81.
    EXPECT_EQ(a2->m_posX, -120);
    EXPECT_EQ(a2->m_posY, 81);
    EXPECT_EQ(a2->m_scalePercent, 150);
    EXPECT_EQ(a2->m_mirrorV, 1);
    EXPECT_EQ(b2->m_angle, b->m_angle);
    EXPECT_EQ(b2->m_mirrorH, 1);
    b->RecalcExtents();
    filetest::ExpectSameDesign(*b, *b2);

    a->SetPosition(-120, 81);
    // The second image is written from what was read, not from the originals, so a field lost in
    // either direction changes the bytes.
    auto again = WriteImage(EMB_FILE_OVMPLUS, &back, {a2.get(), b2.get()}, 28);
    EXPECT_EQ(again, image);
}

TEST(OvmPlusFile, DamagedTrailerOrItemsLeaveOneDesign) {
    auto d = SampleDesign(2);
    auto image = WriteImage(EMB_FILE_OVMPLUS, d.get(), {d.get()});
    // 116 bytes of header, 16 of tables, an empty colour table's 4-byte count and the reserved
    // field put the trailer at 140.
    const std::size_t trailer = 124 + 16;
    {
        auto bad = image;
        bad[trailer] = 'X';  // not the magic: no version, no items
        CEmbFile file(EMB_FILE_OVMPLUS);
        CEmbData back;
        ASSERT_TRUE(filetest::ReadImage(file, bad, back));
        EXPECT_EQ(file.m_itemCount, 0);
        filetest::ExpectSameDesign(*d, back);
    }
    {
        auto bad = image;
        // Items are stored last, so the final byte belongs to an item payload.
        bad[bad.size() - 1] ^= 0x01;  // a payload byte: the check sum differs
        CEmbFile file(EMB_FILE_OVMPLUS);
        CEmbData back;
        ASSERT_TRUE(filetest::ReadImage(file, bad, back));
        EXPECT_EQ(file.m_itemCount, 0);
        EXPECT_EQ(file.CreateItemData(0), nullptr);
    }
    // The custom colour table and the trailer must be there.
    auto bad = image;
    PutI32(bad, 132, -1);
    EXPECT_EQ(ReadErrorCode(EMB_FILE_OVMPLUS, bad), CEmbFile::FILE_ERR_TRAILER);
    // A thousand entries of 44 bytes would need 44000 bytes, so the count has to be checked
    // against the file before the table is walked.
    PutI32(bad, 132, 1000);
    EXPECT_EQ(ReadErrorCode(EMB_FILE_OVMPLUS, bad), CEmbFile::FILE_ERR_TRAILER);
    bad = image;
    PutI32(bad, 0, 139 + 16);  // the words would start inside the trailer
    EXPECT_EQ(ReadErrorCode(EMB_FILE_OVMPLUS, bad), CEmbFile::FILE_ERR_HEADER);
}

TEST(OvmPlusFile, Version2SkipsTheEnhanceBlockAfterTheTrailer) {
    auto flat = SampleDesign(2);
    auto node = SampleDesign(1);
    node->SetPosition(50, 50);
    auto image = WriteImage(EMB_FILE_OVMPLUS, flat.get(), {node.get()});
    const std::size_t afterTrailer = 140 + 16;
    platform::BinaryWriter block;
    // The entry type and payload are arbitrary; the reader only has to step over the block.
    WriteEnhanceBlock(block, {EnhanceData{7, {1, 2, 3, 4, 5, 6, 7, 8}}});
    std::vector<std::uint8_t> v2(image.begin(), image.begin() + afterTrailer);
    v2.insert(v2.end(), block.Data().begin(), block.Data().end());
    v2.insert(v2.end(), image.begin() + afterTrailer, image.end());
    const auto grow = static_cast<std::int32_t>(block.Size());
    // Everything behind the trailer moves by the size of the inserted block, so both stored
    // offsets grow with it: the word offset at 0 and the item offset at 140 + 12. The version at
    // 140 + 8 becomes 2, which tells the reader to expect the block.
    PutI32(v2, 0, I32At(image, 0) + grow);
    PutI32(v2, 148, 2);
    PutI32(v2, 152, I32At(image, 152) + grow);

    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, v2, back));
    filetest::ExpectSameDesign(*flat, back);
    ASSERT_EQ(file.m_itemCount, 1);
    auto item = file.CreateItemData(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_posX, 50);
}
