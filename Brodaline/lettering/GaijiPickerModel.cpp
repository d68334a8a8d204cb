/*
 * Turns picker input into grid contents, a picture and typed characters. Open has to come first:
 * it stores the geometry that sizes the cell pictures and builds the index that ScrollTo and
 * JumpToKanaRow look up. These three load m_cells through ShowGrid, and Paint, ReadingsText and
 * Release then work from the cells without reading the data files again. The mouse methods change
 * the hover and press state, which Paint turns into a frame.
 */
#include "Brodaline/lettering/GaijiPickerModel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/Resource.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

namespace {

bool StartsWith(const std::string& text, std::uint8_t lead) {
    // Without the cast a signed char would hold 0x82 as -126 and not match the lead byte.
    return !text.empty() && static_cast<std::uint8_t>(text[0]) == lead;
}

std::u16string Decoded(const std::string& text) { return platform::DecodeCodePage(text, platform::CodePage::Cp932); }

} // namespace

CGaijiPickerModel::CGaijiPickerModel(ILetterSink* sink, IInputPadHost* host, DataFolderSource dataFolder)
    : CInputPadModel(sink, host), m_dataFolder(std::move(dataFolder)) {}

// On failure `bytes` is left as it was; the size limit is handed to the platform reader.
bool CGaijiPickerModel::ReadFile(const char* name, std::vector<std::uint8_t>& bytes) const {
    std::filesystem::path folder;
    if (!m_dataFolder || !m_dataFolder(folder)) {
        return false;
    }
    const std::filesystem::path path = folder / name;
    auto data = platform::ReadWholeFile(path, GAIJI_MAX_FILE_BYTES);
    if (!data) {
        return false;
    }
    bytes = std::move(*data);
    return true;
}

void CGaijiPickerModel::ClearCells() {
    for (tagGaijiCell& cell : m_cells) cell = tagGaijiCell{};
}

GaijiCellRecords CGaijiPickerModel::Records() const {
    GaijiCellRecords records;
    for (std::size_t i = 0; i < m_cells.size(); ++i) records[i] = m_cells[i].record;
    return records;
}

bool CGaijiPickerModel::ShowGrid(const tagGaijiRowEntry& entry) {
    // Cleared before anything can fail, so a failed load leaves an empty grid and not the cells of
    // the former one.
    ClearCells();
    std::vector<std::uint8_t> index;
    GaijiCellRecords records;
    if (!ReadFile("gaiji.idx", index) || !FillGaijiGrid(index, entry, records)) {
        return false;
    }
    std::vector<std::uint8_t> stitches;
    const bool haveStitches = ReadFile("minchou.exd", stitches);
    for (std::size_t i = 0; i < records.size(); ++i) {
        m_cells[i].record = records[i];
        if (!records[i].Occupied()) {
            continue;
        }
        std::vector<std::uint8_t> words;
        // A missing stitch file matters once an occupied cell needs it, so a grid of empty cells
        // still succeeds. One character without sound stitches clears the cells already filled,
        // and no half-filled grid remains.
        if (!haveStitches || !FindGaijiStitches(stitches, records[i].code, words)) {
            ClearCells();
            return false;
        }
        m_cells[i].picture = MakeGaijiCellPicture(words, m_geometry.cell);
    }
    return true;
}

bool CGaijiPickerModel::Open(const tagGaijiGeometry& geometry) {
    m_geometry = geometry;
    m_index = tagGaijiIndex{};
    m_nScrollPos = 0;
    m_nKanaRow = 0;
    m_nHoverCell = -1;
    m_bPressed = false;
    m_nPressedCell = -1;
    ClearCells();
    std::vector<std::uint8_t> index;
    if (!ReadFile("gaiji.idx", index)) {
        return false;
    }
    m_index = BuildGaijiIndex(index);
    if (m_index.displayRows.empty()) {
        return true;  // an empty index: an empty grid
    }
    if (m_index.kanaRows[0].IsSet()) {
        return ShowGrid(m_index.kanaRows[0]);
    }
    // An index whose first records start no kana row: the grid from its first record.
    const tagGaijiRecord record = ReadGaijiRecord(index, 0);
    // Display rows exist at this point, so the file holds a record 0 and this entry is set.
    tagGaijiRowEntry first;
    first.offset = record.offset;
    first.code = record.code;
    first.reading = record.reading;
    return ShowGrid(first);
}

bool CGaijiPickerModel::ScrollTo(int position) {
    // ScrollMax is at least 0, which keeps the bounds in order, and the result is a valid index
    // whenever there are display rows.
    position = std::clamp(position, 0, m_index.ScrollMax());
    if (position == m_nScrollPos || m_index.displayRows.empty()) {
        return true;
    }
    // Stored before the grid is loaded: if ShowGrid fails, the new position stays, with empty
    // cells.
    m_nScrollPos = position;
    const int row = m_index.KanaRowOfDisplayRow(position);
    // A position before the first kana row found gives -1 and leaves the combo's selection alone.
    if (row >= 0) {
        m_nKanaRow = row;
    }
    return ShowGrid(m_index.displayRows[static_cast<std::size_t>(position)]);
}

bool CGaijiPickerModel::JumpToKanaRow(int row) {
    if (row < 0 || row >= GAIJI_KANA_ROWS || !m_index.kanaRows[static_cast<std::size_t>(row)].IsSet()) {
        return true;
    }
    m_nKanaRow = row;
    const int displayRow = m_index.DisplayRowOfKanaRow(row);
    if (displayRow >= 0) {
        // With 12 display rows ScrollMax is 7, so a jump to display row 10 puts the scroll box at
        // 7 while the grid still starts at the kana row's own record.
        m_nScrollPos = std::min(displayRow, m_index.ScrollMax());
    }
    return ShowGrid(m_index.kanaRows[static_cast<std::size_t>(row)]);
}

bool CGaijiPickerModel::Hover(int cell) {
    if (cell == m_nHoverCell) {
        return false;
    }
    // Stored without a range check; the readers of the hover cell, Paint and ReadingsText, test
    // the range themselves.
    m_nHoverCell = cell;
    return true;
}

bool CGaijiPickerModel::Press(int cell) {
    if (cell >= 0 && cell < GAIJI_CELLS) {
        m_nPressedCell = cell;
        m_bPressed = true;
    }
    return true;
}

bool CGaijiPickerModel::Release(int cell) {
    if (!m_bPressed) {
        return false;
    }
    m_bPressed = false;
    // Press stores cells from 0 to 49, so a match with the pressed cell also keeps the index in
    // range. A press on cell 5 released over cell 6 types nothing.
    if (cell >= 0 && cell == m_nPressedCell && m_cells[static_cast<std::size_t>(cell)].record.Occupied() && m_sink) {
        m_sink->InsertChar(m_cells[static_cast<std::size_t>(cell)].record.code);
    }
    return true;
}

bool CGaijiPickerModel::Leave() {
    // Taken before the reset below, which also drops a held press, so that a later Release types
    // nothing.
    const bool changed = m_nHoverCell != -1 || m_bPressed;
    m_nHoverCell = -1;
    m_bPressed = false;
    m_nPressedCell = -1;
    return changed;
}

std::u16string CGaijiPickerModel::ReadingsText(int cell) const {
    const std::u16string on = LoadResString(IDS_ON_YOMI);
    const std::u16string kun = LoadResString(IDS_KUN_YOMI);
    if (cell < 0 || cell >= GAIJI_CELLS) {
        return platform::FormatText(u" %s ：\n %s ：", {on, kun});
    }
    const tagGaijiCellRecord& record = m_cells[static_cast<std::size_t>(cell)].record;
    std::u16string first = platform::FormatText(u" %s ：", {on});
    // The script decides the line: a katakana reading goes after the first label, a hiragana one
    // after the second. The second reading is used if it is hiragana and the first is not. An
    // empty cell has empty readings and shows the labels alone.
    if (StartsWith(record.reading, SJIS_KATAKANA_LEAD)) {
        first += Decoded(record.reading);
    }
    first += u"\n";
    std::u16string text = platform::FormatText(u"%s %s ：", {first, kun});
    if (StartsWith(record.reading, SJIS_HIRAGANA_LEAD)) {
        text += Decoded(record.reading);
    } else if (StartsWith(record.secondReading, SJIS_HIRAGANA_LEAD)) {
        text += Decoded(record.secondReading);
    }
    return text;
}

CPadPixels CGaijiPickerModel::Paint(COLORREF buttonFace) const {
    CPadPixels picture(m_geometry.width, m_geometry.height, GAIJI_WHITE);
    // Has to equal the side ShowGrid gave the pictures; both come from m_geometry.cell, which Open
    // sets before it loads the grid.
    const int side = m_geometry.PictureSize();
    for (int i = 0; i < GAIJI_CELLS; ++i) {
        const tagGaijiCell& cell = m_cells[static_cast<std::size_t>(i)];
        if (cell.HasPicture()) {
            const tagGaijiRect place = m_geometry.CellRect(i);
            picture.AndShrinkHalf(cell.picture.Pixels(), side, side, place.x, place.y);
        }
    }
    const auto occupied = [&](int i) {
        return i >= 0 && i < GAIJI_CELLS && m_cells[static_cast<std::size_t>(i)].record.Occupied();
    };
    // While a press is held, no other cell gets a hover frame. The sunken frame goes when the
    // cursor leaves the pressed cell and returns when it comes back.
    if (m_bPressed) {
        if (m_nPressedCell == m_nHoverCell && occupied(m_nPressedCell)) {
            DrawGaijiCellFrame(picture, m_geometry, m_nPressedCell, true);
        }
    } else if (occupied(m_nHoverCell)) {
        DrawGaijiCellFrame(picture, m_geometry, m_nHoverCell, false);
    }
    // Drawn last, because its fill replaces what lies in the margin and its rules run across the
    // grid.
    DrawGaijiMargin(picture, m_geometry, Margin(), buttonFace);
    return picture;
}
