#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/popupwin.h>

class wxRibbonArtProvider;

// The whole of a ribbon gallery, opened by its expand button: every item's picture in rows
// under its group's title (a group without a title shows none), the item chosen in the gallery
// framed, the item under the pointer lit and named in a tooltip, in the colours of the ribbon's
// look. A click on an item closes the list and chooses the item; Escape or a click beside the
// list closes it without a choice. Either way the owner hears of it once the list is closed.
class CRibbonGalleryPopup : public wxPopupTransientWindow {
public:
    struct Group {
        wxString title;
        int first = 0;
        int count = 0;
    };
    struct Content {
        std::vector<wxBitmap> pictures;  // every item, in gallery order
        std::vector<wxString> names;     // the items' tooltips
        std::vector<Group> groups;
        int columns = 1;
    };
    // The item chosen, or -1 when the list was closed without a choice.
    using ClosedHandler = std::function<void(int chosen)>;

    CRibbonGalleryPopup(wxWindow* owner, Content content, int selected, wxRibbonArtProvider* art,
                        ClosedHandler onClosed);

    // Opens at the left edge of `anchor` (a rectangle on the screen), below it, or above it when
    // the screen has no room below.
    void ShowBelow(const wxRect& anchor);

    // An item's rectangle in client coordinates (empty for no item); the item at a client point
    // (-1 where there is none).
    wxRect ItemRect(int item) const;
    int ItemAt(const wxPoint& point) const;

protected:
    void OnDismiss() override;

private:
    void LayOut();
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void SetHovered(int item);

    wxWindow* m_owner;
    Content m_content;
    int m_selected;
    int m_hovered = -1;
    int m_chosen = -1;
    ClosedHandler m_onClosed;
    wxSize m_cell;
    std::vector<wxRect> m_itemRects;
    std::vector<wxRect> m_titleRects;  // per group; empty for a group without a title
    wxColour m_background, m_border, m_hover, m_titleBackground, m_titleText;
    wxFont m_titleFont;
};
