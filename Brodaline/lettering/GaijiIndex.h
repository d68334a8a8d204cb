#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Brodaline/lettering/GaijiFiles.h"

// The extra-character grid: 10 columns by 5 lines.
constexpr int GAIJI_COLUMNS = 10;
constexpr int GAIJI_LINES = 5;
constexpr int GAIJI_CELLS = GAIJI_COLUMNS * GAIJI_LINES;

// Where a display row or a kana row starts in "gaiji.idx": its first record (offset -1 when
// the index has no such row).
struct tagGaijiRowEntry {
    std::int32_t offset = -1;
    std::uint16_t code = 0;
    std::string reading;
    bool IsSet() const { return offset >= 0; }
};

// The scroll positions of the picker and the jump targets of its kana-row combo. A display
// row is what one scroll step moves by: a record and at most the nine after it, and every
// kana row starts a new one.
struct tagGaijiIndex {
    std::vector<tagGaijiRowEntry> displayRows;
    std::array<tagGaijiRowEntry, GAIJI_KANA_ROWS> kanaRows;

    // The scroll range is 0 .. ScrollMax (five display rows fill the grid).
    int ScrollMax() const;
    // The display row that starts at a kana row's first record; -1 when there is none.
    int DisplayRowOfKanaRow(int kanaRow) const;
    // The kana row a display row lies in: the last kana row found that starts at or before it.
    int KanaRowOfDisplayRow(int displayRow) const;
};

// Builds the index of an index file image. Kana rows the file lacks stay unset and the rows
// after them keep their own records; an empty file gives no rows at all.
tagGaijiIndex BuildGaijiIndex(std::span<const std::uint8_t> file);

// One cell of the grid: the record shown (code 0 for an empty cell).
struct tagGaijiCellRecord {
    std::uint16_t code = 0;
    std::string reading;
    std::string secondReading;
    bool Occupied() const { return (code >> 8) != 0; }
};
using GaijiCellRecords = std::array<tagGaijiCellRecord, GAIJI_CELLS>;

// Fills the grid from a row's first record: each kana row that begins on the way starts a new
// grid line; a grid that starts before the わ row ends where the わ row begins. False when the
// entry does not lie in the file.
bool FillGaijiGrid(std::span<const std::uint8_t> file, const tagGaijiRowEntry& entry, GaijiCellRecords& cells);

// The kana row of each grid line, by the readings of the cells that begin the lines.
std::array<int, GAIJI_LINES> GaijiLineRows(const GaijiCellRecords& cells);
