#include "Brodaline/views/wx/DesignListCtrl.h"

#include <cstdlib>
#include <utility>

#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "Brodaline/views/EditScreenFrame.h"
#include "Brodaline/views/EmbListThumbnail.h"
#include "embroidery/EmbNode.h"
#include "Brodaline/views/wx/EmbEditView.h"
#include "Brodaline/views/wx/OpeningClick.h"
#include "Brodaline/views/wx/RasterBitmap.h"
#include "embroidery/EmbNode.h"

namespace {

// How far the pointer goes with the button down on a row before the rows are dragged.
constexpr int kDragStart = 4;

// The dragged row's picture, following the pointer over everything.
class DragPicture : public wxPopupWindow {
public:
    DragPicture(wxWindow* parent, const wxBitmap& picture) : wxPopupWindow(parent, wxBORDER_SIMPLE), m_picture(picture) {
        SetClientSize(CDesignListCtrl::kDragPictureSize, CDesignListCtrl::kDragPictureSize);
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            if (m_picture.IsOk()) {
                dc.DrawBitmap(m_picture, 0, 0);
            }
        });
    }

private:
    wxBitmap m_picture;
};

} // namespace

CDesignListCtrl::CDesignListCtrl(wxWindow* parent, IEditScreenFrame* frame, wxWindowID id)
    : CEmbListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxLB_MULTIPLE), m_frame(frame),
      m_scrollTimer(this) {
    // White on black; a selected row in the system's highlight with its text colour.
    SetBackgroundColour(*wxBLACK);
    m_textColour = *wxWHITE;
    Bind(wxEVT_LEFT_DOWN, &CDesignListCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CDesignListCtrl::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CDesignListCtrl::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &CDesignListCtrl::OnRightDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CDesignListCtrl::OnWheel, this);
    Bind(wxEVT_LISTBOX_DCLICK, &CDesignListCtrl::OnDoubleClick, this);
    Bind(wxEVT_LISTBOX, &CDesignListCtrl::OnSelectionChanged, this);
    // A press whose release never comes here (a dialog opened by a double click takes it) ends
    // when the list loses the focus.
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        m_pressed = false;
    });
    Bind(wxEVT_KEY_DOWN, &CDesignListCtrl::OnKeyDown, this);
    Bind(wxEVT_TIMER, &CDesignListCtrl::OnScrollTimer, this, m_scrollTimer.GetId());
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDesignListCtrl::OnCaptureLost, this);
}

CDesignListCtrl::~CDesignListCtrl() {
    if (m_dragging) {
        EndDrag();
    }
}

IDesignListTarget* CDesignListCtrl::Target() const {
    auto* view = dynamic_cast<CEmbEditView*>(GetViewWindow());
    return view ? &view->Model() : nullptr;
}

void CDesignListCtrl::FormatItemText(tagEmbListItem* item) {
    if (item) {
        CDesignListModel::FormatItemText(item->m_number, item->m_node, item->m_text);
    }
}

void CDesignListCtrl::FillDesignList(const std::vector<CEmbNode*>& nodes) {
    DeleteAllItems();
    if (!nodes.empty()) {
        Freeze();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const int row = AddDesignItem(nodes[i], static_cast<int>(i));
            if (row >= 0 && nodes[i]->m_selected) {
                Select(static_cast<size_t>(row));
            }
        }
        SortItemsByNumber();
        Thaw();
        Refresh();
    }
    TellRowsChanged();
}

void CDesignListCtrl::TellRowsChanged() {
    if (m_rowsChanged) {
        m_rowsChanged();
    }
}

void CDesignListCtrl::RefreshRows() {
    for (int row = 0; row < GetItemCount(); ++row) {
        tagEmbListItem* item = GetItem(row);
        FormatItemText(item);
        Select(static_cast<size_t>(row), item->m_node && item->m_node->m_selected);
    }
    Refresh();
    TellRowsChanged();
}

tagListHit CDesignListCtrl::HitAt(const wxPoint& point) const {
    tagListHit hit;
    hit.row = HitTestRow(point);
    const wxSize client = GetClientSize();
    hit.belowRows = hit.row < 0 && point.x >= 0 && point.x < client.x && point.y >= 0 && point.y < client.y;
    return hit;
}

// The second press of a double click that chose a design on the select screen is not the list's
// (the list took the select screen's place under the pointer).
void CDesignListCtrl::OnLeftDown(wxMouseEvent& event) {
    if (COpeningClick::TakeSecondPress(event, *this)) {
        return;
    }
    SetFocus();
    m_pressPoint = event.GetPosition();
    // The click's row is the one under the press: the list then scrolls a row it shows only in
    // part into view, and the release point may lie on another row or below the rows.
    m_pressHit = HitAt(m_pressPoint);
    m_pressRow = m_pressHit.row;
    m_pressed = true;
    m_pressOnSelection = m_pressRow >= 0 && IsSelected(static_cast<size_t>(m_pressRow)) && !event.ControlDown() &&
                         !event.ShiftDown();
    if (m_pressOnSelection) {
        return;  // the selection stays for a drag
    }
    if (m_pressRow < 0) {
        DeselectAll();
        return;
    }
    event.Skip();
}

void CDesignListCtrl::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const wxPoint at = event.GetPosition();
    if (m_dragging) {
        MoveDragPicture(at);
        return;
    }
    if (event.LeftIsDown() && m_pressRow >= 0 && IsSelected(static_cast<size_t>(m_pressRow)) &&
        std::abs(at.x - m_pressPoint.x) + std::abs(at.y - m_pressPoint.y) > kDragStart) {
        BeginDrag(m_pressRow, at);
    }
}

void CDesignListCtrl::OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    const bool pressed = std::exchange(m_pressed, false);
    if (m_dragging) {
        Drop(event.GetPosition());
        m_pressRow = -1;
        return;
    }
    if (!pressed) {
        return;  // the press was not on the list: no click
    }
    if (m_pressOnSelection && m_pressRow >= 0) {
        DeselectAll();
        Select(static_cast<size_t>(m_pressRow));
        SetCurrentRow(m_pressRow);
    }
    m_pressOnSelection = false;
    m_pressRow = -1;
    m_model.SetView(Target());
    m_model.Click(m_pressHit, GetSelectedRows());
}

// The list changed its selection by a key (Home, End, Page Up and Down, Space, with Shift or
// Ctrl): the view follows, so that the two always agree. A press of the mouse changes it too,
// and its click tells the view on the release.
void CDesignListCtrl::OnSelectionChanged(wxCommandEvent& event) {
    event.Skip();
    if (!m_pressed) {
        m_model.SetView(Target());
        m_model.SelectionChanged(GetSelectedRows());
    }
}

void CDesignListCtrl::OnDoubleClick(wxCommandEvent& event) {
    const std::vector<int> rows = GetSelectedRows();
    m_model.SetView(Target());
    if (!rows.empty()) {
        m_model.DoubleClick({event.GetSelection(), false}, rows.front());
    }
}

void CDesignListCtrl::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
        // The arrows belong to the edit view, which nudges the selection with them.
        if (wxWindow* view = GetViewWindow()) {
            view->SetFocus();
        } else if (wxWindow* top = wxGetTopLevelParent(this)) {
            top->SetFocus();
        }
        return;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        if (!GetSelectedRows().empty() && m_frame) {
            m_frame->OnDeleteDesigns();
        }
        return;
    default:
        event.Skip();
    }
}

void CDesignListCtrl::BeginDrag(int row, const wxPoint& at) {
    SetFocus();
    m_model.SetView(Target());
    m_model.Click({row, false}, GetSelectedRows());
    wxBitmap picture;
    if (const tagEmbListItem* item = GetItem(row); item && item->m_thumbnail) {
        picture = RasterToBitmap(*item->m_thumbnail, kDragPictureSize, kDragPictureSize);
    }
    m_dragPicture = new DragPicture(this, picture);
    m_dragging = true;
    MoveDragPicture(at);
    m_dragPicture->Show();
    if (!HasCapture()) {
        CaptureMouse();
    }
    m_scrollTimer.Start(CDesignListModel::kDragScrollMs);
}

void CDesignListCtrl::MoveDragPicture(const wxPoint& at) {
    if (m_dragPicture) {
        // The hot spot in the middle of the picture: the picture is centred under the pointer
        // (the list holds the mouse capture, so the picture never takes the pointer's events).
        m_dragPicture->Move(ClientToScreen(at) - wxPoint(kDragPictureSize / 2, kDragPictureSize / 2));
    }
}

void CDesignListCtrl::EndDrag() {
    m_scrollTimer.Stop();
    m_dragging = false;
    if (m_dragPicture) {
        m_dragPicture->Destroy();
        m_dragPicture = nullptr;
    }
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void CDesignListCtrl::Drop(const wxPoint& at) {
    EndDrag();
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty()) {
        return;
    }
    const int half = MeasureItem() / 2;
    m_model.SetView(Target());
    const int target = m_model.Drop(rows.front(), GetItemCount(), HitAt(at), HitAt(at + wxPoint(0, half)),
                                    HitAt(at - wxPoint(0, half)));
    if (target >= 0) {
        ShowRow(std::min(target, GetItemCount() - 1));
    }
}

void CDesignListCtrl::ShowRow(int row) {
    if (row < 0 || row >= GetItemCount()) {
        return;
    }
    if (row < static_cast<int>(GetVisibleRowsBegin())) {
        ScrollToRow(static_cast<size_t>(row));
    } else if (row >= static_cast<int>(GetVisibleRowsEnd()) - 1) {
        ScrollRows(row - static_cast<int>(GetVisibleRowsEnd()) + 2);
    }
}

void CDesignListCtrl::OnScrollTimer(wxTimerEvent&) {
    if (!m_dragging) {
        return;
    }
    const wxPoint at = ScreenToClient(wxGetMousePosition());
    const int target = CDesignListModel::AutoScrollTarget(HitTestRow(at), GetItemCount(), at.y, GetClientSize().y,
                                                          MeasureItem());
    if (target >= 0) {
        ShowRow(target);
        Update();
    }
}

void CDesignListCtrl::OnWheel(wxMouseEvent& event) {
    if (!m_dragging || event.GetWheelDelta() == 0) {
        event.Skip();
        return;
    }
    ScrollRows(-event.GetWheelRotation() / event.GetWheelDelta());
    MoveDragPicture(event.GetPosition());
}

void CDesignListCtrl::OnRightDown(wxMouseEvent& event) {
    if (m_dragging) {
        EndDrag();  // cancelled: nothing moves
        m_pressRow = -1;
        return;
    }
    event.Skip();
}

void CDesignListCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        EndDrag();
    }
}
