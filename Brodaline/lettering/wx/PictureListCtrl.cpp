/*
 * Draws a scrolling grid of pictures and turns clicks and keys into a choice. The layout object
 * holds cell positions, mark and selection in unscrolled coordinates, while this control supplies
 * the width and converts to and from the scrolled view. SetPictures fills the bitmaps and the
 * layout together, since OnPaint indexes the bitmaps by the layout's count. Clicks and the
 * confirming keys end in Choose; movement keys only shift the mark.
 */
#include "Brodaline/lettering/wx/PictureListCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "Brodaline/lettering/wx/EmbLetter.h"

CPictureListCtrl::CPictureListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    // Without wxWANTS_CHARS a dialog could take Enter and the arrow keys for its own navigation.
    Create(parent, id, pos, size, wxBORDER_SUNKEN | wxVSCROLL | wxWANTS_CHARS);
    // wxAutoBufferedPaintDC requires this background style; OnPaint therefore clears the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CPictureListCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CPictureListCtrl::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CPictureListCtrl::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CPictureListCtrl::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CPictureListCtrl::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CPictureListCtrl::OnFocus, this);
}

void CPictureListCtrl::SetPictures(std::vector<wxBitmap> pictures, int cellWidth, int cellHeight) {
    m_pictures = std::move(pictures);
    m_layout.SetItems(static_cast<int>(m_pictures.size()), cellWidth, cellHeight);
    Scroll(0, 0);
    UpdateScrolling();
    Refresh(false);
}

void CPictureListCtrl::UpdateScrolling() {
    // The width goes in before TotalHeight is read, so the height fits the current width. One
    // scroll unit is one cell height.
    m_layout.SetWidth(GetClientSize().GetWidth());
    SetScrollRate(0, m_layout.CellHeight());
    SetVirtualSize(GetClientSize().GetWidth(), m_layout.TotalHeight());
}

wxPoint CPictureListCtrl::ItemCentre(int item) {
    const int y = m_layout.ItemY(item);
    // Scroll counts in rows: with cells 40 high, y = 120 scrolls to unit 3. Near the end of the
    // list the view may stop short of that, so the centre is worked out from the actual scroll
    // position afterwards.
    Scroll(0, y / m_layout.CellHeight());
    const wxPoint at = CalcScrolledPosition(
        wxPoint(m_layout.ItemX(item) + m_layout.CellWidth() / 2, y + m_layout.CellHeight() / 2));
    return at;
}

void CPictureListCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll position, so the layout's coordinates can be used for
    // drawing as they are.
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const int w = m_layout.CellWidth(), h = m_layout.CellHeight();
    for (int i = 0; i < m_layout.Count(); ++i) {
        const wxRect cell(m_layout.ItemX(i), m_layout.ItemY(i), w, h);
        // The highlight goes under the picture and shows through its transparent parts; the focus
        // rectangle is drawn last to stay on top.
        if (i == m_layout.m_nMark && m_layout.m_bSelected) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.DrawRectangle(wxRect(cell).Deflate(1));
        }
        const wxBitmap& picture = m_pictures[static_cast<std::size_t>(i)];
        if (picture.IsOk()) {
            dc.DrawBitmap(picture, cell.x + (w - picture.GetWidth()) / 2, cell.y + (h - picture.GetHeight()) / 2, true);
        }
        if (i == m_layout.m_nMark && HasFocus()) {
            wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(cell).Deflate(1));
        }
    }
}

void CPictureListCtrl::OnSize(wxSizeEvent& event) {
    UpdateScrolling();
    Refresh(false);
    event.Skip();
}

void CPictureListCtrl::Choose() {
    Refresh(false);
    if (m_choose) {
        m_choose(m_layout.m_nMark, m_layout.m_bSelected);
    }
}

void CPictureListCtrl::OnLeftDown(wxMouseEvent& event) {
    // The event is not skipped, so the default handling that would set the focus does not run.
    SetFocus();
    const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
    m_layout.Click(at.x, at.y);
    Choose();
}

void CPictureListCtrl::OnKeyDown(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER || code == WXK_SPACE) {
        Choose();
        return;
    }
    const std::optional<LetterKey> key = LetterKeyOf(code);
    // A key that moves nothing, or comes with a modifier, is passed on by Skip.
    if (key && !event.HasAnyModifiers() && m_layout.Move(*key)) {
        // Called for its scrolling alone, which brings the newly marked item into view.
        ItemCentre(m_layout.m_nMark);
        Refresh(false);
        return;
    }
    event.Skip();
}

void CPictureListCtrl::OnFocus(wxFocusEvent& event) {
    Refresh(false);
    event.Skip();
}
