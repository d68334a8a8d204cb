/*
 * Shows a whole gallery as a popup list and reports the item picked. The constructor lays out the
 * cells once, and painting and hit testing both read those rectangles, so what is drawn is also
 * what is clicked. Pointer moves change the lit item; a click stores its choice and dismisses the
 * list. Each way of closing ends in OnDismiss, which passes the stored choice, or -1, to the owner
 * through its event queue. ShowBelow is called after construction, as it needs the finished size.
 */
#include "Brodaline/app/wx/RibbonGalleryPopup.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/ribbon/art.h>

namespace {

constexpr int kMargin = 4;      // around the whole list
constexpr int kPadding = 3;     // between an item's picture and its cell's edge
constexpr int kTitlePadding = 4;

// The fallback serves both when there is no art provider and when the provider has no valid colour
// for the id.
wxColour ArtColour(wxRibbonArtProvider* art, int id, const wxColour& fallback) {
    const wxColour colour = art ? art->GetColour(id) : wxColour();
    return colour.IsOk() ? colour : fallback;
}

} // namespace

CRibbonGalleryPopup::CRibbonGalleryPopup(wxWindow* owner, Content content, int selected, wxRibbonArtProvider* art,
                                         ClosedHandler onClosed)
    : wxPopupTransientWindow(owner, wxBORDER_SIMPLE),
      m_owner(owner),
      m_content(std::move(content)),
      m_selected(selected),
      m_onClosed(std::move(onClosed)) {
    // wxAutoBufferedPaintDC requires this style; OnPaint therefore has to fill the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCanFocus(true);  // the keys come here while the list is open (Escape closes it)
    m_background = ArtColour(art, wxRIBBON_ART_PAGE_BACKGROUND_COLOUR, *wxWHITE);
    m_border = ArtColour(art, wxRIBBON_ART_GALLERY_ITEM_BORDER_COLOUR, wxColour(120, 120, 120));
    m_hover = ArtColour(art, wxRIBBON_ART_GALLERY_HOVER_BACKGROUND_COLOUR, wxColour(255, 230, 160));
    m_titleBackground = ArtColour(art, wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR, wxColour(220, 220, 220));
    m_titleText = ArtColour(art, wxRIBBON_ART_PANEL_LABEL_COLOUR, *wxBLACK);
    m_titleFont = GetFont().Bold();
    // Comes after the title font is set, because the title height is measured with it.
    LayOut();
    Bind(wxEVT_PAINT, &CRibbonGalleryPopup::OnPaint, this);
    Bind(wxEVT_MOTION, &CRibbonGalleryPopup::OnMotion, this);
    // No motion event tells of the pointer once it is outside, so the last item would stay lit
    // without this.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { SetHovered(-1); });
    Bind(wxEVT_LEFT_UP, &CRibbonGalleryPopup::OnLeftUp, this);
    Bind(wxEVT_CHAR_HOOK, &CRibbonGalleryPopup::OnKey, this);
}

// Cells as large as the largest picture, `columns` to a row; each group starts a row of its own
// under its title.
void CRibbonGalleryPopup::LayOut() {
    wxSize picture(1, 1);
    for (const wxBitmap& bitmap : m_content.pictures) {
        picture.IncTo(bitmap.GetSize());
    }
    m_cell = picture + wxSize(2 * kPadding, 2 * kPadding);
    const int columns = std::max(1, m_content.columns);
    const int width = columns * m_cell.x;
    int textHeight = 0;
    GetTextExtent("Ag", nullptr, &textHeight, nullptr, nullptr, &m_titleFont);
    const int titleHeight = textHeight + 2 * kTitlePadding;
    m_itemRects.assign(m_content.pictures.size(), wxRect());
    m_titleRects.clear();
    int y = kMargin;
    for (const Group& group : m_content.groups) {
        if (!group.title.empty()) {
            m_titleRects.emplace_back(kMargin, y, width, titleHeight);
            y += titleHeight + kPadding;
        } else {
            // The empty rectangle keeps m_titleRects in step with the groups; OnPaint uses one
            // index for both.
            m_titleRects.emplace_back();
        }
        const int last = std::min(group.first + group.count, static_cast<int>(m_itemRects.size()));
        for (int item = group.first; item < last; ++item) {
            const int at = item - group.first;
            m_itemRects[static_cast<std::size_t>(item)] =
                wxRect(kMargin + (at % columns) * m_cell.x, y + (at / columns) * m_cell.y, m_cell.x, m_cell.y);
        }
        // Rounds up to whole rows: 11 items in 5 columns take (11 + 4) / 5 = 3 rows, and an empty
        // group takes none. The next group therefore never starts beside a half-filled row.
        y += (std::max(0, last - group.first) + columns - 1) / columns * m_cell.y + kPadding;
    }
    // The bottom margin replaces the padding added after the last group.
    SetClientSize(width + 2 * kMargin, y - kPadding + kMargin);
}

void CRibbonGalleryPopup::ShowBelow(const wxRect& anchor) {
    const wxSize size = GetSize();
    const int index = wxDisplay::GetFromPoint(anchor.GetTopLeft());
    const wxRect screen = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    wxPoint at(anchor.x, anchor.GetBottom() + 1);
    // Moves above the anchor only if the list fits there; otherwise it stays below, even past the
    // screen's edge. On a screen of rows 0 to 1039, a list 400 high under an anchor at 700 and 60
    // high would end at 1160, so it opens at 300.
    if (at.y + size.y > screen.GetBottom() && anchor.y - size.y >= screen.y) {
        at.y = anchor.y - size.y;
    }
    // The left edge is applied last and wins, so a list wider than the screen still shows its
    // first column.
    at.x = std::max(screen.x, std::min(at.x, screen.GetRight() + 1 - size.x));
    SetPosition(at);
    Popup();
}

wxRect CRibbonGalleryPopup::ItemRect(int item) const {
    return item >= 0 && item < static_cast<int>(m_itemRects.size()) ? m_itemRects[static_cast<std::size_t>(item)]
                                                                      : wxRect();
}

int CRibbonGalleryPopup::ItemAt(const wxPoint& point) const {
    for (std::size_t i = 0; i < m_itemRects.size(); ++i) {
        if (m_itemRects[i].Contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CRibbonGalleryPopup::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(m_background));
    dc.Clear();
    dc.SetFont(m_titleFont);
    dc.SetTextForeground(m_titleText);
    for (std::size_t g = 0; g < m_titleRects.size(); ++g) {
        const wxRect& title = m_titleRects[g];
        if (!title.IsEmpty()) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(m_titleBackground));
            dc.DrawRectangle(title);
            dc.DrawText(m_content.groups[g].title, title.x + kTitlePadding, title.y + kTitlePadding);
        }
    }
    for (std::size_t i = 0; i < m_itemRects.size(); ++i) {
        const wxRect& cell = m_itemRects[i];
        const bool hovered = static_cast<int>(i) == m_hovered;
        const bool selected = static_cast<int>(i) == m_selected;
        // Both states can hold at once: the fill shows the pointer, the thicker border the
        // selection. This is drawn before the picture, which would otherwise be covered by the
        // fill.
        if (hovered || selected) {
            dc.SetPen(wxPen(m_border, selected ? 2 : 1));
            dc.SetBrush(hovered ? wxBrush(m_hover) : *wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(wxRect(cell).Deflate(1));
        }
        const wxBitmap& picture = m_content.pictures[i];
        if (picture.IsOk()) {
            dc.DrawBitmap(picture, cell.x + (cell.width - picture.GetWidth()) / 2,
                          cell.y + (cell.height - picture.GetHeight()) / 2, true);
        }
    }
}

void CRibbonGalleryPopup::SetHovered(int item) {
    // Motion events arrive for nearly every pixel; without this test each would reset the tooltip
    // and repaint the list.
    if (item == m_hovered) {
        return;
    }
    m_hovered = item;
    // There may be fewer names than pictures; an item without one gets an empty tooltip.
    const bool named = item >= 0 && item < static_cast<int>(m_content.names.size());
    SetToolTip(named ? m_content.names[static_cast<std::size_t>(item)] : wxString());
    Refresh(false);
}

void CRibbonGalleryPopup::OnMotion(wxMouseEvent& event) {
    SetHovered(ItemAt(event.GetPosition()));
}

void CRibbonGalleryPopup::OnLeftUp(wxMouseEvent& event) {
    const int item = ItemAt(event.GetPosition());
    if (item < 0 || !IsShown()) {
        return;
    }
    // Set before the dismissal, because OnDismiss reads it. Escape and a click beside the list
    // leave it at -1.
    m_chosen = item;
    DismissAndNotify();
}

void CRibbonGalleryPopup::OnKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        DismissAndNotify();
        return;
    }
    event.Skip();
}

// The owner hears of the choice after the list is gone from the screen and from the mouse, so
// that what the choice opens (a dialog) gets both.
void CRibbonGalleryPopup::OnDismiss() {
    // An empty handler means the owner has been told already, so a repeated dismissal reports
    // nothing.
    if (!m_onClosed) {
        return;
    }
    // The handler and the choice travel inside the call and not through this popup, which may be
    // destroyed before the owner's queue runs it.
    m_owner->CallAfter([closed = std::move(m_onClosed), chosen = m_chosen] { closed(chosen); });
    // A moved-from std::function is not guaranteed to be empty, and the test above relies on that.
    m_onClosed = nullptr;
}
