/*
 * Keeps the screen in step with the PC list's model: each operation runs in the model first, then
 * the rows and the places box are shown again from it, even when the model reports no change.
 */
#include "DLL/Sendora/wx/PcListCtrl.h"


CPcListCtrl::CPcListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CFolderListCtrl(parent, id, pos, size), m_pc(Model(), *this) {
}

void CPcListCtrl::Setup(wxBitmapComboBox* places, int kind) {
    SetupLists(kind, places);
    // ShowAll reads the model, so the model has to be set up before it.
    m_pc.Setup(kind);
    ShowAll();
}

void CPcListCtrl::ShowAll() {
    Freeze();
    ShowNewRows();
    Thaw();
    ShowPlaces(m_pc.Places());
}

bool CPcListCtrl::OpenItem() {
    const bool opened = m_pc.OpenItem(static_cast<int>(Selected()));
    ShowAll();
    return opened;
}

bool CPcListCtrl::GoUp() {
    const bool changed = m_pc.GoUp();
    ShowAll();
    return changed;
}

bool CPcListCtrl::OnPlaceChanged(int row) {
    const bool changed = m_pc.OnPlaceChanged(row);
    ShowAll();
    return changed;
}

void CPcListCtrl::UpdatePlaces() {
    m_pc.UpdatePlaces();
    ShowPlaces(m_pc.Places());
}

// No name can be edited in the computer place; elsewhere the base list decides.
bool CPcListCtrl::CanEditLabel(long index) const {
    return m_pc.Place() != PC_PLACE_COMPUTER && CFolderListCtrl::CanEditLabel(index);
}

EditEnd CPcListCtrl::FinishLabelEdit(long index, const std::u16string& typed, bool cancelled) {
    return m_pc.EndLabelEdit(static_cast<int>(index), typed, cancelled);
}
