/*
 * Builds the main window and turns ribbon, accelerator and edit-box events into command ids, which
 * run through one handler map when their rules allow it. Idle time evaluates the same rules again
 * and sends the ribbon the states that differ from those last applied. The docking panes belong to
 * an AUI manager on a panel below the ribbon; their visibility feeds the command context, the
 * Monogram ribbon pages and the stored settings. The constructor only prepares state: Create has
 * to run before the bars and panes exist, and closing saves the layout before the frame is
 * destroyed.
 */
#include "Brodaline/app/wx/MainFrame.h"

#include <algorithm>

#include <wx/aui/aui.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandContextBuilder.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/FrameCommands.h"
#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/app/StatusBarTexts.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/MainFrameLettering.h"
#include "Brodaline/app/wx/MainFrameWindows.h"
#include "Brodaline/app/wx/PaneLookArt.h"
#include "Brodaline/app/wx/PaneStatusBar.h"
#include "Brodaline/app/wx/StatusBarPaneMenu.h"
#include "Brodaline/app/wx/ToolkitTheme.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/app/wx/colours/WxColour.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/views/wx/LayoutPrinting.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/wx/ResPictures.h"
#include "Brodaline/shapeconv/OrdDialogHost.h"
#include "embroidery/EmbNode.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/wx/WxText.h"

namespace {

// Where the main window first appears: its usual size, no larger than the primary screen's work
// area, centred on that area, so that it lies wholly on the screen whatever the window manager
// would choose.
wxRect FirstPlacement(const wxSize& usual) {
    const wxRect area = wxDisplay().GetClientArea();
    const wxSize size(std::min(usual.x, area.width), std::min(usual.y, area.height));
    // Half of the space left over goes before the window. A work area of 1920 x 1040 at (0, 40)
    // and a size of 1100 x 780 give x = 410 and y = 40 + 130 = 170; on a smaller area the size is
    // cut to fit and the offset in that direction is 0.
    return {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
}

// A bar with fewer fields than this is in the one-field form that BuildStatusBar gives the other
// screen modes, and the text updates leave it alone.
constexpr int kStatusPaneCount = static_cast<int>(kStatusPanes.size());
constexpr std::u16string_view kPaneLayoutValue = u"PaneLayout";
// Limits the stored list and also the range of menu ids that OnMenuCommand takes as recent files:
// ID_FILE_MRU_FIRST up to ID_FILE_MRU_FIRST + 7.
constexpr int kRecentFiles = 8;

// AUI names of the docking panes (kept in the stored pane layout).
const char* PaneName(int paneId) {
    switch (paneId) {
    case ID_PANE_MONOGRAM: return "Monogram";
    case ID_PANE_FOLDERS: return "Folders";
    case ID_PANE_DESIGN_LIST: return "DesignList";
    default: return "";
    }
}

std::uint32_t PaneTitle(int paneId) {
    switch (paneId) {
    case ID_PANE_MONOGRAM: return IDS_MONOGRAM;
    case ID_PANE_FOLDERS: return IDS_FOLDERS;
    default: return IDS_PANE_DESIGN_LIST;
    }
}

wxString Text(std::uint32_t id) {
    return platform::ToWx(LoadResString(id));
}

// Asked afresh at each use, because the desktop theme can change while the program runs.
LookDisplay CurrentLookDisplay() {
    return LookDisplay{wxDisplayDepth(), ToolkitThemeName()};
}

} // namespace

// m_commands is built from *m_commandWindows, so the class has to declare m_commandWindows first:
// members are initialised in the order of their declaration, not in the order written here.
CMainFrame::CMainFrame(CBrodalineApp& app, CBrodalineDoc& doc)
    : wxFrame(nullptr, wxID_ANY, Text(IDS_APP_TITLE), wxDefaultPosition, wxSize(1100, 780)),
      m_app(app), m_doc(doc), m_recentFiles(kRecentFiles),
      m_commandWindows(std::make_unique<CMainFrameWindows>(*this)),
      m_commands(std::make_unique<CFrameCommands>(app, *m_commandWindows)) {
    m_bShowCenterLine = app.m_bShowCenterLine;
    m_nGridMode = app.m_nGridMode;
    // The stored look is only read and normalised here; Create applies it once there is a ribbon
    // and a status bar to draw.
    app.m_nAppLook = NormalizeLookId(static_cast<int>(
        platform::CurrentSettings().ReadDword(kWorkspaceKey, kApplicationLookValue, kDefaultAppLook)));
    app.m_pMainFrame = this;
    SetMinSize(wxSize(320, 280));
    SetSize(FirstPlacement(GetSize()));
    SetIcons(wxIconBundle(ProgramIcon().GetIcon(wxSize(32, 32))));
}

CMainFrame::~CMainFrame() {
    // OnClose has already emptied this list, so the loop finds jobs only when the frame is
    // destroyed without passing through there.
    for (CGtkPrintJob* job : m_printJobs) {
        job->Abandon();
    }
    if (m_monogramPane) {
        // The pane's window is destroyed after this body, with the frame's other children, while
        // the command object goes with the members before that; the pane must not keep a pointer
        // to it.
        m_monogramPane->SetCommands(nullptr);
    }
    // AUI hooks itself into the managed window's event handling, and has to be unhooked while that
    // window still exists.
    m_mgr.UnInit();
    m_app.OnFrameDestroyed();
}

bool CMainFrame::Create() {
    auto* root = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_wndRibbonBar = new CCustomRibbonBar(root, m_app);
    m_wndRibbonBar->Initialize();
    m_wndRibbonBar->SetWheelRule([this] { return KeyboardTakesRibbonWheel(); });
    m_dockSite = new wxPanel(root);
    column->Add(m_wndRibbonBar, 0, wxEXPAND);
    column->Add(m_dockSite, 1, wxEXPAND);
    root->SetSizer(column);

    m_wndStatusBar = new CPaneStatusBar(this);
    SetStatusBar(m_wndStatusBar);
    if (m_wndStatusBar == nullptr) {
        return false;
    }
    m_statusPaneMenu = std::make_unique<CStatusBarPaneMenu>(*m_wndStatusBar, platform::CurrentSettings());
    BuildStatusBar();
    // Has to follow BuildStatusBar, which sets the number of fields and blanks their texts.
    UpdateHoopPane();

    m_mgr.SetManagedWindow(m_dockSite);
    m_mgr.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_LIVE_RESIZE);
    // Applied before the panes are added, so that they are laid out with the metrics of the right
    // art; `false` because the look has just come from the settings.
    OnApplicationLook(m_app.m_nAppLook, false);
    CreateDockingPanes();
    RestorePaneStates();
    // The contents take the frame's size at once: the panes are laid out at the sizes they
    // will have, also when a window manager sends the first size event only later.
    root->SetSize(GetClientSize());
    root->Layout();
    m_mgr.Update();
    // Loading a layout shows or hides panes without passing through ShowPane, so the ribbon is
    // told here whether the Monogram pages belong on it.
    m_wndRibbonBar->ShowMonogramContext(IsPaneVisible(ID_PANE_MONOGRAM), false);

    m_recentFiles.Load(platform::CurrentSettings());
    // Events are connected last, when the bars, panes and recent files that the handlers use are
    // in place.
    BindEvents();
    SetAccelerators();
    RegisterHandlers();
    return true;
}

void CMainFrame::CreateDockingPanes() {
    m_viewHost = new wxPanel(m_dockSite, wxID_ANY);
    m_viewHost->SetSizer(new wxBoxSizer(wxVERTICAL));
    // The centre pane takes whatever space the docked panes leave.
    m_mgr.AddPane(m_viewHost, wxAuiPaneInfo().Name("Views").CenterPane().PaneBorder(false));

    m_wndMonogramPane = AddDockingPane(ID_PANE_MONOGRAM, wxAUI_DOCK_TOP, wxSize(600, 110));
    m_wndDesignListPane = AddDockingPane(ID_PANE_DESIGN_LIST, wxAUI_DOCK_RIGHT, wxSize(250, 500));
    m_wndFolderPane = AddDockingPane(ID_PANE_FOLDERS, wxAUI_DOCK_LEFT, wxSize(200, 200));
    m_mgr.GetPane(m_wndFolderPane).Hide();
}

// The Folders pane can be resized and closed only: it is neither torn off nor moved.
void CMainFrame::KeepFoldersPaneDocked() {
    m_mgr.GetPane(PaneName(ID_PANE_FOLDERS)).Floatable(false).Movable(false).Dock();
}

// A docking pane with its caption, able to float and to close.
wxPanel* CMainFrame::AddDockingPane(int paneId, int direction, const wxSize& size) {
    // The pane id doubles as the window id: OnPaneClose gets only the window from AUI and reads
    // the id back from it.
    auto* pane = new wxPanel(m_dockSite, paneId);
    m_mgr.AddPane(pane, wxAuiPaneInfo()
                            .Name(PaneName(paneId))
                            .Caption(Text(PaneTitle(paneId)))
                            .Direction(direction)
                            .Gripper()
                            .CloseButton()
                            .Floatable()
                            .BestSize(size)
                            .MinSize(120, 60));
    return pane;
}

// The pane layout of the last run, with this run's captions; the Folders pane always starts
// hidden (it is shown with the design-select screen) and docked.
void CMainFrame::RestorePaneStates() {
    if (auto layout = platform::CurrentSettings().ReadString(kWorkspaceKey, kPaneLayoutValue)) {
        // `false` puts off the layout: the corrections below come first, and Create then calls
        // Update once for everything.
        m_mgr.LoadPerspective(platform::ToWx(*layout), false);
    }
    for (int id : {ID_PANE_MONOGRAM, ID_PANE_DESIGN_LIST, ID_PANE_FOLDERS}) {
        wxAuiPaneInfo& pane = m_mgr.GetPane(PaneName(id));
        // The layout string carries the captions of the run that saved it, which may have used the
        // other interface language.
        pane.Caption(Text(PaneTitle(id)));
    }
    m_mgr.GetPane(PaneName(ID_PANE_FOLDERS)).Hide();
    // The loaded layout also overwrites the flags for floating and moving, so the restriction has
    // to be set after the load.
    KeepFoldersPaneDocked();
    m_mgr.GetPane("Views").Show();
}

void CMainFrame::SavePaneStates() {
    platform::SettingsStore& store = platform::CurrentSettings();
    // Hidden in the pane data only, so that the saved string has it hidden; without an Update
    // nothing moves on the screen.
    m_mgr.GetPane(PaneName(ID_PANE_FOLDERS)).Hide();
    store.WriteString(kWorkspaceKey, kPaneLayoutValue, platform::FromWx(m_mgr.SavePerspective()));
    // This is the user's own choice, not the pane's present state: the two differ when the pane
    // was shown or hidden with tracking off.
    store.WriteDword(kDesignListPaneKey, kPaneVisibleValue, m_bDesignListVisible ? 1 : 0);
    m_recentFiles.Save(store);
}

void CMainFrame::BindEvents() {
    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::ShowCommandMenu, this);
    Bind(wxEVT_RIBBONGALLERY_CLICKED, &CMainFrame::OnGallery, this);
    Bind(wxEVT_MENU, &CMainFrame::OnMenuCommand, this);
    Bind(wxEVT_TEXT_ENTER, &CMainFrame::OnEditEnter, this);
    // Picking an entry from a combo box runs its command just as Enter in the box does.
    Bind(wxEVT_COMBOBOX, &CMainFrame::OnEditEnter, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    // A new desktop theme may allow or forbid the look's own colours. The look is applied again
    // once the windows have taken the theme's colours (the panes' art takes them too).
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        event.Skip();
        CallAfter([this] { OnApplicationLook(m_app.m_nAppLook, false); });
    });
    m_mgr.Bind(wxEVT_AUI_PANE_CLOSE, &CMainFrame::OnPaneClose, this);
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
}

void CMainFrame::SetAccelerators() {
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorInfo& a : AcceleratorTable()) {
        int flags = wxACCEL_NORMAL;
        if (a.modifiers & ACCEL_CTRL) {
            flags |= wxACCEL_CTRL;
        }
        if (a.modifiers & ACCEL_SHIFT) {
            flags |= wxACCEL_SHIFT;
        }
        // The table writes F6 as a constant of its own, which becomes the toolkit's key code;
        // other keys pass unchanged. The ids are converted to toolkit ids here and back again in
        // OnMenuCommand.
        entries.emplace_back(flags, a.key == kAcceleratorF6 ? WXK_F6 : a.key, WxIdOfCommand(a.commandId));
    }
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// ---- Commands ----

void CMainFrame::SetCommandHandler(int id, CommandHandler handler) {
    m_handlers[id] = std::move(handler);
    // Whether a command has a handler is part of its state, so the remembered state is dropped and
    // the next idle pass sends the ribbon a new one.
    m_appliedStates.erase(id);
}

CommandContext CMainFrame::CurrentContext() const {
    CommandContext c = MakeCommandContext(m_app);
    c.statusBarVisible = m_wndStatusBar && m_wndStatusBar->IsShown();
    c.monogramPaneVisible = IsPaneVisible(ID_PANE_MONOGRAM);
    if (m_lettering) {
        const int layout = m_lettering->LetterLayout();
        // A negative layout means that the pane has no letter window: -1 gives
        // monogramPaneHasWindow false and letterLayout 0, while 2 gives true and 2. The flag has
        // to be read to tell that 0 from a real layout 0.
        c.monogramPaneHasWindow = layout >= 0;
        c.letterLayout = layout < 0 ? 0 : layout;
        c.fontGalleryItem = m_lettering->Commands().m_nFontGalleryItem;
    }
    return c;
}

CommandState CMainFrame::GetCommandState(int id) const {
    const CommandInfo* command = FindCommand(id);
    return command ? EvaluateCommand(*command, CurrentContext(), HasCommandHandler(id)) : CommandState{};
}

// Evaluates the rules at the moment of the call rather than trusting m_appliedStates, which can
// lag behind until the next idle pass. False means that nothing ran, and the event handlers use it
// to pass the event on; true says that the handler was called, not that it succeeded.
bool CMainFrame::ExecuteCommand(int id) {
    auto handler = m_handlers.find(id);
    if (handler == m_handlers.end() || !GetCommandState(id).enabled) {
        return false;
    }
    const CommandHandler run = handler->second;  // a handler may replace itself
    run();
    return true;
}

void CMainFrame::UpdateCommandStates() {
    if (!m_wndRibbonBar) {
        return;
    }
    // One context serves the whole pass, so that the commands are judged by the same situation and
    // it is gathered once.
    const CommandContext context = CurrentContext();
    for (const CommandInfo& command : CommandTable()) {
        if (!m_wndRibbonBar->HasControl(command.id)) {
            continue;
        }
        const CommandState state = EvaluateCommand(command, context, HasCommandHandler(command.id));
        auto applied = m_appliedStates.find(command.id);
        // Controls are touched only on a difference: this runs at idle time, and setting unchanged
        // states again would cost repaints. A command with no remembered state counts as
        // different.
        if (applied == m_appliedStates.end() || applied->second != state) {
            m_wndRibbonBar->ApplyCommandState(command, state);
            m_appliedStates[command.id] = state;
        }
    }
}

// Code that changes the program's state need not announce it to the ribbon, since the rules are
// evaluated again whenever the program falls idle.
void CMainFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    m_commands->OnUpdateStates();
    UpdateCommandStates();
}

void CMainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event) {
    m_wndRibbonBar->RunFromControl(event.GetBar(), [&] { ExecuteCommand(CommandOfWxId(event.GetId())); });
    // The bar flips a toggle's mark by itself when it is clicked, also on the item already
    // chosen: afterwards every mark is put back as the rules say.
    m_appliedStates.clear();
    // With nothing remembered, each control on the ribbon gets its state again, even where the
    // rules give the same answer as before the click.
    UpdateCommandStates();
}

void CMainFrame::ShowCommandMenu(wxRibbonButtonBarEvent& event) {
    wxMenu menu;
    const int command = CommandOfWxId(event.GetId());
    if (command == ID_FILE_MRU_FIRST) {
        // Ids and labels follow the list's order: entry 0 gets ID_FILE_MRU_FIRST and the label "&1
        // name", so the digit is its keyboard mnemonic.
        for (size_t i = 0; i < m_recentFiles.Count(); ++i) {
            const int id = WxIdOfCommand(ID_FILE_MRU_FIRST + static_cast<int>(i));
            menu.Append(id, wxString::Format("&%zu %s", i + 1, platform::ToWx(m_recentFiles.Shown(i))));
            menu.Enable(id, m_app.m_nScreenMode != ScreenModeSelect);
        }
    } else {
        for (const CommandInfo* item : CCustomRibbonBar::MenuItemsOf(command)) {
            menu.Append(WxIdOfCommand(item->id), CommandLabel(item->textId));
            menu.Enable(WxIdOfCommand(item->id), GetCommandState(item->id).enabled);
        }
    }
    // With no recent files, or for a command without menu items, no empty menu pops up.
    if (menu.GetMenuItemCount() > 0) {
        m_wndRibbonBar->RunFromControl(event.GetBar(), [&] { event.PopupMenu(&menu); });
    }
}

void CMainFrame::OnGallery(wxRibbonGalleryEvent& event) {
    m_wndRibbonBar->RunFromControl(event.GetGallery(),
                                   [&] { ExecuteCommand(m_wndRibbonBar->CommandOfWindow(event.GetId())); });
}

void CMainFrame::OnMenuCommand(wxCommandEvent& event) {
    const int id = CommandOfWxId(event.GetId());
    // Recent files are recognised by their id range and do not pass through the handler map. The
    // distance from the first id is the list index: ID_FILE_MRU_FIRST + 2 opens entry 2, the one
    // labelled 3.
    if (id >= ID_FILE_MRU_FIRST && id < ID_FILE_MRU_FIRST + kRecentFiles) {
        OpenRecentFile(id - ID_FILE_MRU_FIRST);
        return;
    }
    if (!ExecuteCommand(id)) {
        event.Skip();
    }
}

void CMainFrame::OnEditEnter(wxCommandEvent& event) {
    // The event carries the id of the edit or combo window, which the ribbon maps to its command;
    // an event that runs nothing goes on to other handlers.
    if (!ExecuteCommand(m_wndRibbonBar->CommandOfWindow(event.GetId()))) {
        event.Skip();
    }
}

void CMainFrame::OpenRecentFile(int index) {
    // The menu id range has eight places while the list may hold fewer files, so an index past its
    // end is ignored. Nothing is opened during print preview.
    if (m_bPrintPreview || index < 0 || static_cast<size_t>(index) >= m_recentFiles.Count()) {
        return;
    }
    OpenFileAsked(m_recentFiles.File(static_cast<size_t>(index)));
}

// A file dropped on the design-select screen opens too; the document then shows the edit screen.
void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
    if (event.GetNumberOfFiles() > 0 && !m_bPrintPreview) {
        // Of several files dropped together, the first one opens and the rest are ignored.
        OpenFileAsked(platform::PathFromUtf16(platform::FromWx(event.GetFiles()[0])));
    }
}

// A file chosen without the open dialog: the save question first, then the file.
void CMainFrame::OpenFileAsked(const std::filesystem::path& path) {
    // False from the save question leaves the present document open and the new file untouched.
    if (m_doc.SaveModified()) {
        m_app.OpenDocumentFile(path);
    }
}

// ---- Closing ----

void CMainFrame::OnClose(wxCloseEvent& event) {
    // GTK's print dialog of a job is up: it is answered first.
    if (event.CanVeto() && std::any_of(m_printJobs.begin(), m_printJobs.end(),
                                       [](const CGtkPrintJob* job) { return job->WaitsForItsDialog(); })) {
        event.Veto();
        return;
    }
    // With the select screen up, closing means going back: the edit view is activated if the
    // select view is the active one, and the window stays in either case. A close that cannot be
    // vetoed passes through to the real closing below.
    if (m_bSelectScreen && event.CanVeto()) {
        if (!m_bPrintPreview && m_app.m_nScreenMode == ScreenModeSelect &&
            m_app.GetActiveView() == m_app.m_pViews[VIEW_SELECT]) {
            m_app.ActivateEditView();
        }
        event.Veto();
        return;
    }
    // The save question is asked only when its answer can still stop the closing; a forced close
    // goes on without asking.
    if (event.CanVeto() && !m_doc.SaveModified()) {
        event.Veto();
        return;
    }
    // The question is settled by now, so nothing during the teardown should find the document
    // still modified.
    m_doc.SetModifiedFlag(false);
    m_closing = true;
    if (m_preview) {
        m_preview->ClosePreview();  // gone before the frame is
    }
    // Print jobs that still run (their printer not found, their server slow) end without the
    // program.
    for (CGtkPrintJob* job : std::exchange(m_printJobs, {})) {
        // The loop walks a list already taken out of the member, so m_printJobs may change during
        // Abandon without disturbing it, and the destructor finds no job to abandon a second time.
        job->Abandon();
    }
    // The layout is read from live panes, so it has to be saved before Destroy.
    SavePaneStates();
    Destroy();
}

// ---- Panes ----

wxWindow* CMainFrame::GetPaneWindow(int paneId) const {
    switch (paneId) {
    case ID_PANE_MONOGRAM: return m_wndMonogramPane;
    case ID_PANE_FOLDERS: return m_wndFolderPane;
    case ID_PANE_DESIGN_LIST: return m_wndDesignListPane;
    default: return nullptr;
    }
}

bool CMainFrame::IsPaneVisible(int paneId) const {
    wxWindow* window = GetPaneWindow(paneId);
    if (!window) {
        return false;
    }
    // The AUI lookup is not a const method, though it changes nothing here. For a window that it
    // does not manage it returns an invalid pane, which IsOk catches.
    const wxAuiPaneInfo& pane = const_cast<wxAuiManager&>(m_mgr).GetPane(window);
    return pane.IsOk() && pane.IsShown();
}

void CMainFrame::ShowPane(int paneId, bool show) {
    wxWindow* window = GetPaneWindow(paneId);
    if (!window) {
        return;
    }
    wxAuiPaneInfo& pane = m_mgr.GetPane(window);
    // A request for the state that the pane already has ends here, so OnPaneVisibilityChanged runs
    // only for real changes.
    if (!pane.IsOk() || pane.IsShown() == show) {
        return;
    }
    // Must come before Show(false) and the Update, while the window still has its docked size. A
    // floating pane has no dock to be rebuilt.
    if (!show && pane.IsDocked()) {
        KeepDockedSize(pane);
    }
    pane.Show(show);
    m_mgr.Update();
    OnPaneVisibilityChanged(paneId, show);
}

// A docked pane that is hidden gives up its dock, which is made anew from the pane's best size
// when it shows again: the best size becomes the one the pane has now, so that it comes back
// as wide (or as high) as it was. A new dock adds the pane's border and caption around its best
// size, but not its gripper.
void CMainFrame::KeepDockedSize(wxAuiPaneInfo& pane) {
    wxSize size = pane.window->GetSize();
    if (pane.HasGripper()) {
        // The window's own size leaves the gripper out. A pane 250 wide with a side gripper of 9
        // gets a best width of 259; with the gripper on top, the height grows instead.
        const int gripper = m_mgr.GetArtProvider()->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE);
        (pane.HasGripperTop() ? size.y : size.x) += gripper;
    }
    pane.BestSize(size);
}

void CMainFrame::SetPaneContentSize(int paneId, const wxSize& size) {
    wxWindow* window = GetPaneWindow(paneId);
    if (!window) {
        return;
    }
    wxAuiPaneInfo& pane = m_mgr.GetPane(window);
    // The pane may be made narrower than its content, down to 200, but not lower: 600 x 110 gives
    // a minimum of 200 x 110, and 150 x 110 keeps its full width as the minimum.
    pane.BestSize(size).MinSize(wxSize(std::min(size.x, 200), size.y));
    m_mgr.Update();
}

void CMainFrame::OnPaneClose(wxAuiManagerEvent& event) {
    wxAuiPaneInfo* pane = event.GetPane();
    if (pane && pane->window) {
        // The close button does not go through ShowPane, so the same bookkeeping is repeated here.
        // The event comes before AUI hides the pane, whose size can therefore still be read.
        if (pane->IsDocked()) {
            KeepDockedSize(*pane);
        }
        OnPaneVisibilityChanged(pane->window->GetId(), false);
        // Closing the Folders pane while its tree has the focus hands the focus to the view
        // beside it, so that the keyboard does not go on to a hidden tree.
        wxWindow* focus = wxWindow::FindFocus();
        if (pane->window->GetId() == ID_PANE_FOLDERS && focus && pane->window->IsDescendant(focus)) {
            FocusActiveView();
        }
    }
    event.Skip();
}

// The edit view, the Design List and the letter window let the wheel over the ribbon turn its
// pages while they have the keyboard.
bool CMainFrame::KeyboardTakesRibbonWheel() {
    wxWindow* focus = wxWindow::FindFocus();
    // The focus often sits on a child deep inside a pane, so descendants count too. No focus, or a
    // window not yet created, counts as not holding it.
    const auto holds = [focus](wxWindow* window) {
        return focus && window && (focus == window || window->IsDescendant(focus));
    };
    return holds(m_app.ViewEntry(VIEW_EDIT).window) || holds(m_wndDesignListPane) ||
           (m_monogramPane && holds(m_monogramPane->GetLetterWindow()));
}

void CMainFrame::FocusActiveView() {
    for (int index : {VIEW_EDIT, VIEW_SELECT}) {
        const ScreenView& entry = m_app.ViewEntry(index);
        // A view's window takes the focus only when its view is the active one; if neither is, the
        // frame itself takes it.
        if (entry.window && entry.view && m_app.GetActiveView() == entry.view) {
            entry.window->SetFocus();
            return;
        }
    }
    SetFocus();
}

// The Design List records the user's choice while its visibility is tracked; the Style page
// follows the Monogram pane; a hidden pane gives the focus to the frame.
void CMainFrame::OnPaneVisibilityChanged(int paneId, bool visible) {
    // With tracking off the pane still shows or hides, but the choice that SavePaneStates stores
    // stays as the user left it.
    if (paneId == ID_PANE_DESIGN_LIST && m_trackDesignListVisibility) {
        m_bDesignListVisible = visible ? 1 : 0;
    }
    if (paneId == ID_PANE_MONOGRAM && m_wndRibbonBar) {
        m_wndRibbonBar->ShowMonogramContext(visible);
    }
    // The focus leaves a pane that is hidden for the frame's active view.
    const wxWindow* focus = wxWindow::FindFocus();
    wxWindow* pane = GetPaneWindow(paneId);
    // The focus moves only if the hidden pane held it; hiding a pane while the user works
    // elsewhere leaves the keyboard where it is.
    if (!visible && pane && focus && (focus == pane || pane->IsDescendant(const_cast<wxWindow*>(focus)))) {
        FocusActiveView();
    }
}

void CMainFrame::ShowDesignListPane(bool show, bool track) {
    if (!m_wndDesignListPane) {
        return;
    }
    // ShowPane calls OnPaneVisibilityChanged before it returns, so the flag needs to hold for this
    // one call only and is then put back to tracking.
    m_trackDesignListVisibility = track;
    ShowPane(ID_PANE_DESIGN_LIST, show);
    m_trackDesignListVisibility = true;
}

void CMainFrame::CyclePaneFocus(int step) {
    std::vector<wxWindow*> stops;
    // The stops start with the view of the present screen, if it has a window, followed by the
    // visible panes in a fixed order. The clamp keeps the mode a valid index for the view entries.
    if (const ScreenView& active = m_app.ViewEntry(std::clamp(m_app.m_nScreenMode, 0, 2)); active.window) {
        stops.push_back(active.window);
    }
    for (int id : {ID_PANE_MONOGRAM, ID_PANE_FOLDERS, ID_PANE_DESIGN_LIST}) {
        if (IsPaneVisible(id)) {
            stops.push_back(GetPaneWindow(id));
        }
    }
    if (stops.empty()) {
        return;
    }
    const wxWindow* focus = wxWindow::FindFocus();
    // When no stop holds the focus, counting starts from the first one, so a step of 1 goes to the
    // second.
    int at = 0;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        if (focus == stops[i] || (focus && stops[i]->IsDescendant(const_cast<wxWindow*>(focus)))) {
            at = i;
        }
    }
    const int count = static_cast<int>(stops.size());
    // In C++ the remainder of a negative number is negative, so the count is added before the
    // second remainder. With 3 stops, at 0 and step -1: -1 % 3 = -1, plus 3 is 2, the last stop.
    stops[static_cast<size_t>(((at + step) % count + count) % count)]->SetFocus();
}

// ---- Status bar ----

void CMainFrame::BuildStatusBar() {
    if (!m_wndStatusBar) {
        return;
    }
    // Holds back repainting while fields are replaced and blanked, which would otherwise flicker.
    wxWindowUpdateLocker noRedraw(m_wndStatusBar);
    if (m_app.m_nScreenMode == ScreenModeEdit || m_app.m_nScreenMode == ScreenModeSelect) {
        m_statusPaneMenu->ApplyPanes();
    } else {
        m_wndStatusBar->SetFieldsCount(1);
    }
    for (int i = 0; i < m_wndStatusBar->GetFieldsCount(); ++i) {
        // Texts of the previous screen must not linger in the new fields; UpdateStatusBar and
        // UpdateHoopPane fill them again.
        m_wndStatusBar->SetStatusText(wxString(), i);
    }
}

void CMainFrame::UpdateStatusBar() {
    if (!m_wndStatusBar || m_app.m_nScreenMode != ScreenModeEdit || m_wndStatusBar->GetFieldsCount() < kStatusPaneCount) {
        return;
    }
    const CBrodalineDoc* doc = m_app.GetActiveDocument();
    // Without a document the texts are computed from a null layout. Field 0 is left out below
    // because it belongs to UpdateHoopPane.
    const StatusBarTexts texts = ComputeStatusBarTexts(doc ? &doc->m_layout : nullptr, m_app.m_nMachineType);
    m_wndStatusBar->SetStatusText(platform::ToWx(texts.dimensions), 1);
    m_wndStatusBar->SetStatusText(platform::ToWx(texts.stitches), 2);
    m_wndStatusBar->SetStatusText(platform::ToWx(texts.colors), 3);
    m_wndStatusBar->SetStatusText(platform::ToWx(texts.machine), 4);
}

void CMainFrame::UpdateHoopPane() {
    const CBrodalineDoc* doc = m_app.GetActiveDocument();
    if (!m_wndStatusBar || !doc || m_wndStatusBar->GetFieldsCount() < kStatusPaneCount) {
        return;
    }
    m_wndStatusBar->SetStatusText(platform::ToWx(FormatHoopLabel(doc->GetHoopCode())), 0);
}

void CMainFrame::RecalcRibbonLayout() {
    if (m_wndStatusBar && m_app.m_nScreenMode != ScreenModeNone && m_app.m_nScreenMode != ScreenModeSelect) {
        // No ribbon layout is calculated here. Refresh only marks the status bar for painting, and
        // Update paints it at once instead of with the next paint event.
        m_wndStatusBar->Refresh();
        m_wndStatusBar->Update();
    }
}

// ---- Ribbon ----

bool CMainFrame::ShowsNormalCategories() const {
    // Before Create has made the ribbon, the answer is true.
    return m_wndRibbonBar == nullptr || m_wndRibbonBar->ShowsNormalCategories();
}

void CMainFrame::ShowContextCategories(int key) {
    if (m_wndRibbonBar) {
        m_wndRibbonBar->ShowContextCategories(key);
    }
}

void CMainFrame::SelectHoopGalleryItem() {
    const CBrodalineDoc* doc = m_app.GetActiveDocument();
    if (m_bPrintPreview || m_app.m_nScreenMode != ScreenModeEdit || !doc || !m_wndRibbonBar) {
        return;
    }
    // Stays -1 when the document's hoop is not in the list, and is passed to the ribbon all the
    // same; of several entries with the same code the first one counts.
    int index = -1;
    for (size_t i = 0; i < m_app.m_hoopList.size(); ++i) {
        if (m_app.m_hoopList[i].nHoopCode == doc->GetHoopCode()) {
            index = static_cast<int>(i);
            break;
        }
    }
    m_wndRibbonBar->SelectHoopItem(index);
}

void CMainFrame::UpdateSizeRotateEdits() {
    const CBrodalineDoc* doc = m_app.GetActiveDocument();
    if (!doc || !m_wndRibbonBar) {
        return;
    }
    const CEmbNode* selected = nullptr;
    int count = 0;
    for (const CEmbNode* node : doc->m_layout.m_nodes) {
        if (node->m_selected) {
            selected = node;
            ++count;
        }
    }
    wxTextCtrl* resize = m_wndRibbonBar->GetEditBox(ID_EDIT_RESIZE);
    wxTextCtrl* rotate = m_wndRibbonBar->GetEditBox(ID_EDIT_ROTATE);
    // The boxes show numbers for a single selected node only; with none or several selected they
    // are blank, as one number could not stand for them. ChangeValue, unlike SetValue, sends no
    // text event, so filling a box is not taken for typing.
    resize->ChangeValue(count == 1 ? wxString::Format("%d", selected->m_scalePercent) : wxString());
    rotate->ChangeValue(count == 1 ? wxString::Format("%d", selected->m_angle) : wxString());
}

void CMainFrame::ClearSizeRotateEdits() {
    if (m_wndRibbonBar) {
        m_wndRibbonBar->GetEditBox(ID_EDIT_RESIZE)->ChangeValue(wxString());
        m_wndRibbonBar->GetEditBox(ID_EDIT_ROTATE)->ChangeValue(wxString());
    }
}

void CMainFrame::SetMonogramPane(CMonogramPane* pane) {
    m_monogramPane = pane;
    // The old lettering goes before the new one is made: a plain assignment would build the new
    // object first and have both alive at once. A null pane leaves none.
    m_lettering.reset();
    if (pane && m_wndRibbonBar) {
        m_lettering = std::make_unique<CMainFrameLettering>(*this, *m_wndRibbonBar, *pane, m_app.IsJapaneseInterface());
        m_lettering->RegisterHandlers();
    }
}

void CMainFrame::SetMonogramFont(int fontType) {
    if (m_lettering) {
        m_lettering->Commands().SetMonogramFont(fontType);
        // A copy is kept in the frame, taken after the call so that it holds the gallery item the
        // lettering settled on.
        m_nFontGalleryItem = m_lettering->Commands().m_nFontGalleryItem;
    } else {
        // Without lettering there is nothing to set the font on, so the Monogram pane is opened
        // instead.
        ShowPane(ID_PANE_MONOGRAM, true);
    }
}

// The look's own colours, or the toolkit's drawing where the display cannot show them (a
// high-contrast theme, 8 bits a pixel or fewer); the chosen look is kept for a better display.
void CMainFrame::OnApplicationLook(int id, bool store) {
    wxBusyCursor wait;
    id = NormalizeLookId(id);
    m_app.m_nAppLook = id;
    // The scheme is worked out from the style look in force before this call, and the pane look
    // further down from the new one, so these two lines must not change places.
    const LookScheme scheme = SchemeForLook(id, m_currentStyleLook);
    m_currentStyleLook = StyleAfterLook(id, m_currentStyleLook);
    if (LooksDrawTheirOwnColours(CurrentLookDisplay())) {
        wxRibbonArtProvider* art = scheme.art == RibbonArt::Flat
                                       ? static_cast<wxRibbonArtProvider*>(new wxRibbonAUIArtProvider)
                                       : new wxRibbonMSWArtProvider;
        art->SetColourScheme(Rgb(scheme.primary), Rgb(scheme.secondary), Rgb(scheme.tertiary));
        // Has to follow SetColourScheme, which derives the art's colours anew and would overwrite
        // this one.
        art->SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, Rgb(scheme.disabledText));
        m_wndRibbonBar->ApplyArt(art);
        ApplyPaneLook(m_mgr, m_wndStatusBar, PaneLookFor(id, m_currentStyleLook));
    } else {
        m_wndRibbonBar->ApplyArt(CCustomRibbonBar::ToolkitArt());
        ApplyToolkitPaneLook(m_mgr, m_wndStatusBar);
    }
    Refresh();
    // Applying the look at the start or after a theme change passes false, so the stored value
    // changes only when a caller asks for it.
    if (store) {
        platform::CurrentSettings().WriteDword(kWorkspaceKey, kApplicationLookValue, static_cast<std::uint32_t>(id));
    }
}

// ---- Document ----

void CMainFrame::OnDocumentTitleChanged() {
    SetTitle(platform::ToWx(m_doc.GetTitle()) + " - " + Text(IDS_APP_TITLE));
}

void CMainFrame::AddToRecentFileList(const std::filesystem::path& path) {
    // Changes the list in memory only; SavePaneStates writes it to the settings when the window
    // closes.
    m_recentFiles.Add(path);
}

// The toolkit counts these calls, so the ordinary cursor returns only when EndWaitCursor has been
// called as often as this.
void CMainFrame::BeginWaitCursor() { wxBeginBusyCursor(); }

void CMainFrame::EndWaitCursor() { wxEndBusyCursor(); }

void CMainFrame::FocusEditView() {
    if (wxWindow* view = m_app.ViewEntry(VIEW_EDIT).window) {
        view->SetFocus();
    }
}
