#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/timer.h>

#include "Brodaline/views/DesignListControl.h"
#include "Brodaline/views/DesignListModel.h"
#include "Brodaline/views/wx/EmbListCtrl.h"

class CEmbNode;
class IDesignListTarget;
class IEditScreenFrame;
class wxPopupWindow;

// The Design List: a row per placed design in sewing order, its selection following the edit
// view and driving it. A click selects the clicked rows' designs in the view, a double click
// reopens a converted design, Delete deletes the selection through the frame's Delete command,
// and dragging rows (with auto-scroll near the edges) changes the sewing order. It reaches the
// edit view only through the view link of the list (a CEmbEditView) and the view's requests.
class CDesignListCtrl : public CEmbListCtrl, public IDesignListControl {
public:
    static constexpr int kControlId = 185;
    // The drag picture's size, its hot spot in the middle.
    static constexpr int kDragPictureSize = 96;

    CDesignListCtrl(wxWindow* parent, IEditScreenFrame* frame, wxWindowID id = kControlId);
    ~CDesignListCtrl() override;

    void FormatItemText(tagEmbListItem* item) override;
    void FillDesignList(const std::vector<CEmbNode*>& nodes) override;
    void RefreshRows() override;

    bool IsDragging() const { return m_dragging; }
    // Called after the rows or their texts were rebuilt (the pane keeps their width).
    void SetRowsChangedHandler(std::function<void()> handler) { m_rowsChanged = std::move(handler); }

private:
    // The linked edit view's model; null when no edit view is linked.
    IDesignListTarget* Target() const;
    tagListHit HitAt(const wxPoint& point) const;
    void TellRowsChanged();
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnDoubleClick(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnScrollTimer(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void BeginDrag(int row, const wxPoint& at);
    void MoveDragPicture(const wxPoint& at);
    // Ends a drag without a move: the timer, the picture and the mouse are let go.
    void EndDrag();
    void Drop(const wxPoint& at);
    void ShowRow(int row);

    CDesignListModel m_model;
    IEditScreenFrame* m_frame;
    std::function<void()> m_rowsChanged;
    wxTimer m_scrollTimer;
    wxPopupWindow* m_dragPicture = nullptr;
    bool m_dragging = false;
    int m_pressRow = -1;
    wxPoint m_pressPoint;
    tagListHit m_pressHit;
    bool m_pressed = false;  // the left button went down on the list
    // A press on a selected row: released without a drag it selects that row alone.
    bool m_pressOnSelection = false;
};
