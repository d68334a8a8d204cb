/*
 * Turns mouse, key, touch and Design List input into layout changes and keeps the window, list,
 * ribbon and status bar in step with them. A mouse press sets the gesture state, anchor and base
 * value; moves change the layout at once; release or loss of capture ends the gesture and records
 * a finished move, resize or rotation as one undo step. Resizing and rotating compute from the
 * values stored at the press, while moving advances its last point. Attach has to supply the
 * document and the frame before editing works. The hoop extents drive the scroll area, the
 * background and the fitted zoom.
 */
#include "Brodaline/views/EmbEditViewModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "Brodaline/setup/HoopTable.h"
#include "embroidery/OrdSetting.h"
#include "Brodaline/views/DesignListControl.h"
#include "Brodaline/views/EditScreenFrame.h"
#include "Brodaline/views/EditViewDocument.h"
#include "Brodaline/views/ShapeReeditor.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/RecordList.h"

namespace {

constexpr tagCanvasPen kHoopPen{0x9B9B88, 8, CANVAS_PEN_SOLID};
constexpr tagCanvasPen kCenterPen{0x842F0B, 1, CANVAS_PEN_SOLID};
constexpr COLORREF kGridColor = 0xDCDCDC;
constexpr COLORREF kOutsideColor = 0x000000;

// The hoops whose fitted zoom stays at most 200 on the edit screen: 100 x 90 mm and 100 x 40 mm.
bool IsCappedFitHoop(int hoopCode) {
    return hoopCode == 14 || hoopCode == 30 || hoopCode == 42;
}

// The largest fitted zoom: a hoop of 1 mm in a window of 2,000 mm.
constexpr long long kMaxFitZoom = 200000;

double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

} // namespace

// An invalid code gives empty extents. Negative table values count as 0, so they cannot shrink the
// left + right and top + bottom sums that FitZoom works with.
EmbExtents HoopExtentsOf(int hoopCode) {
    if (!IsValidHoopCode(hoopCode)) {
        return {};
    }
    const hoop_rect_info& row = hoop_rect_table[hoopCode];
    return {std::max(0, row.left), std::max(0, row.top), std::max(0, row.right), std::max(0, row.bottom)};
}

CEmbEditViewModel::CEmbEditViewModel(const tagEditViewSettings& settings, const CLoMetricMapping& mapping)
    : CEmbViewModel(mapping) {
    m_gridX = m_gridY = settings.gridInterval;
    SetGridMode(settings.gridMode);
    m_centerLines = settings.centerLines;
    // An invalid code in the settings leaves the extents the base class set up.
    if (IsValidHoopCode(settings.hoopCode)) {
        m_hoop = HoopExtentsOf(settings.hoopCode);
    }
    m_outsideColor = kOutsideColor;
    m_hoopAreaColor = EDIT_HOOP_AREA_WHITE;
    m_hoopPen = kHoopPen;
    m_centerPen = kCenterPen;
}

// Either pointer may be null; the handlers test for that. The layout is given the resolution of
// this view's mapping, so a newly attached document has to pass through here.
void CEmbEditViewModel::Attach(IEditViewDocument* document, IEditScreenFrame* frame) {
    m_document = document;
    m_frame = frame;
    if (document) {
        document->GetLayout().m_pixelsPerInch = m_mapping.PixelsPerInch();
    }
}

// Null without a document. Code that dereferences the result directly must have checked m_document
// or CanEdit first.
CEmbCtrl* CEmbEditViewModel::Layout() const {
    return m_document ? &m_document->GetLayout() : nullptr;
}

bool CEmbEditViewModel::CanEdit() const {
    return m_document != nullptr && m_frame != nullptr;
}

bool CEmbEditViewModel::SewingOrderMode() const {
    return m_frame != nullptr && m_frame->IsSewingOrderMode();
}

bool CEmbEditViewModel::AnySelected() const {
    const CEmbCtrl* layout = Layout();
    return layout && std::any_of(layout->m_nodes.begin(), layout->m_nodes.end(),
                                 [](const CEmbNode* node) { return node->m_selected; });
}

void CEmbEditViewModel::DeselectAll() {
    if (CEmbCtrl* layout = Layout()) {
        for (CEmbNode* node : layout->m_nodes) {
            node->m_selected = false;
        }
        // The current design is cleared with the selection, as a resize or rotation takes its
        // anchor and base value from it.
        layout->m_current = nullptr;
    }
}

void CEmbEditViewModel::MarkModified() {
    m_document->SetModifiedFlag(true);
}

// A pending full rebuild is kept: it covers the rows' texts and selection too.
void CEmbEditViewModel::RefreshList() {
    if (m_document) {
        m_document->SetListRefresh(std::max(m_document->GetListRefresh(), int{LIST_REFRESH_ROWS}));
        RefreshDesignList();
    }
}

// Needs a document and a current design. The result is in client pixels, the same space as the
// mouse points that are compared with it.
ViewPoint CEmbEditViewModel::CurrentCenter() const {
    const CEmbNode* current = Layout()->m_current;
    return DesignToClient(EmbRound(current->m_posX), EmbRound(current->m_posY));
}

// ---- Document updates, hoop and fit ----

void CEmbEditViewModel::OnInitialUpdate() {
    OnUpdate();
    UpdateScrollSizes();
    RedrawBackground();
    if (!m_document) {
        return;
    }
    const EmbExtents hoop = HoopExtentsOf(m_document->GetHoopCode());
    if (!(hoop == m_hoop)) {
        m_hoop = hoop;
        UpdateScrollSizes();
        RedrawBackground();
    }
    Layout()->m_hoopArea = m_hoop;
    m_document->ResetUndoHistory();
}

void CEmbEditViewModel::OnUpdate() {
    if (!m_document) {
        return;
    }
    m_painter.InvalidateDesigns();
    if (m_document->IsHoopChanged()) {
        m_hoop = HoopExtentsOf(m_document->GetHoopCode());
        // Painting is held back while the scroll sizes and the background change, so no
        // half-updated state shows.
        if (m_window) {
            m_window->SetRedraw(false);
        }
        UpdateScrollSizes();
        RedrawBackground();
        if (m_window) {
            m_window->SetRedraw(true);
        }
        Invalidate();
        m_document->SetHoopChanged(false);
    }
    // Without a background chosen by the user, the hoop area turns grey when the layout reports
    // all light designs, which would hardly show on white. A rebuild is requested only when the
    // color really changes.
    if (!m_document->HasUserBackground()) {
        const COLORREF color = Layout()->HasAllLightDesign() ? EDIT_HOOP_AREA_GREY : EDIT_HOOP_AREA_WHITE;
        if (color != m_hoopAreaColor) {
            m_hoopAreaColor = color;
            m_rebuildRequested = true;
        }
    }
    if (m_rebuildRequested) {
        RedrawBackground();
    }
    // Fitting comes after the hoop update because it computes the zoom from m_hoop.
    if (m_frame && m_frame->IsFitToWindow()) {
        FitToWindow(m_document->GetHoopCode());
    }
    Invalidate();
    RefreshDesignList();
}

// Without a list the request stays pending in the document. Once a list has handled it, it is
// cleared, so the same request is not carried out twice.
void CEmbEditViewModel::RefreshDesignList() {
    if (!m_document || !m_list) {
        return;
    }
    switch (m_document->GetListRefresh()) {
    case LIST_REFRESH_ROWS:
        m_list->RefreshRows();
        break;
    case LIST_REFRESH_ALL:
        m_list->FillDesignList(Layout()->m_nodes);
        break;
    default:
        break;
    }
    m_document->SetListRefresh(LIST_REFRESH_NONE);
}

void CEmbEditViewModel::ChangeHoop(int hoopCode) {
    if (!CanEdit()) {
        return;
    }
    const bool accepted = m_document->ChangeHoop(hoopCode);
    const EmbExtents hoop = HoopExtentsOf(m_document->GetHoopCode());
    // The document's hoop is read back after the call, so the view follows it even if the change
    // was refused but the two had drifted apart. Only the flag is set here; OnUpdate does the
    // redraw.
    if (accepted || !(hoop == m_hoop)) {
        m_hoop = hoop;
        Layout()->m_hoopArea = hoop;
        m_document->SetHoopChanged(true);
    }
    m_frame->BuildStatusBar();
    m_frame->RecalcRibbonLayout();
    m_frame->UpdateHoopPane();
    m_frame->UpdateStatusBar();
}

void CEmbEditViewModel::FitToWindow(int hoopCode) {
    if (!m_window || !m_window->IsShown() || m_fitting) {
        return;
    }
    // The scroll area changes below, which may resize the client and call for a fit again.
    m_fitting = true;
    FitZoom(hoopCode);
    m_fitting = false;
}

// Needs a window; FitToWindow checks that and guards against re-entry. The smaller axis ratio wins
// so that the hoop fits both ways: a hoop of 400 x 300 pixels at zoom 100 in 1000 x 600 free
// pixels gives 250 and 200, so the zoom becomes 200.
void CEmbEditViewModel::FitZoom(int hoopCode) {
    m_window->SetScrollSizes({1, 1});
    const ViewSize client = m_window->ClientSizeWithoutBars();
    const long long availableX = client.cx - (m_marginLeft + m_marginRight);
    const long long availableY = client.cy - (m_marginTop + m_marginBottom);
    const int hoopX = m_mapping.ToPixels(m_hoop.left + m_hoop.right);
    const int hoopY = m_mapping.ToPixels(m_hoop.up + m_hoop.down);
    if (hoopX <= 0 && hoopY <= 0) {
        return;
    }
    // A side of zero length is skipped, which avoids a division by zero; the other side then
    // decides alone.
    long long zoom = LLONG_MAX;
    if (hoopX > 0) {
        zoom = std::min(zoom, availableX * 100 / hoopX);
    }
    if (hoopY > 0) {
        zoom = std::min(zoom, availableY * 100 / hoopY);
    }
    // A window narrower than its margins gives a negative ratio, which is raised to the minimum
    // zoom here. The upper bound also keeps the later cast to int in range.
    zoom = std::clamp<long long>(zoom, VIEW_ZOOM_MIN, kMaxFitZoom);
    if (m_frame && m_frame->GetScreenMode() == 1 && IsCappedFitHoop(hoopCode)) {
        zoom = std::min<long long>(zoom, VIEW_ZOOM_MAX);
    }
    m_window->SetRedraw(false);
    m_zoom = static_cast<int>(zoom);
    UpdateScrollSizes();
    RedrawBackground();
    m_window->SetRedraw(true);
    Invalidate();
}

void CEmbEditViewModel::OnSize(const ViewSize& client) {
    UpdateBufferSize(client);
    if (m_document && m_frame && m_frame->IsFitToWindow()) {
        FitToWindow(m_document->GetHoopCode());
    }
}

void CEmbEditViewModel::OnShowWindow(bool shown) {
    if (!m_frame) {
        return;
    }
    if (m_frame->IsDesignListVisible() && !m_frame->IsMinimized()) {
        // Passing false for track keeps the user's choice: a pane hidden together with this view
        // comes back when the view is shown again.
        m_frame->ShowDesignListPane(shown, false);
    }
    m_frame->HideMonogramPane();
    if (shown) {
        m_frame->BuildStatusBar();
        m_frame->RecalcRibbonLayout();
        m_frame->UpdateHoopPane();
        m_frame->UpdateStatusBar();
        if (m_document) {
            m_frame->UpdateSizeRotateEdits();
        }
    } else {
        m_frame->ClearSizeRotateEdits();
        // Sewing order mode does not outlive the edit screen, so returning to it starts with
        // normal clicks.
        m_frame->SetSewingOrderMode(false);
    }
}

// ---- Background and painting ----

void CEmbEditViewModel::RedrawBackground() {
    m_hoopPen = kHoopPen;
    CEmbViewModel::RedrawBackground();
    // Cleared after the rebuild, so the next OnUpdate does not build the same background again.
    m_rebuildRequested = false;
}

// The pen depends on the mode, so both are set together. Every mode other than dotted gets the
// solid pen.
void CEmbEditViewModel::SetGridMode(int mode) {
    m_gridMode = mode;
    m_gridPen = {kGridColor, 1, mode == GRID_MODE_DOTTED ? CANVAS_PEN_DOT : CANVAS_PEN_SOLID};
}

const CRasterCanvas& CEmbEditViewModel::Paint() {
    return m_painter.Paint(*this, Layout(), m_band);
}

// ---- Mouse ----

void CEmbEditViewModel::OnLeftDown(const ViewPoint& point, unsigned keys) {
    if (!CanEdit()) {
        return;
    }
    CEmbCtrl& layout = *Layout();
    // In sewing order mode a click is complete in itself: no gesture starts and the mouse is not
    // captured. The row order may have changed, so the list is filled anew rather than just
    // refreshed.
    if (SewingOrderMode()) {
        const ViewPoint d = DeviceToDesign(point);
        if (layout.SelectAndBringToFront(d.x, d.y)) {
            Invalidate();
            m_document->GetUndo().PushOrUpdate(UNDO_SEWING_ORDER);
            MarkModified();
            m_document->SetListRefresh(LIST_REFRESH_ALL);
            RefreshDesignList();
        }
        return;
    }
    // A press during another gesture is ignored, for example a left press while the right button
    // rotates; it would overwrite the anchor and base value in use.
    if (m_state != GESTURE_IDLE) {
        return;
    }
    const int hit = layout.TrackerHitTest(false, point.x, point.y);
    // Only the corner handles start a resize, and only with a current design to supply the center
    // and the starting percentage.
    if (hit >= TRACKER_HIT_TOP_LEFT && hit <= TRACKER_HIT_BOTTOM_LEFT && layout.m_current) {
        m_state = GESTURE_RESIZE;
        m_anchor = CurrentCenter();
        m_baseValue = layout.m_current->m_scalePercent;
        m_lastScale = m_baseValue;
        m_noEntryShown = false;
    } else {
        const ViewPoint d = DeviceToDesign(point);
        if (keys & EDIT_KEY_CONTROL) {
            layout.ToggleSelectAt(d.x, d.y);
        } else {
            layout.SelectAt(d.x, d.y);
        }
        // The selection left by the click decides: if any design is still selected the drag moves
        // the selection, otherwise it draws a band.
        m_state = AnySelected() ? GESTURE_MOVE : GESTURE_BAND;
        m_band = {};
    }
    BeginGesture(point);
}

void CEmbEditViewModel::BeginGesture(const ViewPoint& point) {
    Invalidate();
    m_frame->UpdateSizeRotateEdits();
    RefreshList();
    // For resize, rotate and band this remains the press point throughout the gesture; a move
    // advances it with each successful step.
    m_lastPoint = point;
    if (m_window) {
        m_window->CaptureMouse();
    }
}

// Adds the angle swept around the anchor since the press to the starting angle. With the anchor at
// (100, 100), a press at (200, 100) and the pointer at (100, 200), the sweep is 90 degrees, so a
// design at 30 goes to 120. Computing from the press each time keeps rounding errors from adding
// up.
bool CEmbEditViewModel::RotateStep(const ViewPoint& point) {
    const double a = Degrees(std::atan2(point.y - m_anchor.y, point.x - m_anchor.x));
    const double b = Degrees(std::atan2(m_lastPoint.y - m_anchor.y, m_lastPoint.x - m_anchor.x));
    return Layout()->RotateSelected(EmbNormalizeAngle(static_cast<long long>(m_baseValue) + EmbRound(a - b)));
}

// Scales by the distance from the anchor now over that at the press, taking the larger axis. At
// 100 percent, with anchor x 100, press 200 and pointer 250, x gives 150 percent and wins over a
// smaller y ratio. An axis pressed level with the anchor yields the starting percentage instead of
// dividing by zero.
bool CEmbEditViewModel::ResizeStep(const ViewPoint& point) {
    auto ratio = [this](int now, int pressed, int anchor) {
        const long long offset = pressed - anchor;
        return offset == 0 ? static_cast<long long>(m_baseValue) : (now - anchor) * static_cast<long long>(m_baseValue) / offset;
    };
    long long scale = std::max(ratio(point.x, m_lastPoint.x, m_anchor.x), ratio(point.y, m_lastPoint.y, m_anchor.y));
    // The first step past a limit is applied as the limit itself, so a fast drag still reaches it.
    // Further steps beyond are dropped, because m_lastScale is then at or past the limit, until
    // the pointer comes back into range or crosses to the other side.
    bool apply = true;
    if (scale < EDIT_RESIZE_MIN) {
        apply = m_lastScale > EDIT_RESIZE_MIN;
        scale = apply ? EDIT_RESIZE_MIN : scale;
    } else if (scale > EDIT_RESIZE_MAX) {
        apply = m_lastScale < EDIT_RESIZE_MAX;
        scale = apply ? EDIT_RESIZE_MAX : scale;
    }
    m_lastScale = static_cast<int>(std::clamp<long long>(scale, INT_MIN, INT_MAX));
    if (apply) {
        if (m_noEntryShown) {
            if (m_moved && m_window) {
                m_window->SetCursor(m_cursorBeforeNoEntry);
            }
            m_noEntryShown = false;
        }
        return Layout()->ScaleSelected(m_lastScale);
    }
    if (!m_noEntryShown && m_window) {
        // The cursor is saved only on entering the blocked range; saving it again on later steps
        // would store the no-entry cursor itself.
        m_cursorBeforeNoEntry = m_window->GetCursor();
        m_window->SetCursor(ViewCursor::NoEntry);
        m_noEntryShown = true;
    }
    return false;
}

void CEmbEditViewModel::AfterTransformStep(bool changed) {
    if (changed) {
        Invalidate();
        m_frame->UpdateSizeRotateEdits();
        RefreshList();
        m_frame->UpdateStatusBar();
    } else {
        m_frame->UpdateSizeRotateEdits();
    }
}

void CEmbEditViewModel::OnMouseMove(const ViewPoint& point, unsigned keys) {
    if (!CanEdit()) {
        return;
    }
    switch (m_state) {
    case GESTURE_MOVE: {
        ViewPoint to = point;
        // Control freezes x and Shift freezes y, giving a straight vertical or horizontal move.
        if (keys & EDIT_KEY_CONTROL) {
            to.x = m_lastPoint.x;
        }
        if (keys & EDIT_KEY_SHIFT) {
            to.y = m_lastPoint.y;
        }
        // Both points are converted before subtracting, so the rounding of one step cancels in the
        // next and the designs do not drift from the pointer.
        const ViewPoint from = DeviceToDesign(m_lastPoint);
        const ViewPoint at = DeviceToDesign(to);
        if (Layout()->MoveSelected(at.x - from.x, at.y - from.y)) {
            // Advanced only when the move succeeded, so the distance of a refused step is still
            // included in the next attempt.
            m_lastPoint = to;
            m_moved = true;
            Invalidate();
            m_frame->UpdateStatusBar();
        }
        break;
    }
    case GESTURE_ROTATE:
        AfterTransformStep(RotateStep(point));
        break;
    case GESTURE_RESIZE:
        AfterTransformStep(ResizeStep(point));
        break;
    case GESTURE_BAND: {
        const ViewRect band = RectBetween(m_lastPoint, point);
        if (m_window) {
            // The old and new band are repainted together, since otherwise traces of the old one
            // would remain. The extra pixel takes in the right and bottom edges, which a half-open
            // rectangle leaves out.
            const ViewRect both = RectUnion(m_band, band);
            m_window->InvalidateRect({both.left, both.top, both.right + 1, both.bottom + 1});
        }
        m_band = band;
        break;
    }
    default:
        return;
    }
    if (!(point == m_lastPoint)) {
        m_moved = true;
    }
}

// A plain click leaves an empty band and changes nothing. Since a band begins with nothing
// selected, toggling selects the designs it meets.
void CEmbEditViewModel::EndBand() {
    if (IsEmptyRect(m_band)) {
        return;
    }
    const ViewPoint topLeft = DeviceToDesign({m_band.left, m_band.top});
    const ViewPoint bottomRight = DeviceToDesign({m_band.right, m_band.bottom});
    for (CEmbNode* node : Layout()->m_nodes) {
        const EmbRect box = CEmbCtrl::NodeBox(*node);
        // Design y runs up, so topLeft.y is the larger value. Touching is enough: a box ending at
        // x = 100 meets a band starting at 100.
        if (box.left <= bottomRight.x && box.right >= topLeft.x && box.bottom <= topLeft.y &&
            box.top >= bottomRight.y) {
            node->m_selected = !node->m_selected;
        }
    }
    Invalidate();
    m_band = {};
    m_frame->UpdateSizeRotateEdits();
    RefreshList();
}

void CEmbEditViewModel::EndLeftGesture() {
    switch (m_state) {
    case GESTURE_MOVE:
        if (m_moved) {
            m_document->GetUndo().Push(UNDO_MOVE);
            MarkModified();
            m_frame->UpdateStatusBar();
        }
        break;
    case GESTURE_RESIZE:
        if (m_moved) {
            MarkModified();
            m_document->GetUndo().Push(UNDO_RESIZE);
            m_frame->UpdateStatusBar();
        }
        m_noEntryShown = false;
        if (m_window) {
            m_window->SetCursor(ViewCursor::Arrow);
        }
        break;
    case GESTURE_BAND:
        EndBand();
        break;
    default:
        break;
    }
    m_moved = false;
    // The state is reset before the mouse is released: losing the capture can call OnCaptureLost,
    // which must find the view idle or it would end the gesture a second time.
    m_state = GESTURE_IDLE;
    if (m_window) {
        m_window->ReleaseMouse();
    }
}

void CEmbEditViewModel::OnLeftUp(const ViewPoint&) {
    // A rotation belongs to the right button, so releasing the left one must not end it.
    if (!CanEdit() || SewingOrderMode() || m_state == GESTURE_ROTATE) {
        return;
    }
    EndLeftGesture();
}

void CEmbEditViewModel::OnRightDown(const ViewPoint& point) {
    if (!CanEdit() || SewingOrderMode() || m_state != GESTURE_IDLE) {
        return;
    }
    CEmbCtrl& layout = *Layout();
    const ViewPoint d = DeviceToDesign(point);
    if (!layout.KeepOnlyCurrentSelected(d.x, d.y) || !layout.m_current) {
        return;
    }
    // Read after the selection was narrowed, because that step may make another design current,
    // and both the anchor and the angle must come from the one being rotated.
    m_anchor = CurrentCenter();
    m_baseValue = layout.m_current->m_angle;
    m_state = GESTURE_ROTATE;
    if (m_window) {
        m_window->SetCursor(ViewCursor::Rotate);
    }
    BeginGesture(point);
}

void CEmbEditViewModel::EndRightGesture() {
    if (m_moved) {
        m_document->GetUndo().Push(UNDO_ROTATE);
        MarkModified();
        m_frame->UpdateStatusBar();
    }
    if (m_window) {
        m_window->SetCursor(ViewCursor::Arrow);
    }
    // Same order as in EndLeftGesture: idle first, then release, so that a capture notice cannot
    // push a second undo record.
    m_moved = false;
    m_state = GESTURE_IDLE;
    if (m_window) {
        m_window->ReleaseMouse();
    }
}

void CEmbEditViewModel::OnRightUp(const ViewPoint&) {
    if (!CanEdit() || SewingOrderMode()) {
        return;
    }
    if (m_state == GESTURE_ROTATE) {
        EndRightGesture();
    } else if (m_state == GESTURE_IDLE && m_window) {
        m_window->ReleaseMouse();
    }
}

// Losing the capture finishes the gesture rather than cancelling it: the layout was changed during
// the drag, so the result is kept and recorded as on a normal release.
void CEmbEditViewModel::OnCaptureLost() {
    if (!CanEdit() || m_state == GESTURE_IDLE) {
        return;
    }
    if (m_state == GESTURE_ROTATE) {
        EndRightGesture();
    } else {
        EndLeftGesture();
    }
}

void CEmbEditViewModel::OnLeftDoubleClick(const ViewPoint& point) {
    if (!m_document) {
        return;
    }
    // The second press of a double click may have started a gesture: it ends here, so that no
    // dialog opens while the view holds the mouse.
    if (CanEdit() && m_state != GESTURE_IDLE && m_state != GESTURE_ROTATE) {
        EndLeftGesture();
    }
    CEmbCtrl& layout = *Layout();
    DeselectAll();
    const ViewPoint d = DeviceToDesign(point);
    layout.SelectAt(d.x, d.y);
    Invalidate();
    RefreshList();
    ReeditShapeDesign(layout.FindNodeAt(d.x, d.y));
}

bool CEmbEditViewModel::CursorAt(const ViewPoint& point, ViewCursor& cursor) {
    // During a gesture the caller is told that no cursor was chosen, so the rotate or no-entry
    // cursor stays.
    if (m_state != GESTURE_IDLE) {
        return false;
    }
    cursor = ViewCursor::Arrow;
    if (CEmbCtrl* layout = Layout()) {
        switch (layout->TrackerHitTest(true, point.x, point.y)) {
        case TRACKER_HIT_TOP_LEFT:
        case TRACKER_HIT_BOTTOM_RIGHT:
            cursor = ViewCursor::SizeNWSE;
            break;
        case TRACKER_HIT_TOP_RIGHT:
        case TRACKER_HIT_BOTTOM_LEFT:
            cursor = ViewCursor::SizeNESW;
            break;
        default:
            break;
        }
    }
    return true;
}

WheelAction CEmbEditViewModel::OnMouseWheel(int delta, unsigned keys) {
    if (!m_document) {
        return WheelAction::Ignored;
    }
    const bool control = (keys & EDIT_KEY_CONTROL) != 0;
    // Zooming is blocked during a gesture because its anchor and last point are client pixels,
    // which would refer to other design points at a new zoom.
    if (control && m_state != GESTURE_IDLE) {
        return WheelAction::Ignored;
    }
    if (m_frame) {
        // Scrolling and zooming both end the fit; otherwise the next size change or update would
        // put the fitted zoom back.
        m_frame->SetFitToWindow(false);
    }
    if (!control) {
        return WheelAction::Scroll;
    }
    if (delta != 0) {
        SetZoom(m_zoom + (delta > 0 ? VIEW_ZOOM_STEP : -VIEW_ZOOM_STEP));
    }
    return WheelAction::Zoomed;
}

// ---- Keys ----

void CEmbEditViewModel::OnKeyDown(EditKey key) {
    // Keys are ignored once a drag has moved, so a nudge cannot mix with it and add its own undo
    // record.
    if (!CanEdit() || SewingOrderMode() || m_moved || !AnySelected()) {
        return;
    }
    int dx = 0, dy = 0;
    switch (key) {
    case EditKey::Left: dx = -1; break;
    case EditKey::Up: dy = 1; break;
    case EditKey::Right: dx = 1; break;
    case EditKey::Down: dy = -1; break;
    case EditKey::Delete:
        // The frame's command pushes the undo record itself, so none is added here.
        m_frame->OnDeleteDesigns();
        return;
    default:
        return;
    }
    if (Layout()->MoveSelected(dx, dy)) {
        // Key repeats only set this flag; OnKeyUp then pushes one record. Holding Right for 20
        // repeats moves the designs 20 units and takes one undo step to reverse.
        m_nudged = true;
        Invalidate();
        m_frame->UpdateStatusBar();
    }
}

void CEmbEditViewModel::OnKeyUp(EditKey key) {
    if (key == EditKey::Delete || key == EditKey::Other) {
        return;
    }
    if (!CanEdit() || SewingOrderMode() || m_moved || !m_nudged) {
        return;
    }
    m_nudged = false;
    m_document->GetUndo().Push(UNDO_MOVE);
    MarkModified();
}

// ---- Touch ----

void CEmbEditViewModel::FinishTouch() {
    m_touchHasDesign = false;
    m_touchStartAngle = m_touchAngle = 0;
    if (m_touchRotated) {
        m_document->GetUndo().Push(UNDO_ROTATE);
        MarkModified();
    }
    m_touchRotated = false;
    m_frame->UpdateStatusBar();
}

bool CEmbEditViewModel::OnGestureRotate(GesturePhase phase, const ViewPoint& center, double angle) {
    if (!CanEdit() || SewingOrderMode() || m_frame->GetScreenMode() != 1) {
        return false;
    }
    CEmbCtrl& layout = *Layout();
    switch (phase) {
    case GesturePhase::Begin: {
        const ViewPoint d = DeviceToDesign(center);
        // Without a design under the fingers the gesture is still accepted, but its steps do
        // nothing.
        m_touchHasDesign = layout.KeepOnlyCurrentSelected(d.x, d.y) && layout.m_current;
        m_touchStartAngle = m_touchHasDesign ? layout.m_current->m_angle * std::numbers::pi / 180.0 : 0.0;
        m_touchAngle = m_touchStartAngle;
        m_touchRotated = false;
        break;
    }
    case GesturePhase::End:
        FinishTouch();
        break;
    case GesturePhase::Step:
        if (m_touchHasDesign && angle != 0 && std::isfinite(angle)) {
            // The angle is in radians and counts from the start of the gesture, so it is taken
            // from the starting angle, not the previous one. From 90 degrees, an angle of 0.5
            // (about 28.6 degrees) leaves 61.4, truncated to 61. The finite test and the clamp
            // keep the conversion to an integer defined.
            m_touchAngle = m_touchStartAngle - angle;
            const double degrees = std::clamp(std::trunc(Degrees(m_touchAngle)), -1e9, 1e9);
            const bool changed = layout.RotateSelected(EmbNormalizeAngle(static_cast<long long>(degrees)));
            m_touchRotated = m_touchRotated || changed;
            AfterTransformStep(changed);
        }
        break;
    }
    return true;
}

// ---- Design List requests ----

bool CEmbEditViewModel::OnSelectDesigns(std::span<const int> indices) {
    if (!m_document) {
        return false;
    }
    DeselectAll();
    const std::vector<CEmbNode*>& nodes = Layout()->m_nodes;
    for (int index : indices) {
        // Indices outside the layout are skipped, so a list that lags behind the layout cannot
        // reach past the nodes.
        if (index >= 0 && index < static_cast<int>(nodes.size())) {
            nodes[static_cast<std::size_t>(index)]->m_selected = true;
        }
    }
    Invalidate();
    if (m_frame) {
        m_frame->UpdateSizeRotateEdits();
    }
    return true;
}

bool CEmbEditViewModel::OnMoveDesigns(int position) {
    if (!m_document) {
        return false;
    }
    CEmbCtrl& layout = *Layout();
    // A copy of the order, not a reference: comparing with it afterwards keeps a drop onto the
    // same place from creating an undo record.
    const std::vector<CEmbNode*> before = layout.m_nodes;
    if (layout.MoveSelectedToOrder(position) && layout.m_nodes != before) {
        m_document->SetListRefresh(LIST_REFRESH_ALL);
        RefreshDesignList();
        Invalidate();
        m_document->GetUndo().Push(UNDO_SEWING_ORDER);
        MarkModified();
    }
    return true;
}

bool CEmbEditViewModel::OnReeditDesign(int index) {
    if (!m_document) {
        return false;
    }
    DeselectAll();
    const std::vector<CEmbNode*>& nodes = Layout()->m_nodes;
    const bool inside = index >= 0 && index < static_cast<int>(nodes.size());
    // An index outside the layout still clears the selection and returns true, as false is
    // reserved for a missing document.
    ReeditShapeDesign(inside ? nodes[static_cast<std::size_t>(index)] : nullptr);
    return true;
}

void CEmbEditViewModel::ReeditShapeDesign(CEmbNode* node) {
    if (node == nullptr || SewingOrderMode()) {
        return;
    }
    // Selected before the record is read, so a design without shape settings ends up selected even
    // though no dialog opens.
    node->m_selected = true;
    Invalidate();
    tagOrdSetting record;
    if (!ReadNodeOrdSetting(node, record)) {
        return;
    }
    const OrdShapeFamily family = ShapeFamilyOf(record.shapeType);
    if (family == OrdShapeFamily::None || m_reeditor == nullptr) {
        return;
    }
    // The dialog works on copies: a design added by its Convert may move the layout's nodes.
    const std::vector<std::uint8_t> stx = node->AsData()->m_stxBytes;
    m_reeditor->RunReeditDialog(family, record, stx);
}
