#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/cmndata.h>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/setup/PrintSetup.h"
#include "Brodaline/app/wx/ScreenViews.h"
#include "Brodaline/app/wx/StartupOptions.h"
#include "Brodaline/app/wx/WxFileDialogs.h"
#include "platform/wx/WxMessageService.h"

class CBrodalineDoc;
class CGtkPrinterList;
class CInstanceServer;
class CMainFrame;
class wxHtmlHelpController;

namespace platform {
class FileSettingsStore;
} // namespace platform

// The one application object: the start-up in its 21 steps, the screens of the view table, the
// printer defaults, help and About, and the shutdown. The wxApp of the program (BrodalineMain.cpp)
// owns it; tests and tools run the same start-up with their own options.
class CBrodalineApp : public CBrodalineAppBase {
public:
    explicit CBrodalineApp(StartupOptions options = {});
    ~CBrodalineApp() override;

    StartResult InitInstance();
    // Frees what the start bound, in order; safe after a start that ended early.
    void ExitInstance();

    CMainFrame* GetMainFrame() const { return m_frame; }
    const ScreenView& ViewEntry(int index) const { return m_views[static_cast<std::size_t>(index)]; }
    // Opens a file as the document (its path, the recent files, a fresh undo history); its error
    // is shown on failure. No save question: the caller asks first.
    bool OpenDocumentFile(const std::filesystem::path& path);

    void OnAppAbout();
    void OnHelp();
    const std::filesystem::path& HelpFile() const { return m_helpFile; }
    // The folder of the program's libraries, language module and help book.
    const std::filesystem::path& ProgramFolder() const { return m_programFolder; }

    // The printer settings every print starts from (the Print Setup's template and header
    // are kept in the print state, GetEmbPrint()).
    wxPrintData& PrintData() { return m_printData; }
    // Sets the default printer settings' orientation.
    void SetDefaultPrinterOrientation(bool landscape);
    // The printers of the print system, listed from the start on without waiting for them.
    CGtkPrinterList& Printers() { return *m_printers; }

    // Called by the frame when it is destroyed.
    void OnFrameDestroyed();
    // Raises the main window (restored when minimised, its open dialog in front): the answer to a
    // second start.
    void RaiseMainWindow();

protected:
    void ExchangeViewWindows(int oldIndex, int newIndex) override;

private:
    // The start-up steps, in order.
    bool CheckSingleInstance();            // 1
    void WriteFirstRunDefaults();          // 2
    void EnterSampleFolder();              // 3
    void ChooseLanguage();                 // 4
    void ReadViewSettingsStep();           // 5
    void InitControls();                   // 6
    void InitFramework();                  // 7
    void ParseCommandLine();               // 8
    void BuildMachineHoops();              // 9
    void SetPrinterDefaults();             // 10
    bool CreateFrameAndDocument();         // 11
    void CreateViews();                    // 12
    bool StartDocument();                  // 13
    void SetUpDesignListPane();            // 14
    void SetHelpFile();                    // 15
    void CopySamples();                    // 16
    void TellOfUnreadableSettings();
    void BindTransferLibrary();            // 17
    void BindPreviewLibrary();             // 18
    void BuildJumpList();                  // 19
    void ShowEditScreen();                 // 20

    void OpenSettings();

    StartupOptions m_options;
    std::unique_ptr<platform::SettingsStore> m_ownSettings;
    platform::FileSettingsStore* m_settingsFile = nullptr;  // m_ownSettings when it is the user's file
    platform::WxMessageService m_wxMessages;
    CWxFileDialogs m_wxFileDialogs;
    std::unique_ptr<CInstanceServer> m_instance;
    std::unique_ptr<CBrodalineDoc> m_document;
    CMainFrame* m_frame = nullptr;
    std::array<ScreenView, 3> m_views{};
    std::filesystem::path m_programFolder;
    std::filesystem::path m_helpFile;
    std::unique_ptr<wxHtmlHelpController> m_help;
    wxPrintData m_printData;
    std::unique_ptr<CGtkPrinterList> m_printers;
    std::filesystem::path m_launchFolder;  // the current folder when the program started
    std::filesystem::path m_commandLineFile;
    bool m_commandLineFileOpened = false;
    std::uint32_t m_designListIsVisible = 1;  // the stored state of the Design List pane
    bool m_started = false;
};

// The settings key and value under which the Design List pane's visibility is kept.
inline constexpr std::u16string_view kDesignListPaneKey = u"software\\Orvane\\Brodaline\\Workspace\\BasePane-187";
inline constexpr std::u16string_view kPaneVisibleValue = u"IsVisible";
