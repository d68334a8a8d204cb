#pragma once

#include <memory>

#include <wx/panel.h>

#include "Brodaline/views/EditScreenFrame.h"

class CDesignListCtrl;

// The dockable pane of the Design List: the list inside a one-pixel frame. While visibility is
// tracked, every show or hide of the pane becomes the user's choice in the main frame.
class CDesignListPane : public wxPanel {
public:
    static constexpr int kPaneId = 187;

    CDesignListPane(wxWindow* parent, IEditScreenFrame* frame, wxWindowID id = kPaneId);
    // The same with the frame's link owned by the pane.
    CDesignListPane(wxWindow* parent, std::unique_ptr<IEditScreenFrame> frame, wxWindowID id = kPaneId);

    CDesignListCtrl* GetList() const { return m_list; }
    void AdjustLayout();
    // The width the pane needs to show its rows uncut: theirs, the list's scroll bar and the
    // frame around the list. The frame keeps the pane at least that wide.
    int RowsPaneWidth() const;

    // The frame switches it off while it shows or hides the pane with the edit screen.
    bool m_trackVisibility = true;

private:
    void OnPaint(wxPaintEvent& event);
    void OnShow(wxShowEvent& event);
    void KeepRowsWidth();

    std::unique_ptr<IEditScreenFrame> m_ownedFrame;
    IEditScreenFrame* m_frame;
    CDesignListCtrl* m_list;
    int m_keptWidth = 0;  // the width last given to the frame
};
