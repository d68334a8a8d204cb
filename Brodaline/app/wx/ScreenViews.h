#pragma once

class wxWindow;
class CBrodalineDoc;
class CMainFrame;
class IDocumentView;

// One entry of the application's view table: its window (a child of the frame's view host) and
// the document view that window is.
struct ScreenView {
    wxWindow* window = nullptr;
    IDocumentView* view = nullptr;
};

// Where the screens and the panes' contents are made: the one place that names the classes of
// the views. To plug in a real view, construct it here with the same arguments (a window whose
// parent is `host`, that derives from IDocumentView, registers itself with the document through
// CBrodalineDoc::AddView and removes itself in its destructor) and return it; the application
// switches screens by showing and hiding these windows (CBrodalineApp::ExchangeViewWindows), so a
// view reacts to becoming visible in its own show handler. The edit view also answers
// AsEditViewBackground for the undo history.
ScreenView CreatePlaceholderView(wxWindow* host, CBrodalineDoc& doc);
ScreenView CreateEditView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame);
ScreenView CreateSelectView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame);

// Fills the docking panes (Monogram 23823, Folders 186, Design List 187; CMainFrame::GetPaneWindow)
// with their contents; each content is a child of its pane's window and fills it. Runs before the
// views are made, so a view can link itself with a pane's contents.
void CreatePaneContents(CMainFrame& frame, CBrodalineDoc& doc);
