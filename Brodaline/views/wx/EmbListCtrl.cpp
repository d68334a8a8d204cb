/*
 * Stores, measures and paints the rows of an owner-drawn list on top of wxVListBox, which knows
 * only a row count and selected indices. The records live in m_rows, and a change in their number
 * is passed on through RowsChanged. Painting and measuring fill two caches on demand: bitmaps by
 * record address and text widths by text. A bitmap entry must go before its record is deleted or
 * its thumbnail is replaced, or an old picture could be shown.
 */
#include "Brodaline/views/wx/EmbListCtrl.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "Brodaline/views/EmbListThumbnail.h"
#include "Brodaline/views/wx/RasterBitmap.h"
#include "platform/wx/WxText.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kRowPadding = 16;
constexpr int kTextMargin = 8;  // right of the widest text line

} // namespace

CEmbListCtrl::CEmbListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, pos, size, style);
}

bool CEmbListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxVListBox::Create(parent, id, pos, size, style)) {
        return false;
    }
    SetDefaultColours();
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    return true;
}

void CEmbListCtrl::SetDefaultColours() {
    m_textColour = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT);
    m_highlightColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    m_highlightTextColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    m_frameColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}

void CEmbListCtrl::FormatItemText(tagEmbListItem*) {}

int CEmbListCtrl::MeasureItem() const {
    return m_layout.thumbHeight + kRowPadding;
}

int CEmbListCtrl::RowsWidth() const {
    int width = kMinRowsWidth;
    for (int row = 0; row < m_rows.Count(); ++row) {
        const tagEmbListItem* item = m_rows.At(row);
        for (int line = 0; line < 4; ++line) {
            const std::u16string& text = item->m_text[static_cast<std::size_t>(line)];
            if (!text.empty()) {
                // A line that starts at 80 and is 150 wide needs 80 + 150 + 8 = 238. Empty lines
                // don't count, and without wider text the result stays at kMinRowsWidth.
                width = std::max(width, m_layout.LineLeft(line) + TextWidth(text) + kTextMargin);
            }
        }
    }
    return width;
}

// The rows' texts repeat ("Size : 100", "Shape Copy") and are measured again whenever a
// selection changes: each is measured once.
int CEmbListCtrl::TextWidth(const std::u16string& text) const {
    constexpr std::size_t kMostKept = 1024;
    auto it = m_textWidths.find(text);
    if (it == m_textWidths.end()) {
        if (m_textWidths.size() >= kMostKept) {
            // A full cache is emptied as a whole, which keeps it bounded; the texts still in use
            // are simply measured again. The iterator is set anew below, so clearing doesn't
            // matter to it.
            m_textWidths.clear();
        }
        it = m_textWidths.emplace(text, GetTextExtent(platform::ToWx(text)).x).first;
    }
    return it->second;
}

double CEmbListCtrl::PixelsPerMm() const {
    const wxSize dpi = GetDPI();
    // At 96 dpi this gives 96 / 25.4, about 3.78 pixels per millimetre. The same 96 stands in when
    // the reported resolution isn't positive.
    return (dpi.x > 0 ? dpi.x : 96) / kMmPerInch;
}

bool CEmbListCtrl::RenderThumbnail(CEmbNode* node, tagEmbListItem& item) {
    // The cached bitmap was made from the old thumbnail; dropping it makes the next paint convert
    // the new one.
    m_bitmaps.erase(&item);
    item.SetThumbnail(RenderNodeThumbnail(node, m_renderer, PixelsPerMm()));
    return item.m_thumbnail != nullptr;
}

int CEmbListCtrl::AddDesignItem(CEmbNode* node, int index) {
    std::unique_ptr<tagEmbListItem> item = MakeDesignItem(node, index, m_renderer, PixelsPerMm());
    // The texts are written while this function still owns the record; after the move below, item
    // is null.
    FormatItemText(item.get());
    return InsertItem(index, std::move(item));
}

int CEmbListCtrl::InsertItem(int index, std::unique_ptr<tagEmbListItem> item) {
    const int row = m_rows.Insert(index, std::move(item));
    // A negative row means nothing was inserted, so the control's row count stays as it is.
    if (row >= 0) {
        RowsChanged();
    }
    return row;
}

void CEmbListCtrl::DeleteItem(int row) {
    if (tagEmbListItem* item = m_rows.At(row)) {
        // Erased while the record still exists: the key is its address, which a later record could
        // get again and then show this picture.
        m_bitmaps.erase(item);
        // The rows below move up: their selection goes with them.
        std::vector<int> selected = GetSelectedRows();
        m_rows.Delete(row);
        RowsChanged();
        DeselectAll();
        // With rows 1, 3 and 4 selected, deleting row 3 leaves 1 as it is, drops 3 and selects 4
        // again as row 3.
        for (int s : selected) {
            if (s != row) {
                Select(static_cast<size_t>(s > row ? s - 1 : s));
            }
        }
    }
}

void CEmbListCtrl::ReplaceItem(int row, std::unique_ptr<tagEmbListItem> item) {
    // An unknown row or a null record leaves the list untouched.
    if (tagEmbListItem* old = m_rows.At(row); old && item) {
        m_bitmaps.erase(old);
        m_rows.Delete(row);
        m_rows.Insert(row, std::move(item));
        // The row count is the same before and after, so RowsChanged isn't needed: the selection
        // goes by index and stays, and one row is repainted.
        RefreshRow(static_cast<size_t>(row));
    }
}

void CEmbListCtrl::DeleteAllItems() {
    m_bitmaps.clear();
    m_rows.DeleteAll();
    RowsChanged();
}

void CEmbListCtrl::SortItemsByNumber() {
    m_rows.SortByNumber();
    Refresh();
}

void CEmbListCtrl::RowsChanged() {
    // The base class must learn the new count before it repaints, since it asks for heights and
    // drawing by row index up to that count.
    SetItemCount(static_cast<size_t>(m_rows.Count()));
    Refresh();
}

std::vector<int> CEmbListCtrl::GetSelectedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < m_rows.Count(); ++row) {
        if (IsSelected(static_cast<size_t>(row))) {
            rows.push_back(row);
        }
    }
    return rows;
}

int CEmbListCtrl::HitTestRow(const wxPoint& point) const {
    // Rows span the whole width, so only the vertical position decides. Below the last row the
    // base returns wxNOT_FOUND, which is -1.
    return VirtualHitTest(point.y);
}

// Converts a thumbnail at its first paint and keeps the result. A record without one gets an
// invalid bitmap, so callers must test IsOk. The returned reference survives later insertions into
// the map, but not the erasing of this record's entry.
const wxBitmap& CEmbListCtrl::ThumbnailBitmap(const tagEmbListItem& item) const {
    auto it = m_bitmaps.find(&item);
    if (it == m_bitmaps.end()) {
        wxBitmap bitmap = item.m_thumbnail
                              ? RasterToBitmap(*item.m_thumbnail, m_layout.thumbWidth, m_layout.thumbHeight)
                              : wxBitmap();
        it = m_bitmaps.emplace(&item, bitmap).first;
    }
    return it->second;
}

wxCoord CEmbListCtrl::OnMeasureItem(size_t) const {
    return MeasureItem();
}

void CEmbListCtrl::OnDrawBackground(wxDC&, const wxRect&, size_t) const {
    // DrawItem fills the whole row itself.
}

void CEmbListCtrl::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    DrawItem(dc, rect, n);
}

void CEmbListCtrl::DrawItem(wxDC& dc, const wxRect& rect, size_t row) const {
    const tagEmbListItem* item = m_rows.At(static_cast<int>(row));
    if (!item) {
        return;
    }
    const bool selected = IsSelected(row);
    // The fill comes first because OnDrawBackground paints nothing; frame, picture and text then
    // go on top of it.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(selected ? m_highlightColour : GetBackgroundColour()));
    dc.DrawRectangle(rect);
    if (selected) {
        wxPen frame(m_frameColour, m_layout.frameWidth, wxPENSTYLE_DOT);
        dc.SetPen(frame);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const int inset = m_layout.frameWidth;
        // DrawLines doesn't close the figure, so the first corner is repeated as the fifth point.
        // In a row from (0, 0) to (199, 79) with a frame width of 2, the corners are (2, 1), (197,
        // 1), (197, 78) and (2, 78).
        const wxPoint corners[] = {{rect.GetLeft() + inset, rect.GetTop() + inset - 1},
                                   {rect.GetRight() - inset, rect.GetTop() + inset - 1},
                                   {rect.GetRight() - inset, rect.GetBottom() - inset + 1},
                                   {rect.GetLeft() + inset, rect.GetBottom() - inset + 1},
                                   {rect.GetLeft() + inset, rect.GetTop() + inset - 1}};
        dc.DrawLines(5, corners);
    }
    const wxBitmap& thumbnail = ThumbnailBitmap(*item);
    if (thumbnail.IsOk()) {
        dc.DrawBitmap(thumbnail, rect.GetLeft() + m_layout.thumbLeft, rect.GetTop() + m_layout.ThumbTop(rect.GetHeight()));
    }
    dc.SetTextForeground(selected ? m_highlightTextColour : m_textColour);
    dc.SetFont(GetFont());
    for (int line = 0; line < 4; ++line) {
        const std::u16string& text = item->m_text[static_cast<std::size_t>(line)];
        if (line == 3 && text.empty()) {
            break;
        }
        // Each box starts at its line's own place and ends at the row's lower right corner; with
        // left and top alignment the text begins exactly at that start.
        const wxRect box(wxPoint(rect.GetLeft() + m_layout.LineLeft(line), rect.GetTop() + m_layout.LineTop(line)),
                         rect.GetBottomRight());
        dc.DrawLabel(platform::ToWx(text), box, wxALIGN_LEFT | wxALIGN_TOP);
    }
}
