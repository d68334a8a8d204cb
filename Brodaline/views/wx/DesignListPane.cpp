/*
 * Keeps the design list one pixel inside the pane and paints a frame in that margin. A change of
 * rows runs from the list's handler to KeepRowsWidth, which passes a new minimum width to the edit
 * screen's frame only when it differs from the last one given. Showing or hiding the pane is
 * reported to the same frame while tracking is on.
 */
#include "Brodaline/views/wx/DesignListPane.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "Brodaline/views/EditScreenFrame.h"
#include "Brodaline/views/wx/DesignListCtrl.h"

CDesignListPane::CDesignListPane(wxWindow* parent, IEditScreenFrame* frame, wxWindowID id)
    : wxPanel(parent, id), m_frame(frame), m_list(new CDesignListCtrl(this, frame)) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        AdjustLayout();
    });
    Bind(wxEVT_PAINT, &CDesignListPane::OnPaint, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_list->SetFocus(); });
    Bind(wxEVT_SHOW, &CDesignListPane::OnShow, this);
    m_list->SetRowsChangedHandler([this] { KeepRowsWidth(); });
    AdjustLayout();
    KeepRowsWidth();
}

CDesignListPane::CDesignListPane(wxWindow* parent, std::unique_ptr<IEditScreenFrame> frame, wxWindowID id)
    : CDesignListPane(parent, frame.get(), id) {
    // The delegated constructor has already used the raw pointer, while the parameter still owned
    // the object. Moving the ownership doesn't change the address, so m_frame stays valid.
    m_ownedFrame = std::move(frame);
}

void CDesignListPane::AdjustLayout() {
    m_list->SetSize(GetClientRect().Deflate(1));
}

int CDesignListPane::RowsPaneWidth() const {
    // The 2 is one frame pixel on each side: rows of 200 and a scroll bar of 17 give 219.
    return m_list->RowsWidth() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_list) + 2;
}

void CDesignListPane::KeepRowsWidth() {
    const int width = RowsPaneWidth();
    if (width != m_keptWidth && m_frame) {
        m_keptWidth = width;
        m_frame->SetDesignListMinWidth(width);
    }
}

void CDesignListPane::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Inflating by one undoes the Deflate(1) of AdjustLayout, so the outline falls on the margin
    // the list leaves free.
    dc.DrawRectangle(m_list->GetRect().Inflate(1));
}

void CDesignListPane::OnShow(wxShowEvent& event) {
    event.Skip();
    if (m_trackVisibility && m_frame) {
        m_frame->SetDesignListVisible(event.IsShown());
    }
    if (!event.IsShown()) {
        // A hidden pane must not keep the keyboard focus, whether it is on the pane itself or on a
        // window inside it.
        const wxWindow* focus = FindFocus();
        if (focus && (focus == this || IsDescendant(const_cast<wxWindow*>(focus)))) {
            if (wxWindow* top = wxGetTopLevelParent(this)) {
                top->SetFocus();
            }
        }
    }
}
