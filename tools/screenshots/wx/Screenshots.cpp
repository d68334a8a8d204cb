// Writes a picture of the main window and of each dialog of the application shell, so that they
// can be looked at: the edit screen (empty, and with a sample layout), the design-select screen,
// the ribbon in each look, and the About, Model Selection, Language Selection, Print Setup and
// background colour dialogs. Runs the program's own start-up with settings kept in memory.
//
//   screenshots OUTDIR [SAMPLEDIR]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>

#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/AboutDlg.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/ColoringDialog.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/LanguageSelectDialog.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/ModelSelectCmbDialog.h"
#include "Brodaline/app/wx/GtkPrinterList.h"
#include "Brodaline/app/wx/PrintSetupDialog.h"
#include "platform/MemorySettingsStore.h"
#include "platform/MessageService.h"
#include "tests/support/wx/GuiTest.h"

namespace fs = std::filesystem;

namespace {

// Messages are not shown while the pictures are taken; they are listed instead.
class ListedMessages : public platform::MessageService {
public:
    platform::MessageResult Show(std::u16string_view text, std::u16string_view, platform::MessageIcon,
                                 platform::MessageButtons) override {
        std::string utf8(text.begin(), text.end());
        std::printf("message: %s\n", utf8.c_str());
        return platform::MessageResult::Ok;
    }
};

bool Save(wxWindow* window, const std::string& name) {
    guitest::Pump(200);
    const bool saved = guitest::SaveScreenshot(window, name);
    std::printf("%s %s/%s.png\n", saved ? "wrote" : "could not write", guitest::ScreenshotDir().c_str(), name.c_str());
    return saved;
}

bool SaveDialog(wxDialog& dialog, const std::string& name) {
    dialog.TransferDataToWindow();
    dialog.Move(40, 40);
    dialog.Show();
    const bool saved = Save(&dialog, name);
    dialog.Hide();
    return saved;
}

// A dialog of the system, placed by the system: the picture is of the screen under the frame.
bool SaveSystemDialog(wxDialog& dialog, wxWindow* frame, const std::string& name) {
    dialog.Show();
    guitest::Pump(500);
    const bool saved = Save(frame, name);
    dialog.Hide();
    return saved;
}

// The pictures are taken with the event loop pumped by hand (as the GUI tests do), outside any
// event handler, so every window has painted before it is captured.
class Screenshots {
public:
    explicit Screenshots(fs::path sampleSource) : m_sampleSource(std::move(sampleSource)) {
        m_work = fs::temp_directory_path() / ("brodaline-screenshots-" + std::to_string(wxGetProcessId()));
        fs::create_directories(m_work);
    }
    ~Screenshots() {
        std::error_code ec;
        fs::remove_all(m_work, ec);
    }

    int Run() {
        int failures = 0;
        StartupOptions options;
        options.settings = &m_settings;
        options.messages = &m_messages;
        options.singleInstance = false;
        options.sampleFolder = m_work / "samples";
        options.sampleSourceFolder = m_sampleSource;
        CBrodalineApp app(options);
        if (app.InitInstance() != StartResult::Running) {
            std::fprintf(stderr, "the program did not start\n");
            return 1;
        }
        CMainFrame* frame = app.GetMainFrame();
        frame->SetSize(0, 0, 1100, 780);
        failures += !Save(frame, "main-edit-empty");

        const fs::path layout = options.sampleFolder / "Garden Layout.ovm+";
        if (fs::exists(layout)) {
            app.OpenDocumentFile(layout);
            failures += !Save(frame, "main-edit-layout");
        }
        CCustomRibbonBar* ribbon = frame->GetRibbonBar();
        const std::pair<RibbonPage, const char*> pages[] = {{RibbonPage::File, "ribbon-file"},
                                                            {RibbonPage::Home, "ribbon-home"},
                                                            {RibbonPage::Edit, "ribbon-edit"},
                                                            {RibbonPage::View, "ribbon-view"},
                                                            {RibbonPage::Style, "ribbon-style"}};
        for (const auto& [page, name] : pages) {
            ribbon->SetActivePage(ribbon->GetRibbonPage(page));
            failures += !Save(ribbon, name);
        }
        ribbon->SetActivePage(ribbon->GetRibbonPage(RibbonPage::Home));
        frame->ExecuteCommand(ID_DESIGN_SELECT);
        failures += !Save(frame, "main-select");
        ribbon->SetActivePage(ribbon->GetRibbonPage(RibbonPage::File));
        failures += !Save(frame, "main-select-file");
        frame->ExecuteCommand(ID_SELECT_EXIT);
        failures += !Save(frame, "main-edit-after-select");

        for (int look : {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_SILVER, ID_VIEW_APPLOOK_WINDOWS_7}) {
            frame->ExecuteCommand(look);
            failures += !Save(frame, "main-look-" + std::to_string(look));
        }
        frame->ExecuteCommand(ID_VIEW_APPLOOK_OFF_2007_BLACK);

        {
            CAboutDlg about(frame);
            failures += !SaveDialog(about, "dialog-about");
        }
        {
            CModelSelectCmbDialog model(frame, 11);
            failures += !SaveDialog(model, "dialog-model-select");
        }
        {
            CLanguageSelectDialog language(frame, 1033);
            failures += !SaveDialog(language, "dialog-language-select");
        }
        {
            CPrintSetupValues values;
            values.m_strHeader = u"Garden Layout";
            CPrintSetupDialog print(frame, app.PrintData(), values, app.Printers());
            failures += !SaveDialog(print, "dialog-print-setup");
        }
        {
            CColoringDialog color(0xFFFFEB, frame);
            failures += !SaveSystemDialog(color, frame, "dialog-background-color");
        }
        frame->Close(true);
        guitest::Pump(100);
        app.ExitInstance();
        return failures == 0 ? 0 : 1;
    }

private:
    platform::MemorySettingsStore m_settings;
    ListedMessages m_messages;
    fs::path m_work;
    fs::path m_sampleSource;
};

} // namespace

class ScreenshotWxApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR [SAMPLEDIR]\n");
        return 2;
    }
    setenv("BRODALINE_SCREENSHOT_DIR", fs::absolute(argv[1]).c_str(), 1);
    const fs::path samples = argc > 2 ? fs::absolute(argv[2]) : fs::path();
    wxApp::SetInstance(new ScreenshotWxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);  // problems are printed, not shown
    int result = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        result = Screenshots(samples).Run();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
