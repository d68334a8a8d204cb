#include "Brodaline/app/wx/ScreenViews.h"

#include <wx/sizer.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/DesignSelectCommands.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/BrodalineView.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/EditScreenView.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/views/wx/EmbSelectView.h"
#include "Brodaline/views/wx/FolderPane.h"
#include "Brodaline/views/wx/UserPlaces.h"

namespace {

// The design-select view as an entry of the view table: it reaches the frame and the document
// through its host; the document's updates do not concern it. The frame's select-screen commands
// act on its list.
class CSelectScreen : public CEmbSelectView, public IDocumentView, public IDesignSelectCommands {
public:
    CSelectScreen(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame)
        : CEmbSelectView(host, wxID_ANY, frame, UserPlaces(), CBrodalineAppBase::Current()->m_hoopList),
          m_doc(doc) {
        m_doc.AddView(this);
    }
    ~CSelectScreen() override { m_doc.RemoveView(this); }

    void OnInitialUpdate(CBrodalineDoc&) override {}
    void OnUpdate(CBrodalineDoc&, IDocumentView*, int) override {}
    IDesignSelectCommands* AsDesignSelectCommands() override { return this; }

    void ReenterLastFolder() override { CEmbSelectView::ReenterLastFolder(); }
    bool FolderUp() override { return CEmbSelectView::FolderUp(); }
    bool IsGroupedByHoop() const override { return ListModel().GetGroupByHoop(); }
    void SetGroupByHoop(bool on) override { CEmbSelectView::SetGroupByHoop(on); }
    void StepHoopPage(bool next) override { CEmbSelectView::StepHoopPage(next); }
    bool IsLargeThumbnails() const override { return ListModel().IsLarge(); }
    void SetLargeThumbnails(bool large) override { CEmbSelectView::SetLargeThumbnails(large); }
    bool IsShowingAttributes() const override { return ListModel().IsAttribute(); }
    void SetShowAttributes(bool show) override { CEmbSelectView::SetShowAttributes(show); }

private:
    const CEmbFileListModel& ListModel() const { return const_cast<CSelectScreen*>(this)->List(); }

    CBrodalineDoc& m_doc;
};

// The window a pane's contents fill.
template <typename Contents>
Contents* FillPane(CMainFrame& frame, int paneId, Contents* contents) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(contents, 1, wxEXPAND);
    wxWindow* pane = frame.GetPaneWindow(paneId);
    pane->SetSizer(sizer);
    // The pane may have its size already (a stored layout shows it before it is filled) and get
    // no other before it is drawn: the contents take it now.
    pane->Layout();
    return contents;
}

} // namespace

ScreenView CreatePlaceholderView(wxWindow* host, CBrodalineDoc& doc) {
    auto* view = new CBrodalineView(host, doc);
    return {view, view};
}

// The edit view, linked with the list of the Design List pane.
ScreenView CreateEditView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame) {
    auto* view = new CEditScreenView(host, doc, frame);
    const wxWindowList& contents = frame.GetPaneWindow(ID_PANE_DESIGN_LIST)->GetChildren();
    if (auto* pane = contents.empty() ? nullptr : dynamic_cast<CDesignListPane*>(contents.front())) {
        view->LinkDesignList(pane->GetList());
    }
    return {view, view};
}

// The design-select view, linked with the folder tree of the Folders pane.
ScreenView CreateSelectView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame) {
    auto* view = new CSelectScreen(host, doc, frame);
    const wxWindowList& contents = frame.GetPaneWindow(ID_PANE_FOLDERS)->GetChildren();
    if (auto* folders = contents.empty() ? nullptr : dynamic_cast<CFolderPane*>(contents.front())) {
        view->SetFolderTree(&folders->Tree());
    }
    return {view, view};
}

// The Monogram pane's lettering, the Folders pane's tree and the Design List.
void CreatePaneContents(CMainFrame& frame, CBrodalineDoc&) {
    auto* monogram = new CMonogramPane(frame.GetPaneWindow(ID_PANE_MONOGRAM), &frame, &frame);
    const wxSize templateSize = monogram->GetSize();  // as its template lays it out
    frame.SetMonogramPane(FillPane(frame, ID_PANE_MONOGRAM, monogram));
    frame.SetPaneContentSize(ID_PANE_MONOGRAM, templateSize);
    FillPane(frame, ID_PANE_FOLDERS, new CFolderPane(frame.GetPaneWindow(ID_PANE_FOLDERS), UserPlaces()));
    auto* designList = FillPane(frame, ID_PANE_DESIGN_LIST,
                                new CDesignListPane(frame.GetPaneWindow(ID_PANE_DESIGN_LIST),
                                                    std::make_unique<CMainFrameEditLink>(frame)));
    // The frame records the user's choice from the pane window that holds the list.
    designList->m_trackVisibility = false;
}
