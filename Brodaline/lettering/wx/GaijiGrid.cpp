/*
 * Shows the picture composed by the picker model inside a thin frame and passes the mouse on to
 * that model. Each mouse handler turns the pointer position into a cell, calls the model and hands
 * its answer to Changed, which redraws if asked and then notifies the dialog. The picture starts
 * kBorder pixels in from the window's corner, so cell rectangles from the model need that offset
 * in client coordinates.
 */
#include "Brodaline/lettering/wx/GaijiGrid.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "Brodaline/lettering/GaijiPickerModel.h"
#include "Brodaline/lettering/wx/RasterBitmap.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kBorder = 4;

COLORREF ToColorRef(const wxColour& colour) {
    return MakeColorRef(colour.Red(), colour.Green(), colour.Blue());
}

} // namespace

CGaijiGrid::CGaijiGrid(wxWindow* parent, const wxSize& size, CGaijiPickerModel& model)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE), m_model(model) {
    // The buffered paint DC in OnPaint requires this style, and OnPaint clears the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &CGaijiGrid::OnPaint, this);
    Bind(wxEVT_MOTION, &CGaijiGrid::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CGaijiGrid::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CGaijiGrid::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGaijiGrid::OnLeftUp, this);
}

// A cell at x = 30 with a width of 40 has its centre at 4 + 30 + 20 = 54.
wxPoint CGaijiGrid::CellCentre(int cell) const {
    const tagGaijiRect r = m_model.Geometry().CellRect(cell);
    return wxPoint(kBorder + r.x + r.width / 2, kBorder + r.y + r.height / 2);
}

void CGaijiGrid::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBackground(wxBrush(face));
    dc.Clear();
    // The frame of the grid: a sunken edge round the picture.
    const wxSize client = GetClientSize();
    // Shadow along the top and left with white along the bottom and right makes the edge look
    // sunken.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(0, 0, client.x - 1, 0);
    dc.DrawLine(0, 0, 0, client.y - 1);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(client.x - 1, 0, client.x - 1, client.y);
    dc.DrawLine(0, client.y - 1, client.x, client.y - 1);

    // The picture is composed on the button face colour, so it blends with the background cleared
    // above.
    const CPadPixels pixels = m_model.Paint(ToColorRef(face));
    wxBitmap picture = PixelsToBitmap(pixels.Pixels(), pixels.Width(), pixels.Height());
    {
        // The labels are drawn into the bitmap itself. The inner block ends the memory DC, and so
        // releases the bitmap, before it is drawn to the window.
        wxMemoryDC labels(picture);
        labels.SetBackgroundMode(wxTRANSPARENT);
        labels.SetFont(GetFont());
        labels.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        const tagGaijiMargin margin = m_model.Margin();
        for (int line = 0; line < GAIJI_LINES; ++line) {
            // A line without a label of its own keeps its margin blank.
            if (margin.labelled[static_cast<std::size_t>(line)]) {
                labels.DrawText(platform::ToWx(GaijiKanaRowLabel(margin.rows[static_cast<std::size_t>(line)])),
                                margin.LabelX(), margin.LabelY(m_model.Geometry(), line));
            }
        }
    }
    dc.DrawBitmap(picture, kBorder, kBorder);
}

int CGaijiGrid::CellAt(const wxPoint& at) const {
    const wxSize client = GetClientSize();
    return m_model.Geometry().CellAt(at.x, at.y, client.x, client.y);
}

// The handler runs even when no redraw is needed, so it is called on each mouse move and should
// stay cheap.
void CGaijiGrid::Changed(bool redraw) {
    if (redraw) {
        Refresh(false);
    }
    if (m_changed) {
        m_changed();
    }
}

void CGaijiGrid::OnMotion(wxMouseEvent& event) {
    Changed(m_model.Hover(CellAt(event.GetPosition())));
    event.Skip();
}

void CGaijiGrid::OnLeave(wxMouseEvent& event) {
    // The pointer has left the window, so there is no cell to look up.
    Changed(m_model.Leave());
    event.Skip();
}

void CGaijiGrid::OnLeftDown(wxMouseEvent& event) {
    const int cell = CellAt(event.GetPosition());
    // The model learns the cell under the pointer before the press, even if no move event came
    // first.
    m_model.Hover(cell);
    const wxSize client = GetClientSize();
    // Presses in the kana-row margin do nothing.
    if (event.GetX() >= m_model.Geometry().margin + kBorder && event.GetX() < client.x) {
        Changed(m_model.Press(cell));
    }
    event.Skip();
}

void CGaijiGrid::OnLeftUp(wxMouseEvent& event) {
    // The cell is looked up again, because the pointer may have moved since the press.
    Changed(m_model.Release(CellAt(event.GetPosition())));
    event.Skip();
}
