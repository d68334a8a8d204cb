#pragma once

#include <functional>

#include <wx/window.h>

#include "Brodaline/app/HexColorPalette.h"

// The luminance bar: the current colour's hue and saturation from white at the top to black
// at the bottom, with a marker at the current luminance. A click or drag picks the colour at
// that height.
class CLuminancePicker : public wxWindow {
public:
    CLuminancePicker(wxWindow* parent, wxWindowID id, const wxSize& size);

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return HslToRgb(m_hsl); }
    double GetLuminance() const { return m_hsl.l; }
    // The height in client pixels that stands for a luminance (tests click there).
    int YForLuminance(double luminance) const;

    std::function<void(COLORREF)> m_onPicked;

private:
    wxRect BarRect() const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    tagHsl m_hsl{0, 0, 1};
};
