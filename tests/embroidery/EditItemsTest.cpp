/*
 * Writes OVM-plus images that carry editable items, damages or rebuilds their bytes at known
 * offsets, and reads them back. The item block is a 16-byte head, a row of item headers and then
 * the payloads, which run to the end of the file. Damage to the block as a whole gives a count of
 * zero, though the file itself still loads. Damage inside one item shows up only later, when
 * CreateItemData is asked for that item. The offsets are written out as numbers, so a change of
 * the stored layout has to be made here too.
 */
#include <gtest/gtest.h>

#include "tests/embroidery/FileTestUtil.h"

using filetest::I32At;
using filetest::PutI32;
using filetest::SampleDesign;

namespace {

// The offset is valid only for these bytes. Tests that need a damaged image copy the bytes and
// keep using the same offset.
struct ItemBlock {
    std::vector<std::uint8_t> bytes;
    std::size_t offset;  // of the EditItemBlock
};

// The nodes stay owned by the caller and are needed only during the call.
ItemBlock OvmPlusWithItems(std::vector<CEmbNode*> nodes) {
    // The flat design is built once and shared by all calls, so the part of the image outside the
    // items starts from the same design.
    static auto flat = SampleDesign(2);
    auto bytes = filetest::WriteImage(EMB_FILE_OVMPLUS, flat.get(), nodes);
    // The first integer of the file is a position, and the four bytes just before that position
    // hold the offset of the item block.
    return {bytes, static_cast<std::size_t>(I32At(bytes, I32At(bytes, 0) - 4))};
}

// The read itself must succeed even when the block is damaged, and only the count tells the
// difference.
int ItemsRead(const std::vector<std::uint8_t>& bytes) {
    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData d;
    EXPECT_TRUE(filetest::ReadImage(file, bytes, d));
    return file.m_itemCount;
}

} // namespace

TEST(EditItems, ScaledAndMirroredDesignHeader) {
    auto a = SampleDesign(1);
    a->SetScale(150);
    a->FlipVertical();
    auto block = OvmPlusWithItems({a.get()});
    const auto& b = block.bytes;
    const std::size_t at = block.offset;
    EXPECT_EQ(I32At(b, at), 0x05);
    EXPECT_EQ(I32At(b, at + 16), EDIT_ITEM_DESIGN);
    EXPECT_EQ(I32At(b, at + 16 + 16), 150);
    // The vertical flip is the field at 24. The one at 28 stays 0, so the two flips are not mixed
    // up.
    EXPECT_EQ(I32At(b, at + 16 + 24), 1);
    EXPECT_EQ(I32At(b, at + 16 + 28), 0);
    // full payload: a design header with flags 21 and the node's own, untransformed extents
    const std::size_t payload = at + 16 + 36;
    EXPECT_EQ(I32At(b, payload + 4), 21);
    const EmbExtents own = a->GetLocalExtents(0, false, false, 100);
    EXPECT_EQ(I32At(b, payload + 36), own.left);
    EXPECT_EQ(I32At(b, payload + 44), own.right);
    EXPECT_EQ(I32At(b, payload), 120 + 8);
}

TEST(EditItems, DamagedBlocksGiveNoItems) {
    auto a = SampleDesign(1);
    auto c = SampleDesign(2);
    auto block = OvmPlusWithItems({a.get(), c.get()});
    const std::size_t at = block.offset;
    // The undamaged image must give both items first, or the zeros below would prove nothing.
    ASSERT_EQ(ItemsRead(block.bytes), 2);
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    };
    const Case cases[] = {
        {"flag above 0x10", at, 0x20},
        {"no items", at + 4, 0},
        {"more items than the bytes hold", at + 4, 0x10000000},
        {"header size below 36", at + 8, 35},
        {"huge header size", at + 8, 0x7FFFFFF0},
        {"wrong sum", at + 12, 12345},
        {"negative payload", at + 16 + 4, -1},
        {"payload past the end", at + 16 + 36 + 4, 1 << 30},
    };
    for (const Case& c : cases) {
        auto bad = block.bytes;
        PutI32(bad, c.offset, c.value);
        EXPECT_EQ(ItemsRead(bad), 0) << c.what;
    }
    auto changed = block.bytes;
    // Flipping one bit in a payload byte changes the byte sum by 16 up or down, so it can no
    // longer match the stored sum.
    changed[changed.size() - 7] ^= 0x10;
    EXPECT_EQ(ItemsRead(changed), 0);
}

TEST(EditItems, LargerStoredHeadersAreSkipped) {
    auto a = SampleDesign(1);
    auto c = SampleDesign(2);
    c->SetPosition(-40, 12);
    auto block = OvmPlusWithItems({a.get(), c.get()});
    const std::size_t at = block.offset;
    // rebuild the block with 40-byte headers
    std::vector<std::uint8_t> wide(block.bytes.begin(), block.bytes.begin() + static_cast<long>(at) + 16);
    PutI32(wide, at + 8, 40);
    for (int i = 0; i < 2; ++i) {
        auto h = block.bytes.begin() + static_cast<long>(at + 16 + 36 * static_cast<std::size_t>(i));
        // Each header keeps its 36 known bytes and gains four of filler. The reader must step by
        // the stored size of 40, or the second header would be read from the filler on.
        wide.insert(wide.end(), h, h + 36);
        wide.insert(wide.end(), {9, 9, 9, 9});
    }
    // The payloads move by eight bytes but keep their content. The stored sum covers payloads
    // only, so it needs no change.
    wide.insert(wide.end(), block.bytes.begin() + static_cast<long>(at + 16 + 72), block.bytes.end());
    CEmbFile file(EMB_FILE_OVMPLUS);
    CEmbData d;
    ASSERT_TRUE(filetest::ReadImage(file, wide, d));
    ASSERT_EQ(file.m_itemCount, 2);
    auto second = file.CreateItemData(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->m_posX, -40);
    filetest::ExpectSameDesign(*c, *second);
}

TEST(EditItems, ABadItemIsDroppedWhileTheOthersLoad) {
    auto a = SampleDesign(1);
    auto c = SampleDesign(2);
    auto block = OvmPlusWithItems({a.get(), c.get(), a.get()});
    const std::size_t headers = block.offset + 16;
    // Three headers of 36 bytes lie before the payloads, so the first payload starts 108 bytes
    // after the first header.
    const std::size_t firstPayload = headers + 3 * 36;
    struct Case {
        const char* what;
        std::size_t offset;  // relative to the first item's header or payload
        bool inPayload;
        std::int32_t value;
    };
    const Case cases[] = {
        {"scale 0", 16, false, 0},
        {"negative scale", 16, false, -100},
        {"angle 360", 20, false, 360},
        {"negative angle", 20, false, -90},
        {"layer count past the payload", 24, true, 1000},
        {"no layers", 24, true, 0},
        {"words past the payload", 28, true, 5000},
        {"word offset past the payload", 0, true, 100000},
        {"negative word offset", 0, true, -4},
        {"custom colours past the payload", 116 + 8, true, 3},
        {"words that do not validate", 28, true, 1},
    };
    for (const Case& c : cases) {
        auto bad = block.bytes;
        PutI32(bad, (c.inPayload ? firstPayload : headers) + c.offset, c.value);
        // keep the sum right, so only the item itself is wrong
        CEmbFile file(EMB_FILE_OVMPLUS);
        CEmbData d;
        ASSERT_TRUE(filetest::ReadImage(file, bad, d));
        if (c.inPayload) {
            ASSERT_EQ(file.m_itemCount, 0) << c.what;  // the sum no longer matches
            // This is the plain sum of all payload bytes, up to the end of the file. With it
            // written back the block is accepted again, and the bad value is left for
            // CreateItemData to find.
            std::uint32_t sum = 0;
            const auto payloads = bad.begin() + static_cast<long>(firstPayload);
            for (auto it = payloads; it != bad.end(); ++it) {
                sum += *it;
            }
            PutI32(bad, block.offset + 12, static_cast<std::int32_t>(sum));
            ASSERT_TRUE(filetest::ReadImage(file, bad, d));
        }
        // The count still includes the bad item, so the indexes of the others do not shift.
        ASSERT_EQ(file.m_itemCount, 3) << c.what;
        EXPECT_EQ(file.CreateItemData(0), nullptr) << c.what;
        EXPECT_NE(file.CreateItemData(1), nullptr) << c.what;
        EXPECT_NE(file.CreateItemData(2), nullptr) << c.what;
    }
}
