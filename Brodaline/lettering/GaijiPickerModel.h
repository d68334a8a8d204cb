#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Brodaline/lettering/GaijiIndex.h"
#include "Brodaline/lettering/GaijiPicture.h"
#include "Brodaline/lettering/InputPadModel.h"
#include "Brodaline/lettering/LetterFontFiles.h"
#include "embroidery/RasterCanvas.h"

// One cell of the grid: its record and its picture at twice the cell size.
struct tagGaijiCell {
    tagGaijiCellRecord record;
    CRasterCanvas picture{1, 1};
    bool HasPicture() const { return record.Occupied(); }
};

// The extra-character picker without its window: the index of "gaiji.idx" (scroll positions and
// kana-row jumps), the grid of 50 cells with their pictures from "minchou.exd", the cell under
// the cursor and the pressed one, the readings text and the grid's picture. A chosen cell types
// its code into the letter window. The files are read afresh for every grid.
class CGaijiPickerModel : public CInputPadModel {
public:
    CGaijiPickerModel(ILetterSink* sink, IInputPadHost* host, DataFolderSource dataFolder);

    // Reads the index and the first grid with its pictures for the geometry. False when the
    // grid cannot be shown (no DataFiles folder, no index, a character without stitches): the
    // picker then closes as cancelled.
    bool Open(const tagGaijiGeometry& geometry);
    // A scroll position (kept within the range); the combo follows the kana row it lies in.
    // False when the new grid cannot be shown.
    bool ScrollTo(int position);
    // The kana-row combo: the grid from the row's first record, the scroll box on its display
    // row. A row the index lacks changes nothing (the combo returns to the row shown).
    bool JumpToKanaRow(int row);

    // The mouse over the grid: the cell under it (-1 none), a press and a release on a cell
    // (-1 none), leaving the grid. True when the grid must be drawn again. A release on the
    // pressed, occupied cell types its code.
    bool Hover(int cell);
    bool Press(int cell);
    bool Release(int cell);
    bool Leave();

    // The readings box for the cell under the cursor (-1: the two labels alone).
    std::u16string ReadingsText(int cell) const;
    std::u16string ReadingsText() const { return ReadingsText(m_nHoverCell); }

    // The grid's picture without the labels: cells, frames, margin; the labels go at the
    // margin's places.
    CPadPixels Paint(COLORREF buttonFace) const;
    tagGaijiMargin Margin() const { return GaijiMarginOf(Records()); }

    const tagGaijiIndex& Index() const { return m_index; }
    const std::array<tagGaijiCell, GAIJI_CELLS>& Cells() const { return m_cells; }
    GaijiCellRecords Records() const;
    const tagGaijiGeometry& Geometry() const { return m_geometry; }
    int ScrollPosition() const { return m_nScrollPos; }
    int KanaRowSelection() const { return m_nKanaRow; }

    // SP: the pad's width becomes the letter window's space width, then a space of it.
    void OnSpace() { Space(true); }

    int m_nHoverCell = -1;
    bool m_bPressed = false;
    int m_nPressedCell = -1;

private:
    bool ReadFile(const char* name, std::vector<std::uint8_t>& bytes) const;
    bool ShowGrid(const tagGaijiRowEntry& entry);
    void ClearCells();

    DataFolderSource m_dataFolder;
    tagGaijiGeometry m_geometry;
    tagGaijiIndex m_index;
    std::array<tagGaijiCell, GAIJI_CELLS> m_cells;
    int m_nScrollPos = 0;
    int m_nKanaRow = 0;
};
