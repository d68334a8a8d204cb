/*
 * Paints a vertical luminance bar with a marker and lets the mouse change the luminance of the
 * stored colour. One HSL value is the whole state: SetColor fills it without calling back, while
 * OnMouse replaces its luminance and reports the new colour through m_onPicked. Bar, marker and
 * mouse use the same rectangle and the same linear scale, 1 at the top row and 0 at the bottom
 * row, so a change to one must be made in the others.
 */
#include "Brodaline/app/wx/colours/LuminancePicker.h"

#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>

#include "Brodaline/app/wx/colours/WxColour.h"

namespace {

constexpr int kMarkerWidth = 8;
constexpr int kMargin = 4;

} // namespace

CLuminancePicker::CLuminancePicker(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CLuminancePicker::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CLuminancePicker::OnMouse, this);
    Bind(wxEVT_MOTION, &CLuminancePicker::OnMouse, this);
}

// The margin of 4 is half the marker's height, so the marker is not cut off at either end of the
// bar.
wxRect CLuminancePicker::BarRect() const {
    const wxSize size = GetClientSize();
    return wxRect(0, kMargin, std::max(1, size.x - kMarkerWidth - 2), std::max(1, size.y - 2 * kMargin));
}

// The height less 1 makes both end rows exact: in a bar of 101 rows from y 4, luminance 0.25 is at
// 4 + 75 = 79.
int CLuminancePicker::YForLuminance(double luminance) const {
    const wxRect bar = BarRect();
    return bar.GetTop() + static_cast<int>(std::lround((1.0 - luminance) * (bar.GetHeight() - 1)));
}

void CLuminancePicker::SetColor(COLORREF color) {
    const tagHsl hsl = RgbToHsl(color);
    // A grey has no hue of its own: the bar keeps the one it had.
    m_hsl = {hsl.s > 0 ? hsl.h : m_hsl.h, hsl.s, hsl.l};
    Refresh(false);
}

void CLuminancePicker::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxRect bar = BarRect();
    for (int y = bar.GetTop(); y <= bar.GetBottom(); ++y) {
        const double l = 1.0 - static_cast<double>(y - bar.GetTop()) / std::max(1, bar.GetHeight() - 1);
        dc.SetPen(wxPen(ToWxColour(HslToRgb({m_hsl.h, m_hsl.s, l}))));
        dc.DrawLine(bar.GetLeft(), y, bar.GetRight() + 1, y);
    }
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(bar);
    const int y = YForLuminance(m_hsl.l);
    const wxPoint marker[] = {{bar.GetRight() + 2, y}, {bar.GetRight() + 2 + kMarkerWidth, y - kMarkerWidth / 2},
                              {bar.GetRight() + 2 + kMarkerWidth, y + kMarkerWidth / 2}};
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawPolygon(3, marker);
}

void CLuminancePicker::OnMouse(wxMouseEvent& event) {
    event.Skip();
    if (!event.LeftIsDown()) {
        return;
    }
    const wxRect bar = BarRect();
    // A drag beyond an end counts as that end, and the divisor of at least 1 covers a bar of one
    // row.
    const double l = 1.0 - std::clamp(static_cast<double>(event.GetY() - bar.GetTop()) / std::max(1, bar.GetHeight() - 1),
                                      0.0, 1.0);
    if (l == m_hsl.l) {
        return;
    }
    // Hue and saturation stay in m_hsl even at the black and white ends, where the reported RGB
    // value no longer carries them.
    m_hsl.l = l;
    Refresh(false);
    if (m_onPicked) {
        m_onPicked(GetColor());
    }
}
