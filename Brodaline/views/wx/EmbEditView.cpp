/*
 * Translates wx mouse, key, touch, size and show events into calls on the edit view's model, which
 * holds the editing logic, and shows the cursors the model asks for. The base class owns the
 * model; m_edit is a typed pointer to the same object. The model reaches the design list through a
 * small link object owned here, whose weak reference empties when the list window is destroyed.
 * LinkDesignList sets up both directions, and the destructor takes them down again.
 */
#include "Brodaline/views/wx/EmbEditView.h"

#include <wx/event.h>

#include <wx/weakref.h>

#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/OpeningClick.h"
#include "Brodaline/views/wx/ViewCursors.h"

namespace {

// The numpad's arrow and Delete codes count as the plain keys. Its digits have other codes
// (WXK_NUMPAD4, for one) and come out as Other.
EditKey KeyOf(const wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return EditKey::Left;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return EditKey::Up;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return EditKey::Right;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return EditKey::Down;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return EditKey::Delete;
    default:
        return EditKey::Other;
    }
}

} // namespace

// The model's way to the Design List: the list window as long as it exists.
class CEmbEditView::DesignListLink : public IDesignListControl {
public:
    void FillDesignList(const std::vector<CEmbNode*>& nodes) override {
        // The weak reference turns null when the list window is destroyed, so a later call from
        // the model does nothing.
        if (m_list) {
            m_list->FillDesignList(nodes);
        }
    }
    void RefreshRows() override {
        if (m_list) {
            m_list->RefreshRows();
        }
    }
    wxWeakRef<CDesignListCtrl> m_list;
};

// The downcast holds because the base has just been given a CEmbEditViewModel. The model is set
// before any handler is bound, so each handler can use m_edit without a check.
CEmbEditView::CEmbEditView(wxWindow* parent, const tagEditViewSettings& settings, wxWindowID id)
    : CEmbView(parent, std::make_unique<CEmbEditViewModel>(settings, CLoMetricMapping(ScreenPixelsPerMm())), id),
      m_edit(static_cast<CEmbEditViewModel*>(&ViewModel())), m_listLink(std::make_unique<DesignListLink>()) {
    Bind(wxEVT_LEFT_DOWN, &CEmbEditView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CEmbEditView::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CEmbEditView::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CEmbEditView::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CEmbEditView::OnRightUp, this);
    Bind(wxEVT_MOTION, &CEmbEditView::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CEmbEditView::OnCaptureLost, this);
    Bind(wxEVT_SET_CURSOR, &CEmbEditView::OnSetCursor, this);
    Bind(wxEVT_KEY_DOWN, &CEmbEditView::OnKey, this);
    Bind(wxEVT_KEY_UP, &CEmbEditView::OnKey, this);
    Bind(wxEVT_SHOW, &CEmbEditView::OnShow, this);
    // Touch: a two-finger turn rotates the current design; a pan scrolls the view.
    EnableTouchEvents(wxTOUCH_ROTATE_GESTURE | wxTOUCH_PAN_GESTURES);
    Bind(wxEVT_GESTURE_ROTATE, &CEmbEditView::OnGestureRotate, this);
    Bind(wxEVT_GESTURE_PAN, &CEmbEditView::OnGesturePan, this);
}

CEmbEditView::~CEmbEditView() {
    // Must come first: m_listLink is a member of this class and is destroyed before the base's
    // part, so the model would otherwise be left with a pointer to a dead link.
    m_edit->LinkDesignList(nullptr);
    // The list may have been linked to another view since; its back link is cleared only while it
    // still names this one.
    if (m_listLink->m_list && m_listLink->m_list->GetViewWindow() == this) {
        m_listLink->m_list->SetViewWindow(nullptr);
    }
}

void CEmbEditView::LinkDesignList(CDesignListCtrl* list) {
    // The previous list is released only when a different one replaces it and it still reports to
    // this view. Linking the same list again skips this.
    if (m_listLink->m_list && m_listLink->m_list != list && m_listLink->m_list->GetViewWindow() == this) {
        m_listLink->m_list->SetViewWindow(nullptr);
    }
    // The link object stays the same and only its target changes. The target is set before the
    // model gets the link, so the model's first call already reaches the new list.
    m_listLink->m_list = list;
    if (list) {
        list->SetViewWindow(this);
    }
    m_edit->LinkDesignList(list ? m_listLink.get() : nullptr);
}

CDesignListCtrl* CEmbEditView::GetDesignList() const {
    return m_listLink->m_list.get();
}

ViewPoint CEmbEditView::PointOf(const wxMouseEvent& event) {
    return {event.GetX(), event.GetY()};
}

void CEmbEditView::OnClientSize(const ViewSize& client) {
    m_edit->OnSize(client);
}

WheelAction CEmbEditView::OnWheel(int rotation, unsigned keys) {
    return m_edit->OnMouseWheel(rotation, keys);
}

// The second press of a double click that chose a design on the select screen comes here, as
// this screen took the select screen's place under the pointer: it was never meant for the view.
void CEmbEditView::OnLeftDown(wxMouseEvent& event) {
    // Tested before anything else, so that a swallowed press neither moves the focus nor starts an
    // action in the model.
    if (COpeningClick::TakeSecondPress(event, *this)) {
        return;
    }
    SetFocus();
    m_edit->OnLeftDown(PointOf(event), EditKeysOf(event));
}

void CEmbEditView::OnLeftUp(wxMouseEvent& event) {
    m_edit->OnLeftUp(PointOf(event));
}

void CEmbEditView::OnLeftDoubleClick(wxMouseEvent& event) {
    m_edit->OnLeftDoubleClick(PointOf(event));
}

void CEmbEditView::OnRightDown(wxMouseEvent& event) {
    SetFocus();
    m_edit->OnRightDown(PointOf(event));
}

void CEmbEditView::OnRightUp(wxMouseEvent& event) {
    m_edit->OnRightUp(PointOf(event));
}

void CEmbEditView::OnMotion(wxMouseEvent& event) {
    const ViewPoint point = PointOf(event);
    // The model handles the move first, so CursorAt answers for the state after it. The cursor
    // variable has no initial value and is read only when CursorAt returns true.
    m_edit->OnMouseMove(point, EditKeysOf(event));
    ViewCursor cursor;
    if (m_edit->CursorAt(point, cursor) && cursor != ShownViewCursor()) {
        ShowViewCursor(cursor);
    }
}

// wxWidgets requires a window that captures the mouse to handle the loss of the capture, as no
// button release need follow.
void CEmbEditView::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_edit->OnCaptureLost();
}

void CEmbEditView::OnSetCursor(wxSetCursorEvent& event) {
    ViewCursor cursor;
    if (!m_edit->CursorAt({event.GetX(), event.GetY()}, cursor)) {
        // Without a cursor from the model, the event goes on to the default cursor handling.
        event.Skip();
        return;
    }
    ShowViewCursor(cursor);
    event.SetCursor(CursorFor(cursor));
}

// The keys the view acts on go to the model; the others on to the frame's accelerators.
void CEmbEditView::OnKey(wxKeyEvent& event) {
    const EditKey key = KeyOf(event);
    if (key == EditKey::Other) {
        event.Skip();
    } else if (event.GetEventType() == wxEVT_KEY_DOWN) {
        // A handled key isn't skipped, so wx makes no character event from it. Press and release
        // share this handler and are told apart by the event type.
        m_edit->OnKeyDown(key);
    } else {
        m_edit->OnKeyUp(key);
    }
}

void CEmbEditView::OnShow(wxShowEvent& event) {
    event.Skip();
    m_edit->OnShowWindow(event.IsShown());
}

void CEmbEditView::OnGestureRotate(wxRotateGestureEvent& event) {
    const GesturePhase phase = event.IsGestureStart() ? GesturePhase::Begin
                               : event.IsGestureEnd() ? GesturePhase::End
                                                      : GesturePhase::Step;
    // wx counts the turn clockwise; the model counter-clockwise.
    const wxPoint at = event.GetPosition();
    // wx gives the whole angle since the gesture began, in radians, not the step since the last
    // event: 0.5 clockwise reaches the model as -0.5. A turn the model declines is passed on.
    if (!m_edit->OnGestureRotate(phase, {at.x, at.y}, -event.GetRotationAngle())) {
        event.Skip();
    }
}

void CEmbEditView::OnGesturePan(wxPanGestureEvent& event) {
    const wxPoint delta = event.GetDelta();
    // The delta is the movement since the last pan event, and the signs are turned round: a finger
    // going 10 right and 4 down calls ScrollBy(-10, -4).
    ScrollBy(-delta.x, -delta.y);
}
