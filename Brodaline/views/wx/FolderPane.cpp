/*
 * Stacks a toolbar above a folder tree in one panel and describes how that panel docks. Sizing
 * leaves a one-pixel gap around the tree, and painting draws the frame into that gap, so the two
 * handlers must agree on the margin. Focus given to the panel goes on to the tree.
 */
#include "Brodaline/views/wx/FolderPane.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "Brodaline/res/BrodalineTexts.h"
#include "platform/wx/WxText.h"

CFolderPane::CFolderPane(wxWindow* parent, IPlacesProvider& places)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 200), wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_toolBar(new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT)),
      m_tree(new CEmbFolderTreeCtrl(places)) {
    m_toolBar->Realize();
    m_tree->Create(this, kTreeId);
    m_tree->SetForegroundColour(*wxBLACK);
    m_tree->SetBackgroundColour(wxColour(0xFC, 0xFC, 0xFC));
    Bind(wxEVT_SIZE, &CFolderPane::OnSize, this);
    Bind(wxEVT_PAINT, &CFolderPane::OnPaint, this);
    Bind(wxEVT_SET_FOCUS, &CFolderPane::OnSetFocus, this);
}

wxString CFolderPane::PaneName() {
    return "Folders";
}

// Name is the untranslated key by which wxAUI finds the pane; only the caption comes from the text
// resources.
wxAuiPaneInfo CFolderPane::PaneInfo() {
    return wxAuiPaneInfo()
        .Name(PaneName())
        .Caption(platform::ToWx(LoadResString(IDS_FOLDERS)))
        .Left()
        .BestSize(200, 200)
        .MinSize(120, 100)
        .CloseButton(true)
        .MaximizeButton(false)
        .MinimizeButton(false)
        .PinButton(false)
        .Resizable(true)
        .Floatable(true)
        .Hide();
}

void CFolderPane::OnSize(wxSizeEvent& event) {
    // The toolbar across the top at its own height, the tree below it inside a one-pixel frame.
    const wxSize client = GetClientSize();
    const int bar = m_toolBar->GetBestSize().y;
    m_toolBar->SetSize(0, 0, client.x, bar);
    // With a 200 by 200 client and a bar of 24, the tree sits at (1, 25) and measures 198 by 174.
    // The clamp matters because wx reads -1 as a default size.
    m_tree->SetSize(1, bar + 1, std::max(0, client.x - 2), std::max(0, client.y - bar - 2));
    // The frame is painted from the tree's rectangle, so it has to be redrawn after a move.
    Refresh();
    event.Skip();
}

void CFolderPane::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(m_tree->GetRect().Inflate(1));
}

void CFolderPane::OnSetFocus(wxFocusEvent& event) {
    m_tree->SetFocus();
    event.Skip();
}
