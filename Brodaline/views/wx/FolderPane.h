#pragma once

#include <wx/aui/framemanager.h>
#include <wx/panel.h>
#include <wx/toolbar.h>

#include "Brodaline/views/wx/EmbFolderTreeCtrl.h"

// The Folders pane of the design-select screen: the pane's toolbar (it holds no buttons) and
// below it the folder tree framed by a thin line. The main frame docks it with PaneInfo()
// (hidden: the select view shows it while it is shown).
class CFolderPane : public wxPanel {
public:
    static constexpr int kTreeId = 1140;
    static constexpr int kPaneId = 186;

    CFolderPane(wxWindow* parent, IPlacesProvider& places);

    CEmbFolderTreeCtrl& Tree() { return *m_tree; }

    // The pane's docking: "Folders" on the left, 200 by 200, resizable and closable only,
    // hidden at first.
    static wxAuiPaneInfo PaneInfo();
    static wxString PaneName();

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    wxToolBar* m_toolBar;
    CEmbFolderTreeCtrl* m_tree;
};
