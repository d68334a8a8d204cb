/*
 * Draws a honeycomb of colour cells in a custom-painted window and turns mouse positions into
 * colours. Painting and hit testing share one mapping from palette units to client pixels, a
 * centre and a scale worked out afresh from the client size, so a cell is hit where it is drawn at
 * any window size. A colour arrives from the owner through SetColor, which does not call back, or
 * from the mouse, which reports it through m_onPicked. Both set the colour and the selected cell
 * together and ask for a repaint.
 */
#include "Brodaline/app/wx/colours/HexColorPicker.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "Brodaline/app/wx/colours/WxColour.h"

namespace {

} // namespace

CHexColorPicker::CHexColorPicker(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE) {
    // wxAutoBufferedPaintDC needs this style, and OnPaint then has to fill the whole client area
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CHexColorPicker::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CHexColorPicker::OnMouse, this);
    Bind(wxEVT_MOTION, &CHexColorPicker::OnMouse, this);
}

// The smaller ratio wins so that the whole honeycomb fits, with 2 pixels free on each side. A
// client 204 pixels wide and a palette 20 units wide would give 10. The lower limit of 1 keeps the
// divisions in OnMouse valid in a tiny window.
double CHexColorPicker::Scale() const {
    const wxSize size = GetClientSize();
    const double width = 2 * CHexColorPalette::HalfWidth();
    const double height = CHexColorPalette::Top() + CHexColorPalette::Bottom();
    return std::max(1.0, std::min((size.x - 4) / width, (size.y - 4) / height));
}

wxPoint2DDouble CHexColorPicker::Centre() const {
    const wxSize size = GetClientSize();
    const double scale = Scale();
    const double height = (CHexColorPalette::Top() + CHexColorPalette::Bottom()) * scale;
    return {size.x / 2.0, (size.y - height) / 2 + CHexColorPalette::Top() * scale};
}

wxPoint CHexColorPicker::CellCentre(int cell) const {
    const tagHexCell& c = m_palette.Cells()[static_cast<std::size_t>(cell)];
    const wxPoint2DDouble centre = Centre();
    return wxPoint(static_cast<int>(centre.m_x + c.x * Scale()), static_cast<int>(centre.m_y + c.y * Scale()));
}

// The colour is kept even if it is not that of a cell; a negative cell index only means that no
// outline is drawn.
void CHexColorPicker::SetColor(COLORREF color) {
    m_color = color & 0xFFFFFF;
    m_selected = m_palette.FindColor(m_color);
    Refresh(false);
}

void CHexColorPicker::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxPoint2DDouble centre = Centre();
    const double scale = Scale();
    // The corners are taken relative to the cell's centre, so radius grows or shrinks the hexagon
    // in place.
    auto polygon = [&](const tagHexCell& cell, double radius, wxPoint (&points)[6]) {
        const auto corners = CHexColorPalette::Corners(cell, 1.0);
        for (int k = 0; k < 6; ++k) {
            const double dx = corners[static_cast<std::size_t>(k)].first - cell.x;
            const double dy = corners[static_cast<std::size_t>(k)].second - cell.y;
            points[k] = wxPoint(static_cast<int>(centre.m_x + (cell.x + dx * radius) * scale + 0.5),
                                static_cast<int>(centre.m_y + (cell.y + dy * radius) * scale + 0.5));
        }
    };
    for (const tagHexCell& cell : m_palette.Cells()) {
        wxPoint points[6];
        polygon(cell, 1.0, points);
        dc.SetPen(wxPen(ToWxColour(cell.color)));
        dc.SetBrush(wxBrush(ToWxColour(cell.color)));
        dc.DrawPolygon(6, points);
    }
    // The outline comes after all the cells, or neighbours would paint over its 1.1 radius. Black
    // outside and white at 0.8 inside keep it visible on light and dark cells.
    if (m_selected >= 0) {
        wxPoint points[6];
        polygon(m_palette.Cells()[static_cast<std::size_t>(m_selected)], 1.1, points);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 2));
        dc.DrawPolygon(6, points);
        polygon(m_palette.Cells()[static_cast<std::size_t>(m_selected)], 0.8, points);
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.DrawPolygon(6, points);
    }
}

void CHexColorPicker::OnMouse(wxMouseEvent& event) {
    event.Skip();
    if (!event.LeftIsDown()) {
        return;
    }
    const wxPoint2DDouble centre = Centre();
    const double scale = Scale();
    const int cell = m_palette.HitTest((event.GetX() - centre.m_x) / scale, (event.GetY() - centre.m_y) / scale);
    // Without the second test a drag inside one cell would report the same colour at each mouse
    // move.
    if (cell < 0 || cell == m_selected) {
        return;
    }
    m_selected = cell;
    m_color = m_palette.Cells()[static_cast<std::size_t>(cell)].color;
    Refresh(false);
    if (m_onPicked) {
        m_onPicked(m_color);
    }
}
