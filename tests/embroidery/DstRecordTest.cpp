/*
 * Builds small stitch files from hand-made three-byte records and checks what the DST decoder
 * makes of them. The first tests take single records and look at their movement and kind. The
 * later ones pass whole byte lists to DecodeDstRecords and compare the resulting 16-bit words,
 * colour count and extents. One tagDstDesign often serves several calls, so the expected words
 * also show that a call replaces what the last one left. The last test ends with the hoop code
 * chosen from four extents.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "embroidery/DstRecord.h"
#include "embroidery/StitchData.h"

namespace {

using Record = std::array<std::uint8_t, 3>;

// The records are joined with no header or padding, so n records give 3 * n bytes.
std::vector<std::uint8_t> Records(std::initializer_list<Record> records) {
    std::vector<std::uint8_t> bytes;
    for (const Record& r : records) {
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

// The third byte alone does not make an end: with 0x10 in the first byte, the same 0xF3 reads as a
// colour change.
constexpr Record kEnd = {0x00, 0x00, 0xF3};

} // namespace

// Each movement bit adds one signed weight to one axis, and the step is the sum. Testing the bits
// singly makes a wrong sign or a swapped axis show up in its own case. The two low bits of the
// third byte are set throughout and add nothing: {0x01, 0x00, 0x03} is just 1 in x.
TEST(DstRecord, DecodesEveryTernaryWeight) {
    struct Case {
        Record record;
        int dx;
        int dy;
    };
    const Case cases[] = {
        {{0x01, 0x00, 0x03}, 1, 0},     {{0x02, 0x00, 0x03}, -1, 0},   {{0x04, 0x00, 0x03}, 9, 0},
        {{0x08, 0x00, 0x03}, -9, 0},    {{0x10, 0x00, 0x03}, 0, -9},   {{0x20, 0x00, 0x03}, 0, 9},
        {{0x40, 0x00, 0x03}, 0, -1},    {{0x80, 0x00, 0x03}, 0, 1},    {{0x00, 0x01, 0x03}, 3, 0},
        {{0x00, 0x02, 0x03}, -3, 0},    {{0x00, 0x04, 0x03}, 27, 0},   {{0x00, 0x08, 0x03}, -27, 0},
        {{0x00, 0x10, 0x03}, 0, -27},   {{0x00, 0x20, 0x03}, 0, 27},   {{0x00, 0x40, 0x03}, 0, -3},
        {{0x00, 0x80, 0x03}, 0, 3},     {{0x00, 0x00, 0x07}, 81, 0},   {{0x00, 0x00, 0x0B}, -81, 0},
        {{0x00, 0x00, 0x13}, 0, -81},   {{0x00, 0x00, 0x23}, 0, 81},
        // all positive weights: 1 + 3 + 9 + 27 + 81 = 121 on both axes
        {{0xA5, 0xA5, 0x27}, 121, 121}, {{0x5A, 0x5A, 0x1B}, -121, -121},
    };
    for (const Case& c : cases) {
        tagDstStep step = DecodeDstRecord(c.record.data());
        // Without the casts the stream would print the bytes as characters, since std::uint8_t is
        // a character type.
        EXPECT_EQ(step.dx, c.dx) << int(c.record[0]) << " " << int(c.record[1]) << " " << int(c.record[2]);
        EXPECT_EQ(step.dy, c.dy) << int(c.record[0]) << " " << int(c.record[1]) << " " << int(c.record[2]);
    }
}

TEST(DstRecord, KindComesFromTheHighBitsOfTheThirdByte) {
    const Record stitch = {0x01, 0x00, 0x03};
    // Bit 0x40 alone leaves the record a stitch. Bit 0x80 alone makes a jump, and both together a
    // colour change or an end.
    const Record stitchWithControlBit = {0x01, 0x00, 0x43};
    const Record jump = {0x01, 0x00, 0x83};
    const Record color = {0x00, 0x00, 0xC3};
    const Record colorWithYBits = {0x10, 0x00, 0xF3};  // b0 has a 0x30 bit: not the end
    EXPECT_EQ(GetDstRecordKind(stitch.data()), DST_RECORD_STITCH);
    EXPECT_EQ(GetDstRecordKind(stitchWithControlBit.data()), DST_RECORD_STITCH);
    EXPECT_EQ(GetDstRecordKind(jump.data()), DST_RECORD_JUMP);
    EXPECT_EQ(GetDstRecordKind(color.data()), DST_RECORD_COLOR);
    EXPECT_EQ(GetDstRecordKind(colorWithYBits.data()), DST_RECORD_COLOR);
    EXPECT_EQ(GetDstRecordKind(kEnd.data()), DST_RECORD_END);
}

TEST(DstRecord, ConvertsRecordsToStitchWords) {
    const std::uint16_t move = MakeCommandWord(STITCH_CMD_MOVE);
    const std::uint16_t color = MakeCommandWord(STITCH_CMD_COLOR);
    const std::uint16_t end = MakeCommandWord(STITCH_CMD_END);
    tagDstDesign d;

    // Only an end record: the leading zero move and the end word.
    ASSERT_TRUE(DecodeDstRecords(Records({kEnd}), d));
    EXPECT_EQ(d.words, (std::vector<std::uint16_t>{move, 0, end}));

    // Stitch, colour change, end; records after the end are ignored.
    ASSERT_TRUE(DecodeDstRecords(Records({{0x01, 0x00, 0x03}, {0x00, 0x00, 0xC3}, kEnd, {0x01, 0, 0}}), d));
    // The colour record becomes four words: the colour command with its operand, then a move of
    // zero.
    EXPECT_EQ(d.words, (std::vector<std::uint16_t>{move, 0, MakeStitchWord(1, 0), color, 0, move, 0, end}));
    EXPECT_EQ(d.colorChanges, 1);

    // A first record that is a jump gets no leading zero move.
    ASSERT_TRUE(DecodeDstRecords(Records({{0x04, 0x00, 0x83}, {0x80, 0x00, 0x03}, kEnd}), d));
    EXPECT_EQ(d.words, (std::vector<std::uint16_t>{move, MakeStitchWord(9, 0), MakeStitchWord(0, 1), end}));
}

TEST(DstRecord, RecordsWithoutAnEndFail) {
    tagDstDesign d;
    EXPECT_FALSE(DecodeDstRecords({}, d));
    EXPECT_FALSE(DecodeDstRecords(Records({{0x01, 0x00, 0x03}}), d));
    // A partial end record at the tail is not a record.
    std::vector<std::uint8_t> bytes = Records({{0x01, 0x00, 0x03}});
    // These make five bytes, one short of a second whole record, so the decoder must stop at the
    // length and not find an end here.
    bytes.push_back(0x00);
    bytes.push_back(0xF3);
    EXPECT_FALSE(DecodeDstRecords(bytes, d));
}

TEST(DstRecord, JumpOf119AtTheHeadOfARunIsResplit) {
    const std::uint16_t move = MakeCommandWord(STITCH_CMD_MOVE);
    const std::uint16_t end = MakeCommandWord(STITCH_CMD_END);
    // x +119 = 81 + 27 + 9 + 3 - 1: b0 0x06, b1 0x05, b2 0x04 | jump 0x83
    const Record jump119 = {0x06, 0x05, 0x87};
    // y -119 = -81 - 27 - 9 - 3 + 1: b0 0x90, b1 0x50, b2 0x10 | jump
    const Record jumpDown119 = {0x90, 0x50, 0x93};
    const Record stitch = {0x01, 0x00, 0x03};
    ASSERT_EQ(DecodeDstRecord(jump119.data()).dx, 119);
    ASSERT_EQ(DecodeDstRecord(jumpDown119.data()).dy, -119);

    tagDstDesign d;
    ASSERT_TRUE(DecodeDstRecords(Records({stitch, jump119, stitch, kEnd}), d));
    // The jump of 119 follows a stitch, so it opens a run and comes out as two moves, 118 and then
    // 1. The total distance stays the same.
    EXPECT_EQ(d.words, (std::vector<std::uint16_t>{move, 0, MakeStitchWord(1, 0), move, MakeStitchWord(118, 0),
                                                   move, MakeStitchWord(1, 0), MakeStitchWord(1, 0), end}));

    // The first record of the file opens a run too; a 119 later in a run is no mark.
    ASSERT_TRUE(DecodeDstRecords(Records({jumpDown119, jump119, stitch, kEnd}), d));
    // The split keeps the sign: -119 becomes -118 and -1. The next jump follows another jump, so
    // its 119 stays in one move.
    EXPECT_EQ(d.words, (std::vector<std::uint16_t>{move, MakeStitchWord(0, -118), move, MakeStitchWord(0, -1), move,
                                                   MakeStitchWord(119, 0), MakeStitchWord(1, 0), end}));
}

TEST(DstRecord, ExtentsAndHoopCodeFollowThePositionsReached) {
    tagDstDesign d;
    // Jump 81 right, stitch 9 up, jump 81 + 81 left.
    ASSERT_TRUE(DecodeDstRecords(Records({{0x00, 0x00, 0x87}, {0x20, 0x00, 0x03}, {0x00, 0x00, 0x8B},
                                          {0x00, 0x00, 0x8B}, kEnd}),
                                 d));
    // Extents are distances from the start, held as positive numbers. Here x runs 81, 81, 0, -81,
    // which gives 81 on both sides.
    EXPECT_EQ(d.extents.left, 81);
    EXPECT_EQ(d.extents.up, 9);
    EXPECT_EQ(d.extents.right, 81);
    EXPECT_EQ(d.extents.down, 0);

    // This call and the next differ by one in the second argument, which is enough to go from code
    // 30 to 15. The codes do not rise with size, so do not compare them as sizes.
    EXPECT_EQ(ChooseDstHoopCode(500, 200, 500, 200), 30);
    EXPECT_EQ(ChooseDstHoopCode(500, 201, 500, 200), 15);
    EXPECT_EQ(ChooseDstHoopCode(600, 0, 0, 0), 15);
    EXPECT_EQ(ChooseDstHoopCode(701, 0, 0, 0), 28);
    EXPECT_EQ(ChooseDstHoopCode(0, 1150, 0, 0), 28);
    EXPECT_EQ(ChooseDstHoopCode(0, 1200, 0, 0), 29);
}
