/*
 * Swaps a places box made by a template for this class, and chooses the key filter by whether the
 * box has a text entry.
 */
#include "DLL/Sendora/wx/PlacesComboBox.h"

CPlacesComboBox::CPlacesComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxBitmapComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, style) {}

CPlacesComboBox* CPlacesComboBox::Replace(wxBitmapComboBox* made) {
    auto* box = new CPlacesComboBox(made->GetParent(), made->GetId(), made->GetPosition(), made->GetSize(),
                                    made->GetWindowStyle() | wxCB_READONLY);
    box->SetName(made->GetName());
    // The old box marks the place in the tab order, so it is destroyed only after this.
    box->MoveAfterInTabOrder(made);
    made->Destroy();
    return box;
}

int CPlacesComboBox::GTKIMFilterKeypress(GdkEventKey* event) const {
    return GetEntry() ? wxBitmapComboBox::GTKIMFilterKeypress(event) : wxWindow::GTKIMFilterKeypress(event);
}
