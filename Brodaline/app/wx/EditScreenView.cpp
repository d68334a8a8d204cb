/*
 * Connects the edit view to the main frame and the document through two thin adapters, so that the
 * view sees only the interfaces IEditScreenFrame and IEditViewDocument. Calls pass straight
 * through, and the state stays in the frame, the document or the view's model. The screen view
 * owns both adapters, attaches them once its base is built and detaches them before they are
 * destroyed. The document's notifications come in through OnInitialUpdate and OnUpdate, while the
 * display commands go to the model.
 */
#include "Brodaline/app/wx/EditScreenView.h"

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/views/EditViewDocument.h"

namespace {

// A free function because its result is needed for the base class's constructor, before any member
// of the view exists. Without a current application the settings stay as tagEditViewSettings
// constructs them.
tagEditViewSettings SettingsOfTheApplication() {
    tagEditViewSettings settings;
    if (const CBrodalineAppBase* app = CBrodalineAppBase::Current()) {
        settings.gridInterval = app->m_nGridInterval;
        settings.gridMode = app->m_nGridMode;
        settings.centerLines = app->m_bShowCenterLine;
        settings.hoopCode = app->m_nDefaultHoop;
    }
    return settings;
}

} // namespace

// ---- The frame ----

bool CMainFrameEditLink::IsSewingOrderMode() const {
    // The frame keeps its states as numbers: any nonzero value reads as on, and the setters store
    // just 1 or 0.
    return m_frame.m_bSewingOrderMode != 0;
}

void CMainFrameEditLink::SetSewingOrderMode(bool on) {
    m_frame.m_bSewingOrderMode = on ? 1 : 0;
}

bool CMainFrameEditLink::IsFitToWindow() const {
    return m_frame.m_bFitToWindow != 0;
}

void CMainFrameEditLink::SetFitToWindow(bool on) {
    m_frame.m_bFitToWindow = on ? 1 : 0;
}

bool CMainFrameEditLink::IsDesignListVisible() const {
    return m_frame.m_bDesignListVisible != 0;
}

void CMainFrameEditLink::SetDesignListVisible(bool visible) {
    // Only records the state; the pane itself is shown or hidden through ShowDesignListPane.
    m_frame.m_bDesignListVisible = visible ? 1 : 0;
}

int CMainFrameEditLink::GetScreenMode() const {
    const CBrodalineAppBase* app = CBrodalineAppBase::Current();
    // The screen mode belongs to the application, not the frame, hence the fallback when there is
    // none.
    return app ? app->m_nScreenMode : ScreenModeNone;
}

bool CMainFrameEditLink::IsMinimized() const {
    return m_frame.IsIconized();
}

void CMainFrameEditLink::UpdateSizeRotateEdits() {
    m_frame.UpdateSizeRotateEdits();
}

void CMainFrameEditLink::ClearSizeRotateEdits() {
    m_frame.ClearSizeRotateEdits();
}

void CMainFrameEditLink::UpdateStatusBar() {
    m_frame.UpdateStatusBar();
}

void CMainFrameEditLink::BuildStatusBar() {
    m_frame.BuildStatusBar();
}

void CMainFrameEditLink::RecalcRibbonLayout() {
    m_frame.RecalcRibbonLayout();
}

void CMainFrameEditLink::UpdateHoopPane() {
    m_frame.UpdateHoopPane();
}

void CMainFrameEditLink::ShowDesignListPane(bool show, bool track) {
    m_frame.ShowDesignListPane(show, track);
}

// The pane's least width becomes its rows' width; a dock narrower than that widens at once.
void CMainFrameEditLink::SetDesignListMinWidth(int width) {
    wxAuiManager& panes = m_frame.GetPaneManager();
    wxAuiPaneInfo& pane = panes.GetPane(m_frame.GetPaneWindow(ID_PANE_DESIGN_LIST));
    // An unmanaged window yields a pane that is not Ok. An unchanged width returns early too: a
    // second call with 180 costs no new layout.
    if (!pane.IsOk() || pane.min_size.x == width) {
        return;
    }
    // The pane is a reference into the manager, so this changes the stored entry, keeping its
    // least height; Update then lays the panes out.
    pane.MinSize(width, pane.min_size.y);
    panes.Update();
}

void CMainFrameEditLink::HideMonogramPane() {
    if (m_frame.IsPaneVisible(ID_PANE_MONOGRAM)) {
        m_frame.ShowPane(ID_PANE_MONOGRAM, false);
    }
}

void CMainFrameEditLink::OnDeleteDesigns() {
    // Runs the frame's own Delete command, so deleting from the view takes the same path as that
    // command.
    m_frame.ExecuteCommand(ID_EDIT_DELETE);
}

// ---- The document ----

class CEditScreenView::DocumentLink : public IEditViewDocument {
public:
    // Keeps a reference without owning it, so the document must outlive the link.
    explicit DocumentLink(CBrodalineDoc& doc) : m_doc(doc) {}

    CEmbCtrl& GetLayout() override { return m_doc.GetLayout(); }
    int GetHoopCode() const override { return m_doc.GetHoopCode(); }
    bool ChangeHoop(int hoopCode) override { return m_doc.ChangeHoop(hoopCode); }
    bool HasUserBackground() const override { return m_doc.HasUserBackground(); }
    void SetModifiedFlag(bool modified) override { m_doc.SetModifiedFlag(modified); }
    IEditViewBackground* GetActiveEditView() override { return m_doc.GetActiveEditView(); }
    IHoopGallery* GetHoopGallery() override { return m_doc.GetHoopGallery(); }
    // Hands out the document's own record list, not a copy: what the view records is the
    // document's history.
    CRecordList& GetUndo() override { return m_doc.m_undo; }
    void ResetUndoHistory() override { m_doc.ResetUndoHistory(); }
    bool IsHoopChanged() const override { return m_doc.m_bHoopChanged; }
    void SetHoopChanged(bool changed) override { m_doc.m_bHoopChanged = changed; }
    int GetListRefresh() const override { return m_doc.m_nListRefresh; }
    void SetListRefresh(int request) override { m_doc.m_nListRefresh = request; }

private:
    CBrodalineDoc& m_doc;
};

CEditScreenView::CEditScreenView(wxWindow* host, CBrodalineDoc& doc, CMainFrame& frame)
    : CEmbEditView(host, SettingsOfTheApplication()), m_doc(doc), m_docLink(std::make_unique<DocumentLink>(doc)),
      m_frameLink(frame) {
    // Must wait for the constructor body: the base is built before m_docLink and m_frameLink
    // exist.
    Attach(m_docLink.get(), &m_frameLink);
    Model().SetShapeReeditor(&frame);
    m_doc.AddView(this);
}

CEditScreenView::~CEditScreenView() {
    // Leaves the document's views first, so that no notification arrives while the links are being
    // taken away.
    m_doc.RemoveView(this);
    // The members are destroyed before the base, which would otherwise be left holding pointers to
    // dead links.
    Attach(nullptr, nullptr);
}

void CEditScreenView::OnInitialUpdate(CBrodalineDoc&) {
    CEmbEditView::OnInitialUpdate();
}

void CEditScreenView::OnUpdate(CBrodalineDoc&, IDocumentView*, int) {
    // Sender and hint are ignored, so every notification leads to the same update.
    CEmbEditView::OnUpdate();
}

// ---- The view commands ----

int CEditScreenView::GetZoom() const {
    // Read from the model, as the application's settings only supply starting values at
    // construction.
    return Shown().m_zoom;
}

void CEditScreenView::SetZoom(int percent) {
    Model().SetZoom(percent);
}

void CEditScreenView::FitToWindow(int hoopCode) {
    Model().FitToWindow(hoopCode);
}

bool CEditScreenView::GetCenterLine() const {
    return Shown().m_centerLines;
}

void CEditScreenView::SetCenterLine(bool shown) {
    Model().SetCenterLine(shown);
}

int CEditScreenView::GetGridMode() const {
    return Shown().m_gridMode;
}

void CEditScreenView::SetGridMode(int mode) {
    Model().SetGridMode(mode);
}

int CEditScreenView::GetGridInterval() const {
    return Shown().m_gridX;
}

void CEditScreenView::SetGridInterval(int interval) {
    Model().SetGridInterval(interval);
}
