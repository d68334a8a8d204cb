#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/MainFrameInterface.h"
#include "Brodaline/app/RecentFileList.h"
#include "Brodaline/lettering/LetteringFrame.h"
#include "Brodaline/lettering/MonogramPaneHost.h"
#include "Brodaline/views/DesignSelectHost.h"
#include "Brodaline/views/ShapeReeditor.h"

class CBrodalineApp;
class CBrodalineDoc;
class CCustomRibbonBar;
class CFrameCommands;
class CGtkPrintJob;
class CLayoutPreviewPane;
class CMainFrameLettering;
class CMainFrameWindows;
class CMonogramPane;
class CStatusBarPaneMenu;
class IOrdDialogHost;
class wxAuiManagerEvent;
class wxRibbonButtonBarEvent;
class wxRibbonGalleryEvent;
class wxPanel;
class wxStatusBar;

// The program's one top-level window: the ribbon, the status bar with its five panes, the
// docking panes (Monogram, Folders, Design List) around the view host that holds the screens,
// the interface states the views read, and the refresh routines they call. Commands are
// dispatched through the command table: a command runs only when it has a handler and its rule
// enables it; every idle moment brings the ribbon's states in step with the rules. It is the
// host the design-select screen and the lettering windows reach it through, and it opens the
// shape dialogs (the conversion commands and the edit view's re-edit of a converted design).
class CMainFrame : public wxFrame,
                   public IMainFrame,
                   public IDesignSelectHost,
                   public ILetteringFrame,
                   public IMonogramPaneHost,
                   public IShapeReeditor {
public:
    using CommandHandler = std::function<void()>;

    CMainFrame(CBrodalineApp& app, CBrodalineDoc& doc);
    ~CMainFrame() override;

    // The creation steps: ribbon, status bar, look, docking panes. False when a part could not
    // be made (the start then ends).
    bool Create();

    // IMainFrame.
    void SelectHoopGalleryItem() override;
    void ShowDesignListPane(bool show, bool track) override;
    void BuildStatusBar() override;
    void UpdateStatusBar() override;
    void UpdateHoopPane() override;
    void RecalcRibbonLayout() override;
    void UpdateSizeRotateEdits() override;
    void ClearSizeRotateEdits() override;
    void SetMonogramFont(int fontType) override;
    wxWindow* MainWindow() override { return this; }
    bool IsPrintPreview() const override { return m_bPrintPreview; }
    // The print preview while it is open (null otherwise).
    CLayoutPreviewPane* GetPrintPreview() const { return m_preview; }
    bool ShowsNormalCategories() const override;
    void ShowContextCategories(int key) override;
    void OnDocumentTitleChanged() override;
    void AddToRecentFileList(const std::filesystem::path& path) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void FocusEditView() override;
    bool OnOrdConverted(const std::uint8_t* image, std::size_t length) override;

    // IDesignSelectHost.
    bool HasDocument() const override;
    bool AddDesignsFromBuffer(const std::uint8_t* bytes, std::size_t length, int fileType) override;
    void ShowDesignLoadError() override;
    void ActivateEditView() override;
    void PushUndo(int operation) override;
    void ShowFoldersPane(bool show) override;

    // ILetteringFrame: a lettering node added as one edit; the letter window hears the answer
    // afterwards.
    bool InsertLetters(std::unique_ptr<CEmbCompData> node, int source) override;
    bool GetActiveHoopCode(int& hoopCode) const override;

    // IMonogramPaneHost.
    void ShowMonogramPane() override;
    void ShowStyleContext(bool show) override;

    // The Monogram pane's contents, once they are made (null until then); the lettering
    // commands of the ribbon start working with them.
    void SetMonogramPane(CMonogramPane* pane);
    CMonogramPane* GetMonogramPane() const { return m_monogramPane; }

    wxWindow* GetPaneWindow(int paneId) const override;
    void ShowPane(int paneId, bool show) override;
    bool IsPaneVisible(int paneId) const override;

    // A pane's contents need at least this size (the pane grows to it).
    void SetPaneContentSize(int paneId, const wxSize& size);

    // The window that holds the screens' views.
    wxWindow* GetViewHost() const { return m_viewHost; }
    CCustomRibbonBar* GetRibbonBar() const { return m_wndRibbonBar; }
    wxStatusBar* GetStatusPanes() const { return m_wndStatusBar; }
    // The docking panes' manager (its art carries the look).
    wxAuiManager& GetPaneManager() { return m_mgr; }

    // Commands: a handler per command id (later handlers replace earlier ones).
    void SetCommandHandler(int id, CommandHandler handler);
    bool HasCommandHandler(int id) const { return m_handlers.contains(id); }
    // Runs a command as the ribbon would: only when it has a handler and is enabled.
    bool ExecuteCommand(int id);
    CommandState GetCommandState(int id) const;
    // The update handlers: every command's enabled and mark state from the table's rules.
    void UpdateCommandStates();
    // The commands of the table's actions (layout editing, view, files, hoop, select screen).
    CFrameCommands& Commands() { return *m_commands; }
    // The Delete command, as the edit view's Delete key runs it.
    void OnDeleteDesigns();
    // The limit check of a flattened design before it is written: false after its message.
    bool CheckDesignLimits(const CEmbNode& node) const;

    // IShapeReeditor: the edit view's double click and WM_REEDIT_DESIGN reopen a converted
    // design in the dialog of its shape with its stored settings and STX bytes.
    void RunReeditDialog(OrdShapeFamily family, const tagOrdSetting& record,
                         std::span<const std::uint8_t> stx) override;

    // The application look (205..219): the ribbon's art and colours, stored for the next start.
    void OnApplicationLook(int id, bool store = true);

    bool m_bPrintPreview = false;

private:
    void KeepDockedSize(wxAuiPaneInfo& pane);
    void CreateDockingPanes();
    wxPanel* AddDockingPane(int paneId, int direction, const wxSize& size);
    void RestorePaneStates();
    void SavePaneStates();
    void BindEvents();
    void SetAccelerators();
    void RegisterHandlers();
    CommandContext CurrentContext() const;
    void ShowCommandMenu(wxRibbonButtonBarEvent& event);
    void OnRibbonButton(wxRibbonButtonBarEvent& event);
    void OnGallery(wxRibbonGalleryEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnEditEnter(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    // The window of the active view takes the focus (the frame when there is none).
    void FocusActiveView();
    void OnDropFiles(wxDropFilesEvent& event);
    void OnPaneVisibilityChanged(int paneId, bool visible);
    void OpenRecentFile(int index);
    void OpenFileAsked(const std::filesystem::path& path);
    void CyclePaneFocus(int step);

    // Handlers of this window's own commands.
    void OnPrint(bool prompt);
    void Print(bool dialog, const std::u16string& printer);
    void OnPrintPreview();
    void OnPrintSetup();
    void OnModelSelect();
    void OnLanguageSelect();
    void OnToggleStatusBar();
    void OnWriteDesign();
    // The shape conversion: Convert STX File for the chosen gallery item, the template road, and
    // what their dialogs reach of the program.
    void OnConvertStxFile();
    void OnTemplateConvert();
    IOrdDialogHost& ShapeDialogHost();

    CBrodalineApp& m_app;
    CBrodalineDoc& m_doc;
    wxAuiManager m_mgr;
    wxPanel* m_dockSite = nullptr;
    wxPanel* m_viewHost = nullptr;
    CCustomRibbonBar* m_wndRibbonBar = nullptr;
    wxStatusBar* m_wndStatusBar = nullptr;
    std::unique_ptr<CStatusBarPaneMenu> m_statusPaneMenu;
    wxPanel* m_wndMonogramPane = nullptr;
    wxPanel* m_wndFolderPane = nullptr;
    wxPanel* m_wndDesignListPane = nullptr;
    CMonogramPane* m_monogramPane = nullptr;
    std::unique_ptr<CMainFrameLettering> m_lettering;
    std::unique_ptr<IOrdDialogHost> m_shapeDialogHost;
    CRecentFileList m_recentFiles;
    CLayoutPreviewPane* m_preview = nullptr;  // while the print preview is open
    bool m_reopenPreview = false;             // Print Setup rebuilds an open preview
    std::set<CGtkPrintJob*> m_printJobs;      // the print jobs that run on
    std::unique_ptr<CMainFrameWindows> m_commandWindows;
    std::unique_ptr<CFrameCommands> m_commands;
    std::map<int, CommandHandler> m_handlers;
    std::map<int, CommandState> m_appliedStates;
    int m_currentStyleLook = 216;
    bool m_trackDesignListVisibility = true;
    bool m_closing = false;
};
