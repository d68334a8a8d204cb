#pragma once

#include <wx/window.h>

#include "Brodaline/app/DocumentView.h"

// The placeholder view (entry 0 of the view table): shown only until the edit screen replaces it
// at start-up. It draws nothing of its own and offers the Edit context menu (Cut, Copy, Paste).
class CBrodalineView : public wxWindow, public IDocumentView {
public:
    CBrodalineView(wxWindow* parent, CBrodalineDoc& doc);
    ~CBrodalineView() override;

    void OnInitialUpdate(CBrodalineDoc&) override {}
    void OnUpdate(CBrodalineDoc&, IDocumentView*, int) override {}

private:
    void ShowEditMenu(const wxPoint& at);
    CBrodalineDoc& m_doc;
};
