// Reads an extra-character index ("gaiji.idx") from the input as the picker does: the scroll
// positions and kana rows, then the grid and its margin from every one of them. A damaged index
// must give rows inside the file and grids of at most 50 cells, never a read past the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Brodaline/lettering/GaijiIndex.h"
#include "Brodaline/lettering/GaijiPicture.h"

namespace {

void Check(const std::vector<std::uint8_t>& file, const tagGaijiRowEntry& entry) {
    if (!entry.IsSet()) {
        return;
    }
    if (entry.offset % GAIJI_RECORD_BYTES != 0 || static_cast<std::size_t>(entry.offset) >= file.size()) {
        std::abort();
    }
    GaijiCellRecords cells;
    if (!FillGaijiGrid(file, entry, cells)) {
        std::abort();
    }
    const tagGaijiMargin margin = GaijiMarginOf(cells);
    for (int row : margin.rows) {
        if (row < 0 || row >= GAIJI_KANA_ROWS) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> file(data, data + size);
    const tagGaijiIndex index = BuildGaijiIndex(file);
    if (index.displayRows.size() > GaijiRecordCount(file)) {
        std::abort();
    }
    for (const tagGaijiRowEntry& row : index.displayRows) Check(file, row);
    for (const tagGaijiRowEntry& row : index.kanaRows) Check(file, row);
    for (int row = 0; row < GAIJI_KANA_ROWS; ++row) {
        const int display = index.DisplayRowOfKanaRow(row);
        if (display >= static_cast<int>(index.displayRows.size())) std::abort();
    }
    return 0;
}
