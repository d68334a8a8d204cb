/*
 * Turns a list of equal cells into columns and rows and back, and moves a mark through it. The
 * column count is worked out anew from the width on each call, so a new width changes the layout
 * but leaves the mark on its item.
 */
#include "Brodaline/lettering/PictureListLayout.h"

#include <algorithm>

void CPictureListLayout::SetItems(int count, int cellWidth, int cellHeight) {
    m_count = std::max(0, count);
    m_cellWidth = std::max(1, cellWidth);
    m_cellHeight = std::max(1, cellHeight);
    m_nMark = -1;
    m_bSelected = false;
}

void CPictureListLayout::SetWidth(int width) { m_width = std::max(1, width); }

// At least one column, even in a list narrower than a cell; the other calls divide by this.
int CPictureListLayout::Columns() const { return std::max(1, m_width / m_cellWidth); }

// Rounds up: 10 items in 4 columns give 13 / 4 = 3 rows.
int CPictureListLayout::Rows() const { return (m_count + Columns() - 1) / Columns(); }

int CPictureListLayout::ItemAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Columns() * m_cellWidth) {
        return -1;
    }
    const int item = y / m_cellHeight * Columns() + x / m_cellWidth;
    return item < m_count ? item : -1;
}

void CPictureListLayout::Click(int x, int y) {
    const int item = ItemAt(x, y);
    if (item >= 0) {
        m_nMark = item;
    }
    m_bSelected = item >= 0;
}

bool CPictureListLayout::Move(LetterKey key) {
    if (m_count == 0) {
        return false;
    }
    const int columns = Columns();
    // Without a mark, Left and Right land on item 0 instead of stepping from it.
    int item = m_nMark < 0 ? 0 : m_nMark;
    switch (key) {
    case LetterKey::Left: item -= m_nMark < 0 ? 0 : 1; break;
    case LetterKey::Right: item += m_nMark < 0 ? 0 : 1; break;
    // Up in the first row, or Down with no item below, stays put.
    case LetterKey::Up: item -= item >= columns ? columns : 0; break;
    case LetterKey::Down: item += item + columns < m_count ? columns : 0; break;
    case LetterKey::Home: item = 0; break;
    case LetterKey::End: item = m_count - 1; break;
    default: return false;
    }
    m_nMark = std::clamp(item, 0, m_count - 1);
    m_bSelected = true;
    return true;
}
