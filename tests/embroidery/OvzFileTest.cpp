/*
 * Checks OVZ images, which can hold a flat design plus shape settings with STX bytes, a stippling
 * area, a picture and compact items. Some images are built by hand to control every byte of the
 * settings entry; the others come from CEmbFile and are read back by a second object. The header's
 * attribute byte and the reading library decide which extra data is taken over. Damage to an extra
 * leaves the stitch design readable, and state from an earlier read must not survive in a reused
 * object. Saving is all or nothing: one item that cannot be written fails the whole save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <unistd.h>

#include "embroidery/DesignFileRecords.h"
#include "platform/FileIO.h"
#include "tests/embroidery/FileTestUtil.h"

using filetest::I32At;
using filetest::PutI32;
using filetest::SampleDesign;
using filetest::WriteImage;

namespace {

// A settings record of the given size for a shape type, its STX path filled to the last unit.
std::vector<std::uint8_t> SettingsRecord(std::int32_t shapeType, std::size_t size) {
    // The filler is not zero, so the path inside the record has no terminator of its own and the
    // reader has to supply one.
    std::vector<std::uint8_t> record(size, 0x41);
    PutI32(record, 0, shapeType);
    return record;
}

// A converted design image as the shape dialogs build it: 88-byte header, words, one
// ENHANCE entry with the settings record and the STX bytes.
std::vector<std::uint8_t> ConvertedImage(const std::vector<std::uint8_t>& record, const std::vector<std::uint8_t>& stx,
                                         std::int32_t declaredLength = INT32_MIN) {
    testutil::Words words;
    words.Mv(10, 10).St(0, 0).St(20, 0).St(0, 20).End();
    const auto w = words.Get();
    platform::BinaryWriter out;
    out.I32(88);
    out.I32(1);
    // Offset of the block behind the words. The six words used here end on a multiple of four, at
    // 88 + 12 = 100, so no padding is needed.
    out.I32(88 + 2 * static_cast<std::int32_t>(w.size()));
    out.I32(0);
    out.Bytes(std::vector<std::uint8_t>{'2', '0', '2', '1', '0', '3', '2', '5', '1', '0', '1', '0', '0', '0'});
    // The at sign at offset 30 marks the next byte, here 9, as a valid attribute.
    out.U8(0x40);
    out.U8(9);
    out.I32(1);
    out.I32(static_cast<std::int32_t>(w.size()));
    out.I32(28);
    // Four extents follow: the stitches run from (10, 10) to (30, 30), so only the second and
    // third are not 0.
    out.I32(0);
    out.I32(30);
    out.I32(30);
    out.I32(0);
    out.I32(1);
    out.I32(13);
    out.I32(0);
    // An all-zero trailer: no signature, hence no items.
    out.Zeros(16);
    for (auto word : w) {
        out.U16(word);
    }
    // INT32_MIN stands for the true length, so that tests can still declare other negative
    // lengths.
    const auto length = declaredLength != INT32_MIN ? declaredLength : static_cast<std::int32_t>(record.size() + stx.size());
    out.Bytes(std::vector<std::uint8_t>{'E', 'N', 'H', 'A', 'N', 'C', 'E', 1});
    out.I32(ENHANCE_ORD_SETTINGS);
    out.I32(length);
    out.Bytes(record);
    out.Bytes(stx);
    return out.Take();
}

} // namespace

TEST(OvzFile, ConvertedDesignImageKeepsItsSettingsAndStx) {
    const std::vector<std::uint8_t> stx(132, 0x5A);
    const auto image = ConvertedImage(SettingsRecord(2, 564), stx);
    // 88 bytes before the words, 16 of ENHANCE signature and entry head, 12 bytes of words, then
    // the record and the STX data.
    ASSERT_EQ(image.size(), 104u + 2 * 6 + 564 + 132);
    CEmbFile file(EMB_FILE_OVZ);
    CEmbData d;
    ASSERT_TRUE(filetest::ReadImage(file, image, d));
    EXPECT_EQ(d.m_attribute, 9);
    EXPECT_EQ(file.m_hoopCode, 28);
    ASSERT_EQ(d.m_layerCount, 1);
    EXPECT_EQ(d.m_layers[0].m_colorIndex, 1);
    EXPECT_EQ(d.m_layers[0].m_threadType, 13);
    // The entry has only one length for both parts. The shape type gives the record size, 564 for
    // type 2, and the remaining 132 bytes are the STX data.
    ASSERT_EQ(d.m_settingsSize, 564);
    EXPECT_EQ(d.m_stxSize, 132);
    EXPECT_EQ(d.m_stxBytes, stx);
    EXPECT_EQ(file.m_itemCount, 0);
    // the STX path ends within its 260 units
    EXPECT_EQ(d.m_settings[4 + 518], 0);
    EXPECT_EQ(d.m_settings[4 + 519], 0);
    EXPECT_EQ(d.m_settings[4 + 517], 0x41);

    // The libraries keep no settings.
    CEmbFile library(EMB_FILE_OVZ, EMB_LIBRARY_PREVIEW);
    // The design object is the one filled above, so this also shows that reading drops its old
    // settings.
    ASSERT_TRUE(filetest::ReadImage(library, image, d));
    EXPECT_EQ(d.m_settingsSize, 0);
    EXPECT_TRUE(d.m_stxBytes.empty());

    // Without the at sign the attribute byte means nothing.
    auto plain = image;
    plain[30] = 0;
    ASSERT_TRUE(filetest::ReadImage(file, plain, d));
    EXPECT_EQ(d.m_attribute, 0);
}

TEST(OvzFile, SettingsEntriesBySizeAndShapeType) {
    struct Case {
        std::int32_t shapeType;
        std::size_t recordSize;
        std::size_t stxSize;
        std::int32_t declared;  // entry length; INT32_MIN = record + STX
        int expectSettings;
    };
    // The first five entries are accepted, the rest refused. A refused entry costs the settings
    // and the STX bytes together, but the read itself still succeeds. The declared 5000 stands
    // against 564 + 70 = 634 bytes really present.
    const Case cases[] = {
        {0, 568, 70, INT32_MIN, 568},  {13, 584, 70, INT32_MIN, 584}, {19, 560, 70, INT32_MIN, 560}, {14, 552, 0, INT32_MIN, 552},
        {99, 1076, 70, INT32_MIN, 1076},
        {20, 564, 70, INT32_MIN, 0},       // unknown shape type
        {99, 564, 0, INT32_MIN, 0},        // shorter than the template record
        {2, 300, 0, INT32_MIN, 0},         // shorter than the common head
        {2, 564, 70, 5000, 0},      // claims more than the file holds
        {2, 564, 70, -7, 0},        // negative length
    };
    for (const Case& c : cases) {
        const auto image = ConvertedImage(SettingsRecord(c.shapeType, c.recordSize),
                                          std::vector<std::uint8_t>(c.stxSize, 7), c.declared);
        CEmbFile file(EMB_FILE_OVZ);
        CEmbData d;
        ASSERT_TRUE(filetest::ReadImage(file, image, d)) << c.shapeType;
        EXPECT_EQ(d.m_settingsSize, c.expectSettings) << c.shapeType << " " << c.recordSize << " " << c.declared;
        EXPECT_EQ(d.m_settings.size(), static_cast<std::size_t>(c.expectSettings));
        EXPECT_EQ(d.m_stxBytes.size(), c.expectSettings ? c.stxSize : 0u);
        if (c.shapeType == 99 && c.expectSettings) {
            // The template path starts at 556, so its last unit is at 1074 and 1075, the end of
            // the 1076-byte record.
            EXPECT_EQ(d.m_settings[556 + 518], 0);  // the template path ends too
            EXPECT_EQ(d.m_settings[556 + 519], 0);
        }
    }
}

TEST(OvzFile, StipplingDesignCarriesItsEditingArea) {
    auto d = SampleDesign(2, 3);  // 13 words: an odd count, so a padding word follows
    d->m_attribute = 3;
    CEmbFile writer(EMB_FILE_OVZ);
    writer.SetClock(filetest::TestClock());
    writer.m_areaColumns = 3;
    writer.m_areaRows = 2;
    writer.m_areaUnit = 1;
    writer.m_editWidth = 120.5;
    writer.m_singleHeight = 33.25;
    std::vector<std::uint8_t> image;
    ASSERT_TRUE(writer.WriteMemory(d.get(), {}, image));
    // 60 bytes of header, 16 of tables for two layers, a 4-byte colour count and the 16-byte
    // trailer put the words at 96.
    const std::size_t words = 80 + 16 + 2 * static_cast<std::size_t>(d->m_stitchCount);
    EXPECT_EQ(image[30], 0x40);
    EXPECT_EQ(image[31], 3);
    // 96 + 2 * 13 = 122, which is rounded up to 124. Without the padding the block behind the
    // words would not be aligned.
    EXPECT_EQ(static_cast<std::size_t>(I32At(image, 8)), words + words % 4);
    EXPECT_EQ(I32At(image, 8) % 4, 0);
    EXPECT_EQ(I32At(image, 12), 0);  // no picture
    // The block has the usual 16 bytes of signature and entry head, and 52 bytes of area data.
    EXPECT_EQ(image.size(), static_cast<std::size_t>(I32At(image, 8)) + 16 + 52);

    CEmbFile file(EMB_FILE_OVZ);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    EXPECT_EQ(back.m_attribute, 3);
    EXPECT_EQ(file.m_areaColumns, 3);
    EXPECT_EQ(file.m_areaRows, 2);
    EXPECT_EQ(file.m_areaUnit, 1);
    // 120.5 and 33.25 have exact binary forms, so comparing for equality is sound.
    EXPECT_EQ(file.m_editWidth, 120.5);
    EXPECT_EQ(file.m_singleHeight, 33.25);
    // Not set on the writer above; 100 is the value it carries unasked.
    EXPECT_EQ(file.m_areaValueA, 100);

    // Attribute 5 has its block read only by the preview library.
    image[31] = 5;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    // The same object held unit 1 after the previous read, so -1 shows that each read resets the
    // area first.
    EXPECT_EQ(file.m_areaUnit, -1);
    CEmbFile preview(EMB_FILE_OVZ, EMB_LIBRARY_PREVIEW);
    ASSERT_TRUE(filetest::ReadImage(preview, image, back));
    EXPECT_EQ(preview.m_areaColumns, 3);
}

TEST(OvzFile, PictureRoundTripAndDamagedPicture) {
    auto d = SampleDesign(1);
    CEmbFile writer(EMB_FILE_OVZ);
    writer.SetClock(filetest::TestClock());
    const std::vector<std::uint8_t> picture = {1, 2, 3, 4, 5, 6, 7};
    ASSERT_TRUE(writer.SetImage(picture.data(), picture.size(), 640, 480));
    // A picture of no bytes is refused and also discards the one set before, which is why it is
    // set again below.
    EXPECT_FALSE(writer.SetImage(picture.data(), 0, 1, 1));
    EXPECT_EQ(writer.m_pictureSize, 0);
    ASSERT_TRUE(writer.SetImage(picture.data(), picture.size(), 640, 480));
    std::vector<std::uint8_t> image;
    ASSERT_TRUE(writer.WriteMemory(d.get(), {}, image));
    // Header offset 12 holds the picture's position, or 0 when there is none. The block has a
    // 16-byte head with the data size at its offset 4.
    const auto at = static_cast<std::size_t>(I32At(image, 12));
    EXPECT_EQ(std::string(image.begin() + static_cast<long>(at), image.begin() + static_cast<long>(at) + 3), "OVZ");
    EXPECT_EQ(image.size(), at + 16 + 8);  // 7 bytes padded to 8

    CEmbFile file(EMB_FILE_OVZ);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    EXPECT_EQ(file.m_picture, picture);
    EXPECT_EQ(file.m_pictureWidth, 640);
    EXPECT_EQ(file.m_pictureHeight, 480);

    auto bad = image;
    // The size now reaches past the end of the file. The picture is dropped, including the one
    // this object kept from the previous read, and the design still arrives intact.
    PutI32(bad, at + 4, 100000);
    ASSERT_TRUE(filetest::ReadImage(file, bad, back));
    EXPECT_TRUE(file.m_picture.empty());
    EXPECT_EQ(file.m_pictureSize, 0);
    filetest::ExpectSameDesign(*d, back);
}

TEST(OvzFile, ItemsRoundTripInCompactForm) {
    auto flat = SampleDesign(3);
    auto a = SampleDesign(2);
    a->m_layers[0].m_isCustom = true;
    a->m_layers[0].m_customColor = filetest::CustomColor(40, 7, 77, "Seven");
    a->SetPosition(10, 20);
    a->SetAngle(45);
    auto b = SampleDesign(1);
    auto image = WriteImage(EMB_FILE_OVZ, flat.get(), {a.get(), b.get()});
    // 60 bytes of header, 24 of tables for three layers and the 4-byte colour count. In the
    // trailer, the version is at 8 and the item block offset at 12.
    const std::size_t trailer = 64 + 24;
    EXPECT_EQ(I32At(image, trailer + 8), 1);
    const auto itemOffset = static_cast<std::size_t>(I32At(image, trailer + 12));
    EXPECT_EQ(I32At(image, itemOffset + 4), 2);
    // compact payload of the first item: words at 36 + 8 L + 44 C
    const std::size_t payload = itemOffset + 16 + 2 * 36;
    // Two layers and one custom colour: 36 + 8 * 2 + 44 * 1 = 96.
    EXPECT_EQ(I32At(image, payload), 36 + 16 + 44);

    CEmbFile file(EMB_FILE_OVZ);
    CEmbData back;
    ASSERT_TRUE(filetest::ReadImage(file, image, back));
    ASSERT_EQ(file.m_itemCount, 2);
    auto a2 = file.CreateItemData(0);
    ASSERT_TRUE(a2);
    a->RecalcExtents();
    filetest::ExpectSameDesign(*a, *a2);
    EXPECT_EQ(a2->m_angle, 45);
    // The temporary returned by CreateItemData lives until the end of the statement, so its raw
    // pointer stays valid during the write.
    auto again = WriteImage(EMB_FILE_OVZ, &back, {a2.get(), file.CreateItemData(1).get()});
    EXPECT_EQ(again, image);

    // A version other than 1 announces no items.
    auto v2 = image;
    // Unlike the OVMPLUS trailer, where version 2 is understood and its items are read.
    PutI32(v2, trailer + 8, 2);
    ASSERT_TRUE(filetest::ReadImage(file, v2, back));
    EXPECT_EQ(file.m_itemCount, 0);
}

TEST(OvzFile, ANodeThatCannotBecomeAnItemFailsTheSave) {
    auto flat = SampleDesign(2);
    auto good = SampleDesign(1);
    CEmbData empty;  // no stitch words: it cannot be written as an item
    for (int type : {EMB_FILE_OVZ, EMB_FILE_OVMPLUS}) {
        CEmbFile file(type);
        std::vector<std::uint8_t> image;
        // The bad node comes second, so the failure happens after an item that can be written. The
        // output must still stay empty instead of holding half an image.
        CEmbNode* nodes[] = {good.get(), &empty};
        EXPECT_FALSE(file.WriteMemory(flat.get(), nodes, image)) << type;
        EXPECT_TRUE(image.empty());
    }

    // Saving to a path: the previous file stays as it was.
    const auto dir = std::filesystem::temp_directory_path() / ("brodaline-ovz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "layout.ovz";
    CEmbFile file(EMB_FILE_OVZ);
    CEmbNode* goodNodes[] = {good.get()};
    ASSERT_TRUE(file.WriteFile(path, flat.get(), goodNodes));
    const auto before = platform::ReadWholeFile(path);
    CEmbNode* badNodes[] = {good.get(), &empty};
    EXPECT_FALSE(file.WriteFile(path, flat.get(), badNodes));
    EXPECT_EQ(platform::ReadWholeFile(path), before);
    CEmbData back;
    // Built without a file type; the type is set by reading the file.
    CEmbFile reader;
    ASSERT_TRUE(reader.ReadFile(path, &back));
    EXPECT_EQ(reader.m_fileType, EMB_FILE_OVZ);
    EXPECT_EQ(reader.m_itemCount, 1);
    std::filesystem::remove_all(dir);
}
