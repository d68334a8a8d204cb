#include "Brodaline/app/wx/ScreenViews.h"

#include "Brodaline/app/wx/BrodalineView.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/PlaceholderScreens.h"

ScreenView CreatePlaceholderView(wxWindow* host, CBrodalineDoc& doc) {
    auto* view = new CBrodalineView(host, doc);
    return {view, view};
}

ScreenView CreateEditView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame) {
    auto* view = new CPlaceholderEditView(host, doc, frame);
    return {view, view};
}

ScreenView CreateSelectView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame) {
    auto* view = new CPlaceholderSelectView(host, doc, frame);
    return {view, view};
}

void CreatePaneContents(CMainFrame&, CBrodalineDoc&) {
    // The Monogram, Folders and Design List panes stay empty until their contents arrive.
}
