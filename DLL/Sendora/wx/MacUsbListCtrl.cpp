/*
 * Puts the navigation of m_mac on screen, either as plain list rows or as the group view m_groups
 * laid over them. An action goes to m_mac first, then ShowAll() shows the rows and the places box
 * again, whether or not the action succeeded. Prepare() comes before m_mac's setup so that the
 * pictures are there when rows need them. Questions about points and rectangles go to whichever
 * view is showing.
 */
#include "DLL/Sendora/wx/MacUsbListCtrl.h"

#include <wx/bmpcbox.h>
#include <wx/imaglist.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/wx/PlacesGroupView.h"
#include "DLL/Sendora/wx/SendoraPictures.h"

namespace {

// The fixed picture pairs of the listed file types, from index 16 on: ovm, ovm+, ovz, stx, ord+.
constexpr int kFixedTypes[] = {PICTURE_OVM, PICTURE_OVMPLUS, PICTURE_OVZ, PICTURE_STX, PICTURE_ORDPLUS};

} // namespace

// m_rows has to be found before the group view is created: in a list without children, that view
// would itself become the first child.
CMacUsbListCtrl::CMacUsbListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CFolderListCtrl(parent, id, pos, size), m_mac(Model(), *this),
      m_rows(GetChildren().empty() ? static_cast<wxWindow*>(this) : GetChildren().front()),
      m_groups(new CPlacesGroupView(this)) {
    // The groups lie over the list's window of rows (its first), below the report's header.
    m_rows->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skip() lets the window's own size handling run as well.
        event.Skip();
        if (m_groups->IsShown()) {
            m_groups->SetSize(RowsArea());
        }
    });
}

wxRect CMacUsbListCtrl::RowsArea() const {
    return m_rows == this ? wxRect(GetClientSize()) : m_rows->GetRect();
}

void CMacUsbListCtrl::RowsShown() {
    m_groups->ShowGroups(m_mac.Groups(), RowsArea());
}

long CMacUsbListCtrl::RowAt(const wxWindow* window, const wxPoint& at) const {
    if (m_groups->IsShown()) {
        // While the groups cover the rows, a point in another window hits nothing.
        return window == m_groups ? m_groups->HitRow(at) : -1;
    }
    return CFolderListCtrl::RowAt(window, at);
}

wxRect CMacUsbListCtrl::ShownRowRect(long row) const {
    if (!m_groups->IsShown()) {
        return CFolderListCtrl::ShownRowRect(row);
    }
    wxRect rect = m_groups->RowRect(row);
    if (!rect.IsEmpty()) {
        // From the group view's coordinates to the list's: a rectangle at (10, 20) in a view at
        // (0, 25) becomes (10, 45).
        rect.Offset(m_groups->GetPosition());
    }
    return rect;
}

void CMacUsbListCtrl::CreateFixedPictures(bool checkable) {
    // A second run would append the pairs again, so the first call's checkable stays in force.
    if (m_fixedPictures) {
        return;
    }
    m_fixedPictures = true;
    for (const int type : kFixedTypes) {
        const wxBitmap small = StripPicture(type, 16);
        if (checkable) {
            AddPicturePair(CheckBoxBitmap(false), CheckBoxBitmap(true), FramedTypePicture(type, 0),
                           FramedTypePicture(type, 1));
        } else {
            // The same picture twice, so index + 1 is valid but looks no different.
            AddPicturePair(small, small, FramedTypePicture(type, -1), FramedTypePicture(type, -1));
        }
    }
    // Five pairs after a strip of 16 move the limit to 26, where the files' pairs begin.
    KeepFixedPictures();
}

void CMacUsbListCtrl::Setup(CorvlinkDevice device, wxBitmapComboBox* places, int kind, bool machineEnabled,
                            bool checkable, int mode, bool deepFolders) {
    Prepare(places, kind, checkable);
    m_mac.Setup(device, kind, machineEnabled, checkable, mode, deepFolders);
    ShowAll();
}

void CMacUsbListCtrl::Prepare(wxBitmapComboBox* places, int kind, bool checkable) {
    SetupLists(kind, places);
    CreateFixedPictures(checkable);
}

void CMacUsbListCtrl::ShowAll() {
    Freeze();
    ShowNewRows();
    Thaw();
    ShowPlaces(m_mac.Places());
}

bool CMacUsbListCtrl::OpenItem() {
    const bool opened = m_mac.OpenItem(static_cast<int>(Selected()));
    ShowAll();
    return opened;
}

void CMacUsbListCtrl::GoUp() {
    m_mac.GoUp();
    ShowAll();
}

bool CMacUsbListCtrl::OnPlaceChanged(int row) {
    const bool changed = m_mac.OnPlaceChanged(row);
    ShowAll();
    return changed;
}

void CMacUsbListCtrl::FillPlaces() {
    m_mac.FillPlaces();
    ShowAll();
}

void CMacUsbListCtrl::UpdatePlaces() {
    // Shows only the box, not the rows, so this does not count as a navigation or clear the
    // selection.
    m_mac.UpdatePlaces();
    ShowPlaces(m_mac.Places());
}

EditEnd CMacUsbListCtrl::FinishLabelEdit(long index, const std::u16string& typed, bool cancelled) {
    // A cancelled edit is passed on too, unlike in the base class, so m_mac learns of it.
    return m_mac.EndLabelEdit(static_cast<int>(index), typed, cancelled);
}
