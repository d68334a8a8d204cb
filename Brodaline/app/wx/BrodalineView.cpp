/*
 * Registers the window with the document for exactly its own lifetime and pops up the stock edit
 * commands at the pointer.
 */
#include "Brodaline/app/wx/BrodalineView.h"

#include <wx/menu.h>

#include "Brodaline/app/BrodalineDoc.h"

CBrodalineView::CBrodalineView(wxWindow* parent, CBrodalineDoc& doc)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_doc(doc) {
    m_doc.AddView(this);
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) { ShowEditMenu(e.GetPosition()); });
    // This event reports screen coordinates, unlike the mouse event above, so they are converted
    // for PopupMenu.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& e) { ShowEditMenu(ScreenToClient(e.GetPosition())); });
}

CBrodalineView::~CBrodalineView() {
    m_doc.RemoveView(this);
}

void CBrodalineView::ShowEditMenu(const wxPoint& at) {
    wxMenu menu;
    menu.Append(wxID_CUT);
    menu.Append(wxID_COPY);
    menu.Append(wxID_PASTE);
    PopupMenu(&menu, at);
}
