/*
 * Cuts the index file into scroll steps and kana rows, then lays its records out on the grid.
 * BuildGaijiIndex makes one forward pass and keeps entries that hold a file offset; FillGaijiGrid
 * takes such an entry and reads on from that offset in the image it is given. The offset ties the
 * parts together, since display rows and kana rows are matched and ordered by it. The code counts
 * on records that stand in reading order.
 */
#include "Brodaline/lettering/GaijiIndex.h"

#include <algorithm>

namespace {

// The same number as GAIJI_COLUMNS, so one scroll step passes at most a full grid line of records.
constexpr int kRecordsPerStep = 10;

tagGaijiRowEntry EntryOf(const tagGaijiRecord& record) {
    tagGaijiRowEntry entry;
    entry.offset = record.offset;
    entry.code = record.code;
    entry.reading = record.reading;
    return entry;
}

} // namespace

// With 12 display rows the last position is 7; with five or fewer it is 0.
int tagGaijiIndex::ScrollMax() const { return std::max(0, static_cast<int>(displayRows.size()) - GAIJI_LINES); }

int tagGaijiIndex::DisplayRowOfKanaRow(int kanaRow) const {
    if (kanaRow < 0 || kanaRow >= GAIJI_KANA_ROWS || !kanaRows[static_cast<std::size_t>(kanaRow)].IsSet()) {
        return -1;
    }
    const std::int32_t offset = kanaRows[static_cast<std::size_t>(kanaRow)].offset;
    for (std::size_t i = 0; i < displayRows.size(); ++i) {
        if (displayRows[i].offset == offset) return static_cast<int>(i);
    }
    return -1;
}

int tagGaijiIndex::KanaRowOfDisplayRow(int displayRow) const {
    if (displayRow < 0 || displayRow >= static_cast<int>(displayRows.size())) {
        return -1;
    }
    const std::int32_t offset = displayRows[static_cast<std::size_t>(displayRow)].offset;
    int found = -1;
    for (int row = 0; row < GAIJI_KANA_ROWS; ++row) {
        const tagGaijiRowEntry& start = kanaRows[static_cast<std::size_t>(row)];
        // A later row replaces an earlier one. A display row before the first kana row found keeps
        // -1.
        if (start.IsSet() && start.offset <= offset) found = row;
    }
    return found;
}

tagGaijiIndex BuildGaijiIndex(std::span<const std::uint8_t> file) {
    tagGaijiIndex index;
    const std::size_t count = GaijiRecordCount(file);
    std::size_t next = 0;
    int row = 0;  // the next kana row to find
    // With 25 records that read あ, display rows start at records 0, 10, 20 and 24: the kana row's
    // start, two full steps of ten, and the end of the file. Finding the わ row ends the loop, so
    // its first record is then the last display row.
    while (row < GAIJI_KANA_ROWS) {
        int read = 0;
        bool rowStart = false;
        tagGaijiRecord stopped;
        while (next < count) {
            const tagGaijiRecord record = ReadGaijiRecord(file, next++);
            ++read;
            rowStart = GaijiReadingReachesRow(record.reading, row, true);
            if (rowStart || read == kRecordsPerStep) {
                stopped = record;
                break;
            }
        }
        // An offset still at -1 means the inner loop ran out of records before it could stop at
        // one.
        if (stopped.offset < 0) {
            // The end of the file: its last record ends the list unless it is in it already.
            if (read > 0) {
                index.displayRows.push_back(EntryOf(ReadGaijiRecord(file, count - 1)));
            }
            break;
        }
        index.displayRows.push_back(EntryOf(stopped));
        // With no か records, a さ record met while row is 1 gives row 2; the search then goes on at
        // 3.
        if (rowStart) {
            // A record past rows the file lacks starts the last row it reaches; those stay unset.
            row = GaijiHighestRow(stopped.reading, true);
            index.kanaRows[static_cast<std::size_t>(row)] = EntryOf(stopped);
            ++row;
        }
    }
    return index;
}

bool FillGaijiGrid(std::span<const std::uint8_t> file, const tagGaijiRowEntry& entry, GaijiCellRecords& cells) {
    cells.fill(tagGaijiCellRecord{});
    const std::size_t count = GaijiRecordCount(file);
    // IsSet is tested first because a negative offset would become a huge unsigned number in the
    // remainder and the division.
    if (!entry.IsSet() || entry.offset % GAIJI_RECORD_BYTES != 0 ||
        static_cast<std::size_t>(entry.offset) / GAIJI_RECORD_BYTES >= count) {
        return false;
    }
    // The next kana row to begin: the first the entry does not reach.
    int row = 1;
    while (row < GAIJI_KANA_ROWS && GaijiReadingReachesRow(entry.reading, row)) ++row;
    std::size_t next = static_cast<std::size_t>(entry.offset) / GAIJI_RECORD_BYTES;
    int f = 0;
    while (f < GAIJI_CELLS && next < count) {
        const tagGaijiRecord record = ReadGaijiRecord(file, next++);
        // If the first か record comes at cell 13, f moves to 20 and cells 13 to 19 stay empty. For
        // an entry already in the わ row, row is 10 from the start and the records run on without
        // breaks.
        if (row < GAIJI_KANA_ROWS && GaijiReadingReachesRow(record.reading, row)) {
            if (f % GAIJI_COLUMNS != 0) {
                f += GAIJI_COLUMNS - f % GAIJI_COLUMNS;
            }
            // Past the rows the file lacks as well.
            while (row < GAIJI_KANA_ROWS && GaijiReadingReachesRow(record.reading, row)) ++row;
            // A row that begins within the last line, say at cell 43, moves f to 50, where no cell
            // is left.
            if (row == GAIJI_KANA_ROWS || f >= GAIJI_CELLS) {
                break;
            }
        }
        tagGaijiCellRecord& cell = cells[static_cast<std::size_t>(f++)];
        cell.code = record.code;
        cell.reading = record.reading;
        cell.secondReading = record.secondReading;
    }
    return true;
}

std::array<int, GAIJI_LINES> GaijiLineRows(const GaijiCellRecords& cells) {
    std::array<int, GAIJI_LINES> rows{};
    // The floor of 0 here and the running maximum below keep the rows from falling: a line whose
    // first cell is empty takes the row above it.
    rows[0] = std::max(0, GaijiHighestRow(cells[0].reading));
    for (int line = 1; line < GAIJI_LINES; ++line) {
        const tagGaijiCellRecord& first = cells[static_cast<std::size_t>(line * GAIJI_COLUMNS)];
        rows[static_cast<std::size_t>(line)] =
            std::max(rows[static_cast<std::size_t>(line - 1)], first.Occupied() ? GaijiHighestRow(first.reading) : -1);
    }
    return rows;
}
