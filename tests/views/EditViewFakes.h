/*
 * Implements the interfaces the edit view's model talks to with in-memory classes that count or
 * store calls and let a test set the answers through public fields. The document does real work:
 * it owns a layout and an undo list and applies hoop changes to the layout. The others hold state
 * and draw nothing. A test links them to a model, drives the model and then reads the fields.
 */
#pragma once

// Stand-ins for the window, the layout document, the main frame, the Design List and the
// shape dialogs, as the edit view's model sees them.

#include <span>
#include <vector>

#include "Brodaline/setup/HoopTable.h"
#include "embroidery/OrdSetting.h"
#include "Brodaline/views/DesignListControl.h"
#include "Brodaline/views/EditScreenFrame.h"
#include "Brodaline/views/EditViewDocument.h"
#include "Brodaline/views/EmbEditViewModel.h"
#include "Brodaline/views/ShapeReeditor.h"
#include "Brodaline/views/ViewWindow.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/RecordList.h"

class FakeViewWindow : public IViewWindow {
public:
    void Invalidate() override { ++m_invalidated; }
    void InvalidateRect(const ViewRect& rect) override { m_invalidRects.push_back(rect); }
    // A depth, not a flag: each off adds one and each on takes one away, so 0 afterwards means the
    // calls were paired.
    void SetRedraw(bool on) override { m_redrawOff += on ? -1 : 1; }
    void SetScrollSizes(const ViewSize& size) override { m_scrollSizes = size; }
    void ScrollTo(const ViewPoint& position) override { m_scrolledTo.push_back(position); }
    bool IsShown() const override { return m_shown; }
    ViewSize ClientSizeWithoutBars() const override { return m_client; }
    void CaptureMouse() override { ++m_captures; }
    void ReleaseMouse() override { ++m_releases; }
    void SetCursor(ViewCursor cursor) override { m_cursor = cursor; }
    ViewCursor GetCursor() const override { return m_cursor; }

    int m_invalidated = 0;
    std::vector<ViewRect> m_invalidRects;
    int m_redrawOff = 0;
    ViewSize m_scrollSizes;
    std::vector<ViewPoint> m_scrolledTo;
    bool m_shown = true;
    // Returned by ClientSizeWithoutBars, so a test resizes the window by assigning here before it
    // calls FitToWindow.
    ViewSize m_client{800, 800};
    int m_captures = 0;
    int m_releases = 0;
    ViewCursor m_cursor = ViewCursor::Arrow;
};

// A layout document over the real hoop table; its hoop change refuses a hoop the layout does
// not fit, as the program's document does.
class FakeEditDocument : public IEditViewDocument {
public:
    // The layout gets the starting hoop's extents at once, so m_hoopCode and the layout agree
    // before any ChangeHoop.
    explicit FakeEditDocument(int hoopCode = 1) : m_hoopCode(hoopCode) { m_layout.SetHoopExtents(HoopExtentsOf(hoopCode)); }

    CEmbCtrl& GetLayout() override { return m_layout; }
    int GetHoopCode() const override { return m_hoopCode; }
    // Checks for an unknown code, then for a layout that does not fit, then for the hoop already
    // in use. Code, extents and m_hoopChanged are set together after the last check, so a refusal
    // leaves them as they were. As the fit comes before the comparison of codes, asking for the
    // current hoop can also count as too small.
    bool ChangeHoop(int code) override {
        ++m_changeHoopCalls;
        if (!IsValidHoopCode(code)) {
            return false;
        }
        const EmbExtents hoop = HoopExtentsOf(code);
        EmbRect b;
        m_layout.GetBoundingRect(&b, false);
        // Hoop extents are distances from the centre, while the box has signed coordinates with y
        // upwards, hence the minus on left and bottom. Equality passes: a box reaching 250 to the
        // right fits an extent of 250 but not one of 150.
        if (-b.left > hoop.left || b.top > hoop.up || b.right > hoop.right || -b.bottom > hoop.down) {
            ++m_refusedTooSmall;
            return false;
        }
        if (code == m_hoopCode) {
            return false;
        }
        m_hoopCode = code;
        m_layout.SetHoopExtents(hoop);
        m_hoopChanged = true;
        return true;
    }
    bool HasUserBackground() const override { return m_userBackground; }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }
    IEditViewBackground* GetActiveEditView() override { return m_view; }
    // With this fake the model gets no hoop gallery and has to accept the null.
    IHoopGallery* GetHoopGallery() override { return nullptr; }
    CRecordList& GetUndo() override { return m_undo; }
    // A fresh history holds one UNDO_INITIAL record and so counts 1, which is why tests expect 2
    // after the first recorded edit.
    void ResetUndoHistory() override {
        m_undo.RemoveAll();
        m_undo.Push(UNDO_INITIAL);
    }
    bool IsHoopChanged() const override { return m_hoopChanged; }
    void SetHoopChanged(bool changed) override { m_hoopChanged = changed; }
    int GetListRefresh() const override { return m_listRefresh; }
    void SetListRefresh(int request) override { m_listRefresh = request; }

    int LastOperation() const { return m_undo.m_records.empty() ? -1 : m_undo.m_records.back()->m_operation; }

    CEmbCtrl m_layout;
    // Takes the document's address while the document is still being built: m_layout, declared
    // above, already exists, the fields below do not yet.
    CRecordList m_undo{this, 101};
    int m_hoopCode;
    bool m_hoopChanged = false;
    bool m_userBackground = false;
    bool m_modified = false;
    int m_listRefresh = 0;
    int m_changeHoopCalls = 0;
    int m_refusedTooSmall = 0;
    // Not owned. It is null until a test sets it, as the edit view fixture does before attaching
    // the document.
    IEditViewBackground* m_view = nullptr;
};

class FakeEditFrame : public IEditScreenFrame {
public:
    bool IsSewingOrderMode() const override { return m_sewingOrder; }
    void SetSewingOrderMode(bool on) override { m_sewingOrder = on; }
    bool IsFitToWindow() const override { return m_fit; }
    void SetFitToWindow(bool on) override { m_fit = on; }
    bool IsDesignListVisible() const override { return m_listVisible; }
    void SetDesignListVisible(bool visible) override { m_listVisible = visible; }
    int GetScreenMode() const override { return m_screenMode; }
    bool IsMinimized() const override { return m_minimized; }
    void UpdateSizeRotateEdits() override { ++m_sizeRotateUpdates; }
    void ClearSizeRotateEdits() override { ++m_sizeRotateClears; }
    void UpdateStatusBar() override { ++m_statusUpdates; }
    void BuildStatusBar() override { ++m_statusBuilds; }
    void RecalcRibbonLayout() override { ++m_ribbonLayouts; }
    void UpdateHoopPane() override { ++m_hoopPaneUpdates; }
    // Records the request but leaves m_listVisible alone, so hiding the pane does not look as if
    // the user had closed it.
    void ShowDesignListPane(bool show, bool track) override { m_paneCalls.push_back({show, track}); }
    void HideMonogramPane() override { ++m_monogramHides; }
    void OnDeleteDesigns() override { ++m_deletes; }

    struct PaneCall {
        bool show;
        bool track;
        bool operator==(const PaneCall&) const = default;
    };
    bool m_sewingOrder = false;
    bool m_fit = false;
    bool m_listVisible = false;
    int m_screenMode = 1;
    bool m_minimized = false;
    int m_sizeRotateUpdates = 0;
    int m_sizeRotateClears = 0;
    int m_statusUpdates = 0;
    int m_statusBuilds = 0;
    int m_ribbonLayouts = 0;
    int m_hoopPaneUpdates = 0;
    std::vector<PaneCall> m_paneCalls;
    int m_monogramHides = 0;
    int m_deletes = 0;
};

class FakeDesignList : public IDesignListControl {
public:
    // Keeps the order given, so m_rows can be compared with the layout's m_nodes. The pointers are
    // not owned.
    void FillDesignList(const std::vector<CEmbNode*>& nodes) override {
        ++m_fills;
        m_rows = nodes;
    }
    void RefreshRows() override { ++m_rowRefreshes; }

    int m_fills = 0;
    int m_rowRefreshes = 0;
    std::vector<CEmbNode*> m_rows;
};

class FakeReeditor : public IShapeReeditor {
public:
    // The bytes are copied because a span does not keep them alive after the call. m_shapeType and
    // m_stx describe the last call, while m_kinds grows with each one, so its size tells how often
    // a dialog was asked for.
    void RunReeditDialog(OrdShapeFamily family, const tagOrdSetting& record, std::span<const std::uint8_t> stx) override {
        m_kinds.push_back(family);
        m_shapeType = record.shapeType;
        m_stx.assign(stx.begin(), stx.end());
    }
    std::vector<OrdShapeFamily> m_kinds;
    int m_shapeType = -1;
    std::vector<std::uint8_t> m_stx;
};
