/*
 * Connects a scrolling wx window to the view model that paints the hoop. Window events flow to the
 * model through SyncModel, which passes on the client size and then the scroll position, and the
 * model's requests come back through WindowLink. A paint first syncs, then has the model build its
 * frame and hands that to the screen bitmap. Scroll positions are in pixels throughout, which
 * rests on the scroll rate of 1 set in the constructor.
 */
#include "Brodaline/views/wx/EmbView.h"

#include <cmath>

#include <wx/dcclient.h>
#include <wx/gdicmn.h>

#include "Brodaline/views/ViewWindow.h"
#include "Brodaline/views/wx/ScreenBitmap.h"
#include "Brodaline/views/wx/ViewCursors.h"
#include "embroidery/RasterCanvas.h"

// What the model asks of the window.
class CEmbView::WindowLink : public IViewWindow {
public:
    explicit WindowLink(CEmbView& view) : m_view(view) {}

    void Invalidate() override { m_view.Refresh(false); }
    void InvalidateRect(const ViewRect& r) override {
        // Right and bottom are exclusive: left 10 and right 30 make a width of 20. The background
        // is not erased.
        m_view.RefreshRect(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top), false);
    }
    // wx gathers the repaints of one change by itself.
    void SetRedraw(bool) override {}
    void SetScrollSizes(const ViewSize& size) override {
        // A new virtual size can show or hide scroll bars and so change the client area; the
        // client size is therefore read afterwards.
        m_view.SetVirtualSize(size.cx, size.cy);
        m_view.m_model->UpdateBufferSize(m_view.ClientViewSize());
    }
    void ScrollTo(const ViewPoint& position) override {
        m_view.Scroll(position.x, position.y);
        // wx limits the position to the scroll area, so the model is given the one really reached
        // rather than the one it asked for.
        m_view.SyncModel();
    }
    bool IsShown() const override { return m_view.IsShown(); }
    ViewSize ClientSizeWithoutBars() const override {
        // The client area as it would be with both scroll bars hidden: the whole window less its
        // borders.
        const wxSize size = m_view.GetSize() - m_view.GetWindowBorderSize();
        return {size.x, size.y};
    }
    void CaptureMouse() override {
        // wx stacks captures and expects one release for each, so the view captures only when it
        // does not hold the mouse yet.
        if (!m_view.HasCapture()) {
            m_view.CaptureMouse();
        }
    }
    void ReleaseMouse() override {
        if (m_view.HasCapture()) {
            m_view.ReleaseMouse();
        }
    }
    void SetCursor(ViewCursor cursor) override { m_view.ShowViewCursor(cursor); }
    ViewCursor GetCursor() const override { return m_view.ShownViewCursor(); }

private:
    CEmbView& m_view;
};

unsigned EditKeysOf(const wxMouseState& state) {
    return (state.ControlDown() ? EDIT_KEY_CONTROL : 0u) | (state.ShiftDown() ? EDIT_KEY_SHIFT : 0u);
}

double CEmbView::ScreenPixelsPerMm() {
    const wxSize ppi = wxGetDisplayPPI();
    // If the display reports no resolution, 96 ppi is assumed, about 3.78 pixels per mm.
    const int perInch = ppi.x > 0 ? ppi.x : 96;
    return perInch / 25.4;
}

CEmbView::CEmbView(wxWindow* parent, std::unique_ptr<CEmbViewModel> model, wxWindowID id)
    : wxScrolledCanvas(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_model(std::move(model)), m_link(std::make_unique<WindowLink>(*this)),
      m_screen(std::make_unique<CScreenBitmap>()) {
    // wx leaves the background alone, as OnPaint handles the drawing; erasing it first could
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(1, 1);
    m_model->SetWindow(m_link.get());
    Bind(wxEVT_PAINT, &CEmbView::OnPaint, this);
    Bind(wxEVT_SIZE, &CEmbView::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &CEmbView::OnMouseWheel, this);
}

CEmbView::~CEmbView() {
    // Members are destroyed in reverse order, so the link goes before the model. Cutting the
    // connection first keeps the model from holding a dead pointer.
    m_model->SetWindow(nullptr);
}

ViewSize CEmbView::ClientViewSize() const {
    const wxSize client = GetClientSize();
    return {client.x, client.y};
}

void CEmbView::SyncModel() {
    const ViewSize client = ClientViewSize();
    // The buffer is resized only when the size changed, and before the scroll position is applied,
    // so the model handles the position with the current size.
    if (!(client == m_model->m_client)) {
        m_model->UpdateBufferSize(client);
    }
    const wxPoint start = GetViewStart();
    m_model->OnScrollTo({start.x, start.y});
}

void CEmbView::ScrollWindow(int, int, const wxRect*) {
    SyncModel();
    Refresh(false);
}

void CEmbView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // Events may have left the model behind the window, so it catches up before it builds the
    // frame. The painter's version is read after Paint and so belongs to that frame.
    SyncModel();
    const CRasterCanvas& frame = m_model->Paint();
    m_screen->Draw(dc, frame, m_model->m_painter.Version());
}

void CEmbView::OnSize(wxSizeEvent& event) {
    // Skip lets wx go on with its own handling of the new size.
    event.Skip();
    OnClientSize(ClientViewSize());
    Refresh(false);
}

void CEmbView::OnClientSize(const ViewSize& client) {
    m_model->UpdateBufferSize(client);
}

WheelAction CEmbView::OnWheel(int rotation, unsigned keys) {
    if (keys & EDIT_KEY_CONTROL) {
        // Only the direction counts: a rotation of 120 or 240 zooms by one step.
        m_model->SetZoom(m_model->m_zoom + (rotation > 0 ? VIEW_ZOOM_STEP : -VIEW_ZOOM_STEP));
        return WheelAction::Zoomed;
    }
    return WheelAction::Scroll;
}

void CEmbView::OnMouseWheel(wxMouseEvent& event) {
    if (event.GetWheelRotation() == 0) {
        return;
    }
    // The event is not skipped, so wx does not scroll a second time by itself.
    if (OnWheel(event.GetWheelRotation(), EditKeysOf(event)) == WheelAction::Scroll) {
        ScrollByWheel(event);
    }
}

void CEmbView::ScrollByWheel(const wxMouseEvent& event) {
    // Shift turns an ordinary wheel sideways. Its sign stays, so turning it up scrolls left.
    const bool horizontal = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL || event.ShiftDown();
    // A horizontal wheel turned right gives a positive rotation: that scrolls right.
    const int rotation = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? -event.GetWheelRotation()
                                                                          : event.GetWheelRotation();
    const ViewPoint target =
        m_model->WheelScrollTarget(rotation, event.GetWheelDelta(), event.GetLinesPerAction(), horizontal);
    Scroll(target.x, target.y);
    SyncModel();
}

void CEmbView::ScrollBy(int dx, int dy) {
    const wxPoint start = GetViewStart();
    // Scroll takes -1 as "leave this axis alone". From position 5 a move of -6 would give just
    // that, so it is raised to 0.
    Scroll(std::max(0, start.x + dx), std::max(0, start.y + dy));
    SyncModel();
}

void CEmbView::ShowViewCursor(ViewCursor cursor) {
    // The cursor kind is remembered because the model asks for it back through GetCursor.
    m_cursor = cursor;
    SetCursor(CursorFor(cursor));
}
