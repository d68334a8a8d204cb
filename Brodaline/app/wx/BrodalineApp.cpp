#include "Brodaline/app/wx/BrodalineApp.h"

#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/tooltip.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/FileDialogs.h"
#include "Brodaline/app/InstanceChannel.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/wx/AboutDlg.h"
#include "Brodaline/app/wx/GtkPrinterList.h"
#include "Brodaline/app/wx/InstanceServer.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/colours/ColourDialogTemplates.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/wx/ResXrc.h"
#include "Brodaline/shapeconv/wx/OrdShapeDialog.h"
#include "platform/FileSettingsStore.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"

namespace fs = std::filesystem;

namespace {

constexpr char kLanguageModule[] = "BrodalineJ";

// The pages of a book that were never shown (the help window's Index and Search) keep the small
// size their lists were made with, smaller than the lists' own scroll bars, until they are first
// chosen; the toolkit lays them out in that size when the window opens and complains of every such
// list. They are laid out in the book's size before.
void LayOutHiddenPages(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            for (size_t i = 0; i < book->GetPageCount(); ++i) {
                if (book->GetPage(i) != book->GetCurrentPage()) {
                    book->GetPage(i)->SetSize(book->GetClientSize());
                    book->GetPage(i)->Layout();
                }
            }
        }
        LayOutHiddenPages(child);
    }
}

// The help window is laid out whole before it is first shown.
class CHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        frame->Layout();
        LayOutHiddenPages(frame);
        return frame;
    }
};

} // namespace

CBrodalineApp::CBrodalineApp(StartupOptions options)
    : m_options(std::move(options)), m_printers(std::make_unique<CGtkPrinterList>()) {
    std::error_code ec;
    m_launchFolder = fs::current_path(ec);  // before the sample folder becomes current
    m_programFolder = m_options.programFolder.empty() ? platform::ProgramFolder() : m_options.programFolder;
    if (!m_options.sampleSourceFolder.empty()) {
        m_sampleSourceFolder = m_options.sampleSourceFolder;
    }
    if (!m_options.sampleFolder.empty()) {
        m_sampleFolder = m_options.sampleFolder;
    }
}

CBrodalineApp::~CBrodalineApp() {
    ExitInstance();
}

// The start-up, in the order of its steps.
StartResult CBrodalineApp::InitInstance() {
    if (!CheckSingleInstance()) {                   // 1. one running instance
        return StartResult::AnotherInstance;
    }
    WriteFirstRunDefaults();                        // 2. first-run settings
    EnterSampleFolder();                            // 3. the sample folder becomes current
    ChooseLanguage();                               // 4. language and language module
    ReadViewSettingsStep();                         // 5. grid, centre line, Design List pane
    InitControls();                                 // 6. images, templates; bindings cleared
    InitFramework();                                // 7. messages, file dialogs, tooltips
    ParseCommandLine();                             // 8. one optional file name
    BuildMachineHoops();                            // 9. machine type and its hoops
    SetPrinterDefaults();                           // 10. portrait; A4 or Letter
    if (!CreateFrameAndDocument()) {                // 11. frame, document, placeholder view
        return StartResult::Failed;
    }
    CreateViews();                                  // 12. edit and design-select views
    if (!StartDocument()) {                         // 13. a new layout, the command-line file
        return StartResult::Failed;
    }
    SetUpDesignListPane();                          // 14. Design List pane; second starts reach us
    SetHelpFile();                                  // 15. the help book
    TellOfUnreadableSettings();                     //     a settings file kept aside
    CopySamples();                                  // 16. sample designs, once
    BindTransferLibrary();                          // 17. Sendora
    BindPreviewLibrary();                           // 18. Peekwell
    BuildJumpList();                                // 19. (none on this platform)
    ShowEditScreen();                               // 20. the edit screen with the default hoop
    m_started = true;
    return StartResult::Running;                    // 21.
}

bool CBrodalineApp::CheckSingleInstance() {
    if (!m_options.singleInstance) {
        return true;
    }
    const fs::path folder = m_options.runtimeFolder.empty() ? CInstanceChannel::RuntimeFolder() : m_options.runtimeFolder;
    m_instance = std::make_unique<CInstanceServer>(folder);
    if (m_instance->IsAnotherRunning()) {
        m_instance->RaiseRunningInstance();  // its command line is not passed on
        m_instance.reset();
        return false;
    }
    return true;
}

void CBrodalineApp::OpenSettings() {
    if (m_options.settings) {
        platform::SetCurrentSettings(m_options.settings);
        return;
    }
    const fs::path folder = platform::UserConfigFolder();
    if (folder.empty()) {
        m_ownSettings = std::make_unique<platform::MemorySettingsStore>();
    } else {
        auto file = std::make_unique<platform::FileSettingsStore>(folder / "settings");
        m_settingsFile = file.get();
        m_ownSettings = std::move(file);
    }
    platform::SetCurrentSettings(m_ownSettings.get());
}

void CBrodalineApp::WriteFirstRunDefaults() {
    OpenSettings();
    InitProductKeyDefaults();
    InitSettingsKeyDefaults();
}

// The sample folder becomes the current directory; when it cannot, it is created for the next
// start.
void CBrodalineApp::EnterSampleFolder() {
    if (!m_options.enterSampleFolder || m_sampleFolder.empty()) {
        return;
    }
    std::error_code ec;
    fs::current_path(m_sampleFolder, ec);
    if (ec) {
        fs::create_directories(m_sampleFolder, ec);
    }
}

// A missing language module leaves the interface English without a message. The module brings
// its texts, and the dialog templates and pictures it carries; a template of the module is used
// only when it fits the built-in one of its name, so every room's templates are registered first.
void CBrodalineApp::ChooseLanguage() {
    ReadLanguage();
    if (m_nLanguage == kLanguageJapanese) {
        m_bLanguageModuleLoaded = BrodalineTexts().LoadLanguageModule(m_programFolder, kLanguageModule);
    }
    if (m_bLanguageModuleLoaded) {
        InitColourDialogTemplates();
        InitLetteringXrc();
        InitOrdDialogResources();
        PutLanguageModuleTemplatesInForce();
    }
}

void CBrodalineApp::ReadViewSettingsStep() {
    ReadViewSettings();
    m_designListIsVisible = platform::CurrentSettings().ReadDword(kDesignListPaneKey, kPaneVisibleValue, 1);
}

void CBrodalineApp::InitControls() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxInitAllImageHandlers();
    }
    InitBrodalineResources();
    m_libraries.Release();
}

void CBrodalineApp::InitFramework() {
    platform::SetCurrentMessages(m_options.messages ? m_options.messages : &m_wxMessages);
    SetCurrentFileDialogs(m_options.fileDialogs ? m_options.fileDialogs : &m_wxFileDialogs);
    wxToolTip::Enable(true);
}

// A relative name is the launch folder's, not the sample folder's that is current by now.
void CBrodalineApp::ParseCommandLine() {
    if (!m_options.arguments.empty() && !m_options.arguments.front().empty()) {
        m_commandLineFile = m_launchFolder / m_options.arguments.front();
    }
}

void CBrodalineApp::BuildMachineHoops() {
    ReadMachineType();
}

// The print system's default printer is looked for from here on; the settings name no printer
// until Print Setup chooses one, and printing goes to the default printer until then.
void CBrodalineApp::SetPrinterDefaults() {
    m_printers->Refresh();
    m_printData.SetOrientation(wxPORTRAIT);
    m_printData.SetPaperId(DefaultPaperFor(m_nLanguage, m_bLanguageModuleLoaded) == PaperKind::A4 ? wxPAPER_A4
                                                                                                   : wxPAPER_LETTER);
}

bool CBrodalineApp::CreateFrameAndDocument() {
    m_document = std::make_unique<CBrodalineDoc>(*this);
    m_pDocument = m_document.get();
    m_frame = new CMainFrame(*this, *m_document);
    if (!m_frame->Create()) {
        m_frame->Destroy();
        return false;
    }
    m_wxMessages.SetOwner(m_frame);
    m_views[VIEW_PLACEHOLDER] = CreatePlaceholderView(m_frame->GetViewHost(), *m_document);
    m_pViews[VIEW_PLACEHOLDER] = m_views[VIEW_PLACEHOLDER].view;
    m_frame->GetViewHost()->GetSizer()->Add(m_views[VIEW_PLACEHOLDER].window, 1, wxEXPAND);
    SwitchView(VIEW_PLACEHOLDER);
    return true;
}

void CBrodalineApp::CreateViews() {
    m_nScreenMode = ScreenModeNone;
    CreatePaneContents(*m_frame, *m_document);
    wxWindow* host = m_frame->GetViewHost();
    m_views[VIEW_EDIT] = CreateEditView(host, *m_document, *m_frame);
    m_views[VIEW_SELECT] = CreateSelectView(host, *m_document, *m_frame);
    for (int index : {VIEW_EDIT, VIEW_SELECT}) {
        ScreenView& entry = m_views[static_cast<std::size_t>(index)];
        entry.window->Hide();
        host->GetSizer()->Add(entry.window, 1, wxEXPAND);
        m_pViews[static_cast<std::size_t>(index)] = entry.view;
        entry.view->OnInitialUpdate(*m_document);
    }
    m_frame->Show();
    m_frame->Update();
}

// A new layout; a file named on the command line is opened with every view present. A file
// that cannot be opened shows its error and the start goes on with the empty layout.
bool CBrodalineApp::StartDocument() {
    if (!m_document->OnNewDocument()) {
        return false;
    }
    if (!m_commandLineFile.empty()) {
        m_commandLineFileOpened = OpenDocumentFile(m_commandLineFile);
    }
    return true;
}

bool CBrodalineApp::OpenDocumentFile(const fs::path& path) {
    const bool opened = m_document->OnOpenDocument(path);
    if (opened) {
        m_document->SetPathName(path);
    }
    m_document->ResetUndoHistory();
    return opened;
}

void CBrodalineApp::SetUpDesignListPane() {
    // With a file the pane is shown as stored; without one it starts hidden (a pane the user
    // keeps shows again with the edit screen, which shows it as m_bDesignListVisible says).
    m_frame->m_bDesignListVisible = m_designListIsVisible != 0 ? 1 : 0;
    m_frame->ShowDesignListPane(m_commandLineFileOpened && m_designListIsVisible != 0, false);
    if (m_instance) {
        m_instance->Listen([this] { RaiseMainWindow(); });
    }
}

void CBrodalineApp::SetHelpFile() {
    const char* name = m_nLanguage == kLanguageJapanese ? "BrodalineHelpJ.htb" : "BrodalineHelp.htb";
    m_helpFile = m_programFolder / name;
}

// A settings file that could not be read was not written over: the user is told where it was
// kept (the first-run defaults moved it aside), or that nothing is saved while it is in the way.
void CBrodalineApp::TellOfUnreadableSettings() {
    if (!m_settingsFile || m_settingsFile->State() != platform::FileSettingsStore::FileState::Unreadable) {
        return;
    }
    const std::u16string file = platform::PathToUtf16(m_settingsFile->File());
    const std::u16string text =
        m_settingsFile->KeptAs().empty()
            ? platform::FormatText(LoadResString(IDS_SETTINGS_FILE_NOT_KEPT), {file})
            : platform::FormatText(LoadResString(IDS_SETTINGS_FILE_KEPT),
                                   {file, platform::PathToUtf16(m_settingsFile->KeptAs())});
    ShowResMessageText(text, IDS_WARNING, platform::MessageIcon::Warning);
}

void CBrodalineApp::CopySamples() {
    if (!CopySampleData()) {
        ShowResMessage(IDS_SAMPLE_COPY_FAILED, IDS_WARNING, platform::MessageIcon::Warning);
    }
}

void CBrodalineApp::BindTransferLibrary() {
    const bool bound = m_libraries.BindTransferLibrary(m_programFolder, m_nLanguage);
    m_frame->m_bTransferLibraryLoaded = bound;
    if (!bound) {
        ShowResMessage(IDS_DLL_LOAD_ERROR, IDS_WARNING, platform::MessageIcon::Warning);
    }
}

void CBrodalineApp::BindPreviewLibrary() {
    m_libraries.BindPreviewLibrary(m_programFolder, m_nLanguage);
}

// Desktops here keep no jump lists of their own; nothing to build.
void CBrodalineApp::BuildJumpList() {}

// The edit screen with the machine's default hoop. A file opened from the command line keeps
// the hoop chosen for it: its designs were tested against that hoop, and a smaller default hoop
// would refuse them.
void CBrodalineApp::ShowEditScreen() {
    if (SwitchView(VIEW_EDIT) == nullptr) {
        return;
    }
    if (!m_commandLineFileOpened) {
        m_document->m_bHoopChanged = true;
        m_document->ChangeHoop(m_nDefaultHoop);
        m_frame->BuildStatusBar();
        m_frame->RecalcRibbonLayout();
        m_frame->UpdateHoopPane();
        m_frame->UpdateStatusBar();
    }
    m_frame->SelectHoopGalleryItem();
    m_document->UpdateAllViews();
}

void CBrodalineApp::ExchangeViewWindows(int oldIndex, int newIndex) {
    wxWindow* next = m_views[static_cast<std::size_t>(newIndex)].window;
    wxWindow* previous = oldIndex >= 0 ? m_views[static_cast<std::size_t>(oldIndex)].window : nullptr;
    if (previous) {
        previous->Hide();
    }
    next->Show();
    next->GetParent()->Layout();
    next->Refresh();
    // The view shown takes the keyboard, as an activated view does.
    next->SetFocus();
}

void CBrodalineApp::RaiseMainWindow() {
    if (!m_frame) {
        return;
    }
    if (m_frame->IsIconized()) {
        m_frame->Iconize(false);
    }
    m_frame->Show();
    m_frame->Raise();
    // Its open popup (a dialog owned by it) comes in front of it.
    for (wxWindow* window : wxTopLevelWindows) {
        if (window != m_frame && window->GetParent() == m_frame && window->IsShown()) {
            window->Raise();
        }
    }
}

void CBrodalineApp::OnAppAbout() {
    CAboutDlg dialog(m_frame);
    dialog.ShowModal();
}

void CBrodalineApp::OnHelp() {
    std::error_code ec;
    if (!fs::is_regular_file(m_helpFile, ec)) {
        ShowResMessageText(LoadResString(IDS_HELP_FILE_MISSING) + platform::PathToUtf16(m_helpFile), IDS_APP_TITLE,
                           platform::MessageIcon::Warning);
        return;
    }
    if (!m_help) {
        if (!wxFileSystem::HasHandlerForPath("file:x.zip#zip:y")) {
            wxFileSystem::AddHandler(new wxZipFSHandler);  // the book is a zip archive
        }
        m_help = std::make_unique<CHelpController>(wxHF_DEFAULT_STYLE, m_frame);
        m_help->AddBook(wxFileName(m_helpFile.string()));
    }
    m_help->DisplayContents();
}

void CBrodalineApp::SetDefaultPrinterOrientation(bool landscape) {
    m_printData.SetOrientation(landscape ? wxLANDSCAPE : wxPORTRAIT);
}

void CBrodalineApp::OnFrameDestroyed() {
    m_help.reset();
    m_frame = nullptr;
    m_pMainFrame = nullptr;
    m_views = {};
    m_pViews = {};
    ForgetActiveView();
    m_wxMessages.SetOwner(nullptr);
}

// In the order of the shutdown: the libraries (transfer, then preview), the language module,
// the single-instance channel; then what the start set for the program's routines.
void CBrodalineApp::ExitInstance() {
    if (m_frame) {
        delete m_frame;  // only when the frame outlived the run (tests); it tells OnFrameDestroyed
    }
    m_libraries.Release();
    if (m_bLanguageModuleLoaded) {
        WithdrawLanguageModuleTemplates();
        BrodalineTexts().UnloadLanguageModule();
        m_bLanguageModuleLoaded = false;
    }
    m_instance.reset();
    m_document.reset();
    m_pDocument = nullptr;
    m_printers = std::make_unique<CGtkPrinterList>();  // a listing that runs on goes nowhere
    if (m_started || m_ownSettings || m_options.settings) {
        platform::SetCurrentMessages(nullptr);
        SetCurrentFileDialogs(nullptr);
        platform::SetCurrentSettings(nullptr);
    }
    m_settingsFile = nullptr;
    m_ownSettings.reset();
    m_started = false;
}
