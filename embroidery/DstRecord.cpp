/*
 * Turns the 3-byte records of a DST stitch area into stitch words. A table built at compile time
 * holds the displacement of each byte value, so decoding a record takes three lookups and a sum
 * per axis, while its kind comes from flag bits. DecodeDstRecords walks the records twice, first
 * to size the word list and find the end record, then to write the words and follow the position
 * for the extents. ChooseDstHoopCode stands apart and maps four extents to a hoop code.
 */
#include "embroidery/DstRecord.h"

#include <algorithm>
#include <cstdlib>

#include "embroidery/StitchData.h"

namespace {

struct TernaryBit {
    int byte;
    std::uint8_t mask;
    int dx;
    int dy;
};

// The weights per axis are 1, 3, 9, 27 and 81 with either sign. For example, 119 is 81 + 27 + 9 +
// 3 - 1, which gives the bytes 06 05 04 before the kind bits are added.
constexpr TernaryBit kTernaryBits[] = {
    {0, 0x01, 1, 0},   {0, 0x02, -1, 0},  {0, 0x04, 9, 0},   {0, 0x08, -9, 0},
    {0, 0x10, 0, -9},  {0, 0x20, 0, 9},   {0, 0x40, 0, -1},  {0, 0x80, 0, 1},
    {1, 0x01, 3, 0},   {1, 0x02, -3, 0},  {1, 0x04, 27, 0},  {1, 0x08, -27, 0},
    {1, 0x10, 0, -27}, {1, 0x20, 0, 27},  {1, 0x40, 0, -3},  {1, 0x80, 0, 3},
    {2, 0x04, 81, 0},  {2, 0x08, -81, 0}, {2, 0x10, 0, -81}, {2, 0x20, 0, 81},
};

// Where a jump's displacement would read as the split mark at the head of a move run,
// the first move takes 118 on that axis and a second move the rest.
void AppendJump(std::vector<std::uint16_t>& words, int dx, int dy, bool opensRun) {
    const std::uint16_t move = MakeCommandWord(STITCH_CMD_MOVE);
    if (opensRun && (std::abs(dx) == STITCH_SPLIT_MARK || std::abs(dy) == STITCH_SPLIT_MARK)) {
        auto firstPart = [](int v) {
            return std::abs(v) == STITCH_SPLIT_MARK ? (v > 0 ? STITCH_SPLIT_MARK - 1 : 1 - STITCH_SPLIT_MARK) : v;
        };
        // A jump of (119, 40) that opens a run becomes moves of (118, 40) and (1, 0); the parts
        // add up to the original, so the position after them is the same.
        int fx = firstPart(dx);
        int fy = firstPart(dy);
        words.push_back(move);
        words.push_back(MakeStitchWord(fx, fy));
        words.push_back(move);
        words.push_back(MakeStitchWord(dx - fx, dy - fy));
        return;
    }
    words.push_back(move);
    words.push_back(MakeStitchWord(dx, dy));
}

// The displacement each value of each record byte stands for, built once from the bit table.
struct ByteSteps {
    tagDstStep step[3][256];
};

constexpr ByteSteps MakeByteSteps() {
    ByteSteps t{};
    for (int byte = 0; byte < 3; ++byte) {
        for (int value = 0; value < 256; ++value) {
            tagDstStep s{0, 0};
            for (const TernaryBit& bit : kTernaryBits) {
                if (bit.byte == byte && (value & bit.mask)) {
                    s.dx += bit.dx;
                    s.dy += bit.dy;
                }
            }
            t.step[byte][value] = s;
        }
    }
    return t;
}

constexpr ByteSteps kByteSteps = MakeByteSteps();

} // namespace

tagDstStep DecodeDstRecord(const std::uint8_t record[3]) {
    const tagDstStep& a = kByteSteps.step[0][record[0]];
    const tagDstStep& b = kByteSteps.step[1][record[1]];
    const tagDstStep& c = kByteSteps.step[2][record[2]];
    return {a.dx + b.dx + c.dx, a.dy + b.dy + c.dy};
}

DstRecordKind GetDstRecordKind(const std::uint8_t record[3]) {
    switch (record[2] & 0xC0) {
    case 0x80:
        return DST_RECORD_JUMP;
    case 0xC0:
        // With both 0x30 bits set in the third byte, +81 and -81 in y cancel out, so the pair can
        // tell the end from a colour change: 00 00 F3 ends the design, 00 00 C3 changes colour.
        if ((record[0] & 0x30) == 0 && (record[1] & 0x30) == 0 && (record[2] & 0x30) == 0x30) {
            return DST_RECORD_END;
        }
        return DST_RECORD_COLOR;
    default:
        return DST_RECORD_STITCH;
    }
}

bool DecodeDstRecords(std::span<const std::uint8_t> records, tagDstDesign& out) {
    out = tagDstDesign{};
    const std::size_t count = records.size() / DST_RECORD_SIZE;
    // Counting pass: the words needed (a re-split jump takes two more), and the end record.
    std::size_t words = (count > 0 && GetDstRecordKind(records.data()) == DST_RECORD_JUMP) ? 0 : 2;
    bool ended = false;
    for (std::size_t i = 0; i < count && !ended; ++i) {
        switch (GetDstRecordKind(records.data() + i * DST_RECORD_SIZE)) {
        case DST_RECORD_JUMP: words += 4; break;
        case DST_RECORD_COLOR: words += 6; break;
        case DST_RECORD_STITCH: words += 1; break;
        case DST_RECORD_END: ended = true; break;
        }
    }
    // A missing end record is noticed before any word is written, so out stays empty on failure.
    // Passing this check also proves that there is a first record to read below.
    if (!ended) {
        return false;
    }
    out.words.reserve(words + 1);
    // The words must open with a move, so a design whose first record is not a jump gets one of
    // zero length.
    if (GetDstRecordKind(records.data()) != DST_RECORD_JUMP) {
        out.words.push_back(MakeCommandWord(STITCH_CMD_MOVE));
        out.words.push_back(0);
    }
    int x = 0;
    int y = 0;
    bool inRun = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = records.data() + i * DST_RECORD_SIZE;
        const DstRecordKind kind = GetDstRecordKind(record);
        // The end record's own displacement is not added, and records after it are ignored.
        if (kind == DST_RECORD_END) {
            out.words.push_back(MakeCommandWord(STITCH_CMD_END));
            break;
        }
        const tagDstStep step = DecodeDstRecord(record);
        if (kind == DST_RECORD_JUMP) {
            AppendJump(out.words, step.dx, step.dy, !inRun);
            inRun = true;
        } else if (kind == DST_RECORD_COLOR) {
            out.words.push_back(MakeCommandWord(STITCH_CMD_COLOR));
            out.words.push_back(0);
            // A layer drawn alone starts after the colour change, where this move opens a run.
            AppendJump(out.words, step.dx, step.dy, true);
            ++out.colorChanges;
            inRun = true;
        } else {
            out.words.push_back(MakeStitchWord(step.dx, step.dy));
            inRun = false;
        }
        x += step.dx;
        y += step.dy;
        out.extents.Include(x, y);
    }
    return true;
}

int ChooseDstHoopCode(int left, int up, int right, int down) {
    // This test comes first because its range overlaps the next one: 500 to the left and 200 up
    // gives 30, but 201 up falls through to 15.
    if (left <= 500 && right <= 500 && up <= 200 && down <= 200) {
        return 30;
    }
    const int largest = std::max({left, up, right, down});
    if (largest <= 700) {
        return 15;
    }
    return largest <= 1150 ? 28 : 29;
}
