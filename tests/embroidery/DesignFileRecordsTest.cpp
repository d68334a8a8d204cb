/*
 * Pins down the byte layout of the records that go with a design's stitches, and the arithmetic
 * behind their margins and extents. Records are written with a BinaryWriter, checked by size or
 * single bytes and read back through a BinaryReader; damaged ones are made by changing or cutting
 * those bytes. A header or trailer that is too short throws FormatError, while a broken enhance
 * block ends quietly with a count.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "embroidery/DesignFileRecords.h"
#include "embroidery/EmbCtrl.h"

using platform::BinaryReader;
using platform::BinaryWriter;

TEST(DesignFileRecords, DateStampComesFromTheClock) {
    std::uint8_t field[DATE_STAMP_SIZE];
    // Filled with 0xAA first, so the zeros after the 14 digits must have been written by the
    // stamp.
    std::fill(field, field + DATE_STAMP_SIZE, 0xAA);
    WriteDateStamp(field, platform::FixedClock(platform::DateTime{2024, 3, 7, 9, 5, 1}));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 14), "20240307090501");
    EXPECT_EQ(field[14], 0);
    EXPECT_EQ(field[15], 0);

    // A clock that reports the year -1 gives a fixed stamp instead of its own fields.
    WriteDateStamp(field, platform::FixedClock(platform::DateTime{-1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 14), "20101231235959");
    EXPECT_EQ(field[15], 0);
}

// The sixteen margins form four boxes of four, each entry a fixed number minus an extent: 550 in
// the first box, 250 in the second, 700 and 1000 by turns in the last two. One negative result
// sets its whole box to -1, as 550 - 560 does below.
TEST(DesignFileRecords, HoopMargins) {
    DesignHeader h;
    WriteHoopMargins(h, 560, 0, 0, 0);
    const std::int32_t expected[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 140, 1000, 700, 1000, 140, 1000, 700, 1000};
    EXPECT_TRUE(std::equal(h.m_margins, h.m_margins + 16, expected));

    WriteHoopMargins(h, 100, 200, 300, 240);
    // First box: 550 - 100 = 450 and 550 - 240 = 310. Last two: 700 - 100 = 600, 1000 - 200 = 800,
    // 700 - 300 = 400, 1000 - 240 = 760.
    const std::int32_t expected2[16] = {450, 350, 250, 310, 150, 50, -1, -1, 600, 800, 400, 760, 600, 800, 400, 760};
    EXPECT_EQ(h.m_margins[0], 450);
    EXPECT_EQ(h.m_margins[3], 310);
    // 250 - 300 < 0: the whole second box is -1
    EXPECT_EQ(std::vector<std::int32_t>(h.m_margins + 4, h.m_margins + 8), std::vector<std::int32_t>(4, -1));
    EXPECT_TRUE(std::equal(h.m_margins + 8, h.m_margins + 16, expected2 + 8));

    // Four zero extents are a case of their own: 550 - 0 would fit, yet every margin becomes -1.
    WriteHoopMargins(h, 0, 0, 0, 0);
    EXPECT_EQ(std::vector<std::int32_t>(h.m_margins, h.m_margins + 16), std::vector<std::int32_t>(16, -1));
}

TEST(DesignFileRecords, HeaderIsWrittenFieldByFieldAndReadBack) {
    DesignHeader h;
    h.m_stitchOffset = 140;
    h.m_flags = DESIGN_FLAGS_OVM;
    WriteDateStamp(h.m_date, platform::FixedClock(platform::DateTime{2020, 1, 2, 3, 4, 5}));
    h.m_layerCount = 3;
    h.m_stitchCount = 99;
    h.m_hoopCode = 5;
    h.m_extents[0] = 10;
    h.m_extents[3] = -4;
    WriteHoopMargins(h, 10, 0, 0, 4);
    BinaryWriter w;
    h.Write(w);
    ASSERT_EQ(w.Size(), DESIGN_HEADER_SIZE);
    EXPECT_EQ(w.Data()[32], 5);  // hoop code at 32
    EXPECT_EQ(w.Data()[36], 10); // extents from 36

    BinaryReader r(w.Data());
    DesignHeader back;
    back.Read(r);
    EXPECT_EQ(back.m_stitchOffset, 140);
    EXPECT_EQ(back.m_stitchCount, 99);
    EXPECT_EQ(back.m_extents[3], -4);
    EXPECT_TRUE(std::equal(back.m_margins, back.m_margins + 16, h.m_margins));

    // One byte short is refused before anything is consumed, so the reader stays at 0.
    BinaryReader shortReader(w.Data().data(), DESIGN_HEADER_SIZE - 1);
    EXPECT_THROW(back.Read(shortReader), platform::FormatError);
    EXPECT_EQ(shortReader.Position(), 0u);
}

TEST(DesignFileRecords, ExtentsAboutTheHoopCentreNeverGoNegative) {
    // y grows upwards, so the bottom is 10 - (-50) = 60, and the right side is 100 + 40 = 140. A
    // side that would be negative becomes 0.
    EmbExtents e = ExtentsAboutHoopCentre(100, -50, 30, 20, 40, 10);
    EXPECT_EQ(e.left, 0);    // 30 - 100
    EXPECT_EQ(e.up, 0);      // -50 + 20
    EXPECT_EQ(e.right, 140);
    EXPECT_EQ(e.down, 60);
}

// The hoop's area and a design's extents about the hoop centre are one kind of box: the
// layout controller and the file headers can be used together and compare directly.
static_assert(std::is_same_v<decltype(CEmbCtrl::m_hoopLimits), decltype(ExtentsAboutHoopCentre(0, 0, 0, 0, 0, 0))>);

TEST(DesignFileRecords, ExtentsWidenToEveryIncludedPointAndKeepTheOrigin) {
    EmbExtents e;
    // The sides are distances from the origin: (30, -20) gives right 30 and down 20, and (-5, 40)
    // then left 5 and up 40. The last point lies inside and changes nothing.
    e.Include(30, -20);
    EXPECT_EQ(e, (EmbExtents{0, 0, 30, 20}));
    e.Include(-5, 40);
    e.Include(10, 10);
    EXPECT_EQ(e, (EmbExtents{5, 40, 30, 20}));
}

namespace {

// Gives a valid block for the tests to read or damage: an 8-byte head, an 8-byte record for each
// entry, then the entries' data.
std::vector<std::uint8_t> Block(std::vector<EnhanceData> entries) {
    BinaryWriter w;
    WriteEnhanceBlock(w, entries);
    return w.Take();
}

} // namespace

TEST(DesignFileRecords, EnhanceBlockRoundTrip) {
    auto bytes = Block({{0, {1, 2, 3}}, {7, {}}, {2, {9, 9}}});
    ASSERT_EQ(bytes.size(), 8u + 3 * 8 + 5);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), "ENHANCE");
    BinaryReader r(bytes);
    std::vector<std::pair<int, std::vector<std::uint8_t>>> seen;
    int n = ReadEnhanceBlock(r, [&](const EnhanceEntry& e, BinaryReader& data) {
        // The handler's reader covers only its own entry, so what remains in it is the entry's
        // length.
        seen.emplace_back(e.m_type, data.CopyBytes(data.Remaining()));
    });
    EXPECT_EQ(n, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(seen[1].second.empty());
    EXPECT_EQ(seen[2].first, 2);
    EXPECT_TRUE(r.AtEnd());
}

TEST(DesignFileRecords, DamagedEnhanceBlocks) {
    // The result is the count the block claims, while handled counts the entries that reached the
    // handler; the two differ when an entry's length is bad.
    auto count = [](const std::vector<std::uint8_t>& bytes, int* handled) {
        BinaryReader r(bytes);
        *handled = 0;
        return ReadEnhanceBlock(r, [&](const EnhanceEntry&, BinaryReader& data) {
            // Counted before the read, so an entry whose read fails still counts.
            ++*handled;
            data.U32();  // a handler that reads past its entry loses only that entry
        });
    };
    int handled = 0;
    // not a block: wrong magic, zero count, short table
    auto wrongMagic = Block({{0, {1, 2, 3, 4}}});
    wrongMagic[0] = 'X';
    EXPECT_EQ(count(wrongMagic, &handled), 0);
    auto zero = Block({});
    EXPECT_EQ(count(zero, &handled), 0);
    auto shortTable = Block({{0, {}}, {0, {}}});
    // Two records need 16 bytes and only 12 are left.
    shortTable.resize(8 + 12);
    EXPECT_EQ(count(shortTable, &handled), 0);

    // an entry claiming more than remains ends the reading without error
    auto tooLong = Block({{0, {1, 2, 3, 4}}, {1, {5, 6, 7, 8}}});
    // Records start at 8 and hold their length 4 bytes in, so the second one's is at 8 + 8 + 4 =
    // 20.
    tooLong[8 + 12] = 200;  // second entry's length
    EXPECT_EQ(count(tooLong, &handled), 2);
    EXPECT_EQ(handled, 1);

    // a negative length ends it too
    auto negative = Block({{0, {1, 2, 3, 4}}});
    // Byte 15 is the top byte of the first entry's length, so 0xFF there makes the number
    // negative.
    negative[8 + 7] = 0xFF;
    EXPECT_EQ(count(negative, &handled), 1);
    EXPECT_EQ(handled, 0);

    // a handler reading past a 2-byte entry does not disturb the next one
    auto shortEntry = Block({{0, {1, 2}}, {1, {5, 6, 7, 8}}});
    EXPECT_EQ(count(shortEntry, &handled), 2);
    EXPECT_EQ(handled, 2);
}

TEST(DesignFileRecords, Trailer) {
    BinaryWriter w;
    WriteDesignTrailer(w, 1, 404);
    ASSERT_EQ(w.Size(), DESIGN_TRAILER_SIZE);
    EXPECT_EQ(w.Data()[6], 0);
    BinaryReader r(w.Data());
    DesignTrailer t = ReadDesignTrailer(r);
    EXPECT_TRUE(t.m_hasMagic);
    EXPECT_EQ(t.m_version, 1);
    EXPECT_EQ(t.m_itemOffset, 404);

    // Only the six letters count; other bytes give no trailer and zeros.
    std::vector<std::uint8_t> other(w.Data());
    other[7] = 'X';
    BinaryReader r2(other);
    EXPECT_TRUE(ReadDesignTrailer(r2).m_hasMagic);
    other[0] = 'o';
    BinaryReader r3(other);
    // Wrong letters are an answer and not an error: the reader stops after 8 bytes and nothing is
    // thrown.
    t = ReadDesignTrailer(r3);
    EXPECT_FALSE(t.m_hasMagic);
    EXPECT_EQ(t.m_version, 0);
    EXPECT_EQ(r3.Position(), 8u);

    // The letters are right here, but 12 bytes do not hold a whole trailer, so this read throws.
    BinaryReader shortR(w.Data().data(), 12);
    EXPECT_THROW(ReadDesignTrailer(shortR), platform::FormatError);
}
