#pragma once

#include "Brodaline/lettering/LetterSink.h"

// The picture lists of the design-font picker and the Japanese palette: items laid out left to
// right in rows of cells, as many columns as the width holds, with a selection mark that the
// arrow keys move. Coordinates are those of the whole list, before scrolling.
class CPictureListLayout {
public:
    void SetItems(int count, int cellWidth, int cellHeight);
    void SetWidth(int width);

    int Count() const { return m_count; }
    int Columns() const;
    int Rows() const;
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    int TotalHeight() const { return Rows() * m_cellHeight; }
    // The top-left corner of an item's cell.
    int ItemX(int item) const { return item % Columns() * m_cellWidth; }
    int ItemY(int item) const { return item / Columns() * m_cellHeight; }
    // The item whose cell holds the point; -1 beside the items.
    int ItemAt(int x, int y) const;

    // A click: the item under it becomes the selection mark and is selected; beside the items
    // the selection goes (the mark stays).
    void Click(int x, int y);
    // The arrows, Home and End move the selection mark and select it; false for other keys.
    bool Move(LetterKey key);

    int m_nMark = -1;
    bool m_bSelected = false;

private:
    int m_count = 0;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    int m_width = 1;
};
