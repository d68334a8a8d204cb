#pragma once

#include <span>

#include "Brodaline/views/DesignListTarget.h"
#include "Brodaline/views/EmbViewModel.h"
#include "Brodaline/views/ViewWindow.h"
#include "embroidery/EditViewBackground.h"

class CEmbCtrl;
class CEmbNode;
class IDesignListControl;
class IEditScreenFrame;
class IEditViewDocument;
class IShapeReeditor;

// Modifier keys held during a mouse event.
constexpr unsigned EDIT_KEY_CONTROL = 1;
constexpr unsigned EDIT_KEY_SHIFT = 2;

// The keys the edit view acts on.
enum class EditKey { Left, Up, Right, Down, Delete, Other };

// The mouse gesture under way.
enum EditGesture {
    GESTURE_IDLE = 0,
    GESTURE_MOVE = 1,
    GESTURE_ROTATE = 2,
    GESTURE_RESIZE = 3,
    GESTURE_BAND = 4,
};

// What a turn of the mouse wheel did: nothing, a zoom, or the window is to scroll.
enum class WheelAction { Ignored, Zoomed, Scroll };

enum class GesturePhase { Begin, Step, End };

constexpr COLORREF EDIT_HOOP_AREA_WHITE = 0xFFFFFF;
constexpr COLORREF EDIT_HOOP_AREA_GREY = 0xB4B4B4;

// The scales a corner drag can reach, in percent.
constexpr int EDIT_RESIZE_MIN = 80;
constexpr int EDIT_RESIZE_MAX = 120;

// The application's view settings the edit view starts with.
struct tagEditViewSettings {
    int gridInterval = 100;
    int gridMode = GRID_MODE_SOLID;
    bool centerLines = true;
    int hoopCode = -1;  // the machine's default hoop
};

// The four extents of a hoop code, each negative one taken as 0; all 0 for an unknown code.
EmbExtents HoopExtentsOf(int hoopCode);

// The edit screen's view without its window: the hoop of the layout document with every
// placed design, the selection frames and the rubber band; the document updates, the hoop
// change and fit to window; and the turning of mouse, key and touch input and of the Design
// List's requests into edits of the layout, each ending with its undo record.
class CEmbEditViewModel : public CEmbViewModel, public IEditViewBackground, public IDesignListTarget {
public:
    explicit CEmbEditViewModel(const tagEditViewSettings& settings,
                               const CLoMetricMapping& mapping = CLoMetricMapping());

    void Attach(IEditViewDocument* document, IEditScreenFrame* frame);
    IEditViewDocument* GetDocument() const { return m_document; }
    // The Design List this view reports to, or null.
    void LinkDesignList(IDesignListControl* list) { m_list = list; }
    IDesignListControl* GetLinkedDesignList() const { return m_list; }
    // Until the shape dialogs are given, reopening a converted design only selects it.
    void SetShapeReeditor(IShapeReeditor* reeditor) { m_reeditor = reeditor; }

    // The first update with a document: the document's hoop, a fresh undo history.
    void OnInitialUpdate();
    // After every change of the document: the hoop, the hoop-area colour, the fit, a repaint
    // and the Design List.
    void OnUpdate();
    // Brings the linked Design List in step with the document's request, then clears it.
    void RefreshDesignList();
    // Asks the document for another hoop; the view shows the document's hoop afterwards, so a
    // refused change leaves everything as it was.
    void ChangeHoop(int hoopCode);
    // The zoom at which the hoop fills the window (only while the window is shown).
    void FitToWindow(int hoopCode);
    void OnSize(const ViewSize& client);
    void OnShowWindow(bool shown);

    void OnLeftDown(const ViewPoint& point, unsigned keys);
    void OnMouseMove(const ViewPoint& point, unsigned keys);
    void OnLeftUp(const ViewPoint& point);
    void OnRightDown(const ViewPoint& point);
    void OnRightUp(const ViewPoint& point);
    void OnLeftDoubleClick(const ViewPoint& point);
    // The window lost the mouse during a gesture: the gesture ends as if released.
    void OnCaptureLost();
    // The cursor over a client point while no gesture runs; false during a gesture.
    bool CursorAt(const ViewPoint& point, ViewCursor& cursor);
    WheelAction OnMouseWheel(int delta, unsigned keys);
    void OnKeyDown(EditKey key);
    void OnKeyUp(EditKey key);
    // A two-finger rotation; angle in radians, counter-clockwise positive, counted from the
    // start of the gesture. False when the view does not take it.
    bool OnGestureRotate(GesturePhase phase, const ViewPoint& center, double angle);

    bool OnSelectDesigns(std::span<const int> indices) override;
    bool OnMoveDesigns(int position) override;
    bool OnReeditDesign(int index) override;
    void ReeditShapeDesign(CEmbNode* node);

    std::uint32_t GetHoopAreaColor() const override { return m_hoopAreaColor; }
    void SetHoopAreaColor(std::uint32_t color) override { m_hoopAreaColor = color; }
    bool IsBackgroundRebuildPending() const override { return m_rebuildRequested; }
    void MarkBackgroundForRebuild() override { m_rebuildRequested = true; }
    // The edit view shows no picture under the designs.
    bool HasBackgroundPicture() const override { return false; }
    void ReleaseBackgroundPicture() override {}
    void RedrawBackground() override;
    void SetGridMode(int mode) override;
    const CRasterCanvas& Paint() override;

    ViewPoint m_lastPoint;
    ViewRect m_band;
    bool m_moved = false;
    int m_state = GESTURE_IDLE;
    ViewPoint m_anchor;
    int m_baseValue = 0;
    bool m_rebuildRequested = false;
    // The last scale a corner drag computed; starts at the design's scale at each press.
    int m_lastScale = 100;
    bool m_noEntryShown = false;
    ViewCursor m_cursorBeforeNoEntry = ViewCursor::Arrow;
    // An arrow key moved the selection since the last key release.
    bool m_nudged = false;
    bool m_touchHasDesign = false;
    double m_touchStartAngle = 0;
    double m_touchAngle = 0;
    bool m_touchRotated = false;

private:
    CEmbCtrl* Layout() const;
    bool CanEdit() const;
    bool SewingOrderMode() const;
    bool AnySelected() const;
    void DeselectAll();
    void RefreshList();
    void MarkModified();
    ViewPoint CurrentCenter() const;
    void BeginGesture(const ViewPoint& point);
    void FitZoom(int hoopCode);
    bool RotateStep(const ViewPoint& point);
    bool ResizeStep(const ViewPoint& point);
    void AfterTransformStep(bool changed);
    void EndBand();
    void EndLeftGesture();
    void EndRightGesture();
    void FinishTouch();

    IEditViewDocument* m_document = nullptr;
    IEditScreenFrame* m_frame = nullptr;
    IDesignListControl* m_list = nullptr;
    IShapeReeditor* m_reeditor = nullptr;
    bool m_fitting = false;
};
