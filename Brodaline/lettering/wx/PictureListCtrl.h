#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "Brodaline/lettering/PictureListLayout.h"

// The picture list of the design-font picker and the Japanese palette: the pictures of a glyph
// strip in cells, a selection, and vertical scrolling. A click, Enter or Space reports the item
// at the selection mark and whether it is selected (a click beside the pictures selects none).
class CPictureListCtrl : public wxScrolled<wxWindow> {
public:
    using ChooseHandler = std::function<void(int item, bool selected)>;

    CPictureListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // The strip's pictures, each drawn centred in a cell of the given size.
    void SetPictures(std::vector<wxBitmap> pictures, int cellWidth, int cellHeight);
    void SetChooseHandler(ChooseHandler handler) { m_choose = std::move(handler); }
    const CPictureListLayout& Layout() const { return m_layout; }
    // The centre of an item in client coordinates (scrolled into view first).
    wxPoint ItemCentre(int item);

    bool AcceptsFocus() const override { return true; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void UpdateScrolling();
    void Choose();

    std::vector<wxBitmap> m_pictures;
    CPictureListLayout m_layout;
    ChooseHandler m_choose;
};
