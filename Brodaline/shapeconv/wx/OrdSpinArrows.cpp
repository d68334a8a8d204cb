/*
 * Draws a pair of up and down arrows and turns mouse presses and arrow keys into steps of +1 or
 * -1, passed to the m_onStep callback. A press captures the mouse, steps once and starts a
 * one-shot timer that steps again until the button is released or the capture is lost. m_pressed
 * holds the direction meanwhile and is 0 at rest; painting and the timer both read it.
 */
#include "Brodaline/shapeconv/wx/OrdSpinArrows.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(COrdSpinArrows, wxControl);

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;

void Arrow(wxDC& dc, const wxRect& half, bool up) {
    // The width is made odd so that the tip sits on the centre column: a half of 14 by 10 gives
    // min(10, 14) = 10, so w = 9 and h = 5.
    const int w = std::max(3, std::min(half.width - 4, 2 * (half.height - 3)) / 2 * 2 - 1);
    const int h = (w + 1) / 2;
    const int cx = half.x + half.width / 2;
    const int cy = half.y + (half.height - h) / 2;
    wxPoint points[3];
    if (up) {
        points[0] = {cx - w / 2, cy + h};
        points[1] = {cx + w / 2 + 1, cy + h};
        points[2] = {cx, cy};
    } else {
        points[0] = {cx - w / 2, cy};
        points[1] = {cx + w / 2 + 1, cy};
        points[2] = {cx, cy + h};
    }
    dc.DrawPolygon(3, points);
}

}  // namespace

COrdSpinArrows::COrdSpinArrows(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    Create(parent, id, pos, size);
}

bool COrdSpinArrows::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)) {
        return false;
    }
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &COrdSpinArrows::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COrdSpinArrows::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click; unbound, it would make no step.
    Bind(wxEVT_LEFT_DCLICK, &COrdSpinArrows::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &COrdSpinArrows::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &COrdSpinArrows::OnCaptureLost, this);
    m_repeat = std::make_unique<wxTimer>(this);
    Bind(wxEVT_TIMER, &COrdSpinArrows::OnRepeat, this);
    return true;
}

void COrdSpinArrows::SetRange(int low, int high) {
    m_low = low;
    // A high below low is raised to it, so 10 and 5 give the range 10 to 10.
    m_high = std::max(low, high);
}

wxSize COrdSpinArrows::DoGetBestSize() const { return FromDIP(wxSize(16, 24)); }

void COrdSpinArrows::Step(int direction) {
    if (m_onStep && IsEnabled()) {
        m_onStep(direction);
    }
}

// The up and down keys are not skipped, so the edit doesn't handle them itself, even while the
// arrows are disabled. The handler holds this control's pointer, which must stay valid while the
// edit can receive keys.
void COrdSpinArrows::TakeArrowKeysOf(wxWindow& edit) {
    edit.Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
        case WXK_UP:
        case WXK_NUMPAD_UP: Step(1); break;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN: Step(-1); break;
        default: event.Skip(); break;
        }
    });
}

void COrdSpinArrows::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const bool enabled = IsEnabled();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour text = wxSystemSettings::GetColour(enabled ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
    const int middle = size.y / 2;
    // The lower half takes the odd pixel: a height of 25 splits into 12 and 13.
    const wxRect halves[2] = {wxRect(0, 0, size.x, middle), wxRect(0, middle, size.x, size.y - middle)};
    for (int i = 0; i < 2; ++i) {
        const bool pressed = m_pressed == (i == 0 ? 1 : -1);
        dc.SetPen(wxPen(shadow));
        dc.SetBrush(wxBrush(pressed ? shadow : face));
        dc.DrawRectangle(halves[i]);
        dc.SetPen(wxPen(text));
        dc.SetBrush(wxBrush(text));
        Arrow(dc, wxRect(halves[i]).Deflate(1), i == 0);
    }
}

void COrdSpinArrows::OnLeftDown(wxMouseEvent& event) {
    if (!IsEnabled()) {
        return;
    }
    m_pressed = event.GetY() < GetClientSize().y / 2 ? 1 : -1;
    if (!HasCapture()) {
        CaptureMouse();
    }
    Refresh();
    Step(m_pressed);
    m_repeat->StartOnce(kFirstRepeatMs);
}

void COrdSpinArrows::OnLeftUp(wxMouseEvent&) {
    if (HasCapture()) {
        ReleaseMouse();
    }
    StopRepeat();
}

// The capture is already gone here, so it must not be released again.
void COrdSpinArrows::OnCaptureLost(wxMouseCaptureLostEvent&) { StopRepeat(); }

void COrdSpinArrows::StopRepeat() {
    m_repeat->Stop();
    m_pressed = 0;
    Refresh();
}

void COrdSpinArrows::OnRepeat(wxTimerEvent&) {
    // Also ends the repeat when the button came up without a release event, or when the press
    // ended during the step that preceded the timer's start.
    if (m_pressed == 0 || !wxGetMouseState().LeftIsDown()) {
        StopRepeat();
        return;
    }
    Step(m_pressed);
    // Restarted only after the step returns, so slow steps don't pile up timer events.
    m_repeat->StartOnce(kRepeatMs);
}

wxObject* COrdSpinArrowsXmlHandler::DoCreateResource() {
    // Uses the default constructor, so the window itself is made by the Create call that follows.
    XRC_MAKE_INSTANCE(control, COrdSpinArrows)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize());
    SetupWindow(control);
    return control;
}

bool COrdSpinArrowsXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "COrdSpinArrows"); }
