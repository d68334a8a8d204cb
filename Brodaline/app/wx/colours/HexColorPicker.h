#pragma once

#include <functional>

#include <wx/window.h>

#include "Brodaline/app/HexColorPalette.h"

// The hexagon colour palette: a honeycomb of colour cells scaled to the window, the cell of
// the current colour outlined. A click or drag on a cell picks its colour.
class CHexColorPicker : public wxWindow {
public:
    CHexColorPicker(wxWindow* parent, wxWindowID id, const wxSize& size);

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    // The centre of a cell in client pixels (tests click there).
    wxPoint CellCentre(int cell) const;
    const CHexColorPalette& Palette() const { return m_palette; }

    std::function<void(COLORREF)> m_onPicked;

private:
    double Scale() const;
    wxPoint2DDouble Centre() const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    CHexColorPalette m_palette;
    COLORREF m_color = 0xFFFFFF;
    int m_selected = 0;
};
