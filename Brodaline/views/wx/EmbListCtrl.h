#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/vlbox.h>
#include <wx/weakref.h>

#include "Brodaline/views/EmbListLayout.h"
#include "Brodaline/views/EmbListRows.h"
#include "embroidery/DrawCtrl.h"

class CEmbNode;

// The owner-drawn list of designs: rows with a thumbnail drawn by the core renderer and up to
// four lines of text. Base of the Design List and of the colour dialog's layer list, which
// fill the rows and write their texts through FormatItemText. Multiple selection (Ctrl and
// Shift extend it); no horizontal scroll bar.
//
// The edit view this list reports to is held as a weak link, and the view holds the list the
// same way, so whichever window goes first the other's link is cleared.
class CEmbListCtrl : public wxVListBox {
public:
    CEmbListCtrl() = default;
    CEmbListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxBORDER_THEME | wxLB_MULTIPLE);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_THEME | wxLB_MULTIPLE);

    // Fills the four text lines of a row from its number and node; the base writes none.
    virtual void FormatItemText(tagEmbListItem* item);
    // Draws one row: the fill (highlight and a dotted frame one pixel inside for a selected
    // row), the stretched thumbnail and the text lines (line 4 only when not empty).
    virtual void DrawItem(wxDC& dc, const wxRect& rect, size_t row) const;
    // Height of every row: the thumbnail box's height + 16.
    virtual int MeasureItem() const;
    // The width the rows need so that no text line is cut: the right end of the widest line
    // and a margin, at least kMinRowsWidth.
    int RowsWidth() const;
    static constexpr int kMinRowsWidth = 200;

    // A row for the node at index (number index + 1, its thumbnail, its texts); the row it
    // got.
    int AddDesignItem(CEmbNode* node, int index);
    // The node's picture into the row's thumbnail; false (the row keeps no picture) when none
    // could be drawn.
    bool RenderThumbnail(CEmbNode* node, tagEmbListItem& item);
    // Inserts a row (its record owned by the list from now on); the row it got, or -1.
    int InsertItem(int index, std::unique_ptr<tagEmbListItem> item);
    void DeleteItem(int row);
    // A new record for an existing row (its selection stays).
    void ReplaceItem(int row, std::unique_ptr<tagEmbListItem> item);
    void DeleteAllItems();
    // Orders the rows by their numbers (zeros last).
    void SortItemsByNumber();
    static int CompareItemNumbers(const tagEmbListItem& a, const tagEmbListItem& b) {
        return CEmbListRows::CompareItemNumbers(a, b);
    }

    tagEmbListItem* GetItem(int row) const { return m_rows.At(row); }
    int GetItemCount() const { return m_rows.Count(); }
    // The selected rows in row order.
    std::vector<int> GetSelectedRows() const;
    // Makes the row the focused one (its selection unchanged).
    void SetCurrentRow(int row) { DoSetCurrent(row); }
    // The row under a point of the client area, or -1.
    int HitTestRow(const wxPoint& point) const;

    void SetViewWindow(wxWindow* view) { m_view = view; }
    wxWindow* GetViewWindow() const { return m_view.get(); }

    // Screen pixels per millimetre, for the thumbnails.
    double PixelsPerMm() const;

    CDrawCtrl m_renderer;
    tagEmbListLayout m_layout;
    // Row colours, set by the owner (the system's by default).
    wxColour m_textColour;
    wxColour m_highlightColour;
    wxColour m_highlightTextColour;
    wxColour m_frameColour;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    // The rows changed: the list shows them again.
    void RowsChanged();

private:
    const wxBitmap& ThumbnailBitmap(const tagEmbListItem& item) const;
    int TextWidth(const std::u16string& text) const;
    void SetDefaultColours();

    CEmbListRows m_rows;
    wxWeakRef<wxWindow> m_view;
    mutable std::unordered_map<const tagEmbListItem*, wxBitmap> m_bitmaps;
    mutable std::unordered_map<std::u16string, int> m_textWidths;
};
