#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "embroidery/EmbRect.h"

// Tajima DST records: a 512-byte header (ignored) followed by 3-byte records that each carry
// a displacement in 0.1 mm (y up) in balanced ternary, and a kind in the two high bits of b2.

constexpr std::size_t DST_HEADER_SIZE = 512;
constexpr std::size_t DST_RECORD_SIZE = 3;

enum DstRecordKind {
    DST_RECORD_STITCH = 0,
    DST_RECORD_JUMP = 1,
    DST_RECORD_COLOR = 2,
    DST_RECORD_END = 3,
};

struct tagDstStep {
    int dx;
    int dy;
};

// The displacement of one record: the sums of the weights of its set bits (each -121..121).
tagDstStep DecodeDstRecord(const std::uint8_t record[3]);
DstRecordKind GetDstRecordKind(const std::uint8_t record[3]);

// The stitch words of a DST record area, ready for a design with one layer more than
// m_colorChanges. Extents are those of every position reached, from the origin.
struct tagDstDesign {
    std::vector<std::uint16_t> words;
    int colorChanges = 0;
    EmbExtents extents;
};

// Converts the records (the bytes after the header). False when they end without an end
// record. A jump that opens a move run, or the move of a colour change (where a layer drawn
// alone starts), and carries a component of exactly +-119 is split into 118 and the rest, so
// it is not taken for a long stitch split into moves.
bool DecodeDstRecords(std::span<const std::uint8_t> records, tagDstDesign& out);

// The hoop code the transfer and preview libraries choose for a DST design's extents.
int ChooseDstHoopCode(int left, int up, int right, int down);
