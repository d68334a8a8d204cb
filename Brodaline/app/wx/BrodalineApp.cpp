#include "Brodaline/app/wx/BrodalineApp.h"

#include <cstdlib>
#include <filesystem>

#include <wx/frame.h>
#include <wx/timer.h>

#include "Brodaline/app/ShellSettings.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/FileSettingsStore.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/wx/WxText.h"

wxIMPLEMENT_APP(CBrodalineApp);

namespace {

constexpr int kJapanese = 1041;

} // namespace

bool CBrodalineApp::OnInit() {
    OpenSettings();
    platform::SetCurrentMessages(&m_messages);
    InitProductKeyDefaults();
    InitSettingsKeyDefaults();
    EnterSampleFolder();
    LoadStartupSettings();
    if (m_nLanguage == kJapanese) {
        BrodalineTexts().LoadLanguageModuleFromProgramFolder("BrodalineJ");
    }

    auto* frame = new wxFrame(nullptr, wxID_ANY, platform::ToWx(LoadResString(IDS_APP_TITLE)), wxDefaultPosition,
                              wxSize(1024, 768));
    m_messages.SetOwner(frame);
    SetTopWindow(frame);
    frame->Show();
    CloseAfterTestDelay(frame);
    return true;
}

int CBrodalineApp::OnExit() {
    m_testCloseTimer.reset();
    BrodalineTexts().UnloadLanguageModule();
    platform::SetCurrentMessages(nullptr);
    platform::SetCurrentSettings(nullptr);
    m_settings.reset();
    return wxApp::OnExit();
}

// The settings live in the user's configuration folder; without a home folder they are
// kept for this run only.
void CBrodalineApp::OpenSettings() {
    std::filesystem::path folder = platform::UserConfigFolder();
    if (folder.empty()) {
        m_settings = std::make_unique<platform::MemorySettingsStore>();
    } else {
        m_settings = std::make_unique<platform::FileSettingsStore>(folder / "settings");
    }
    platform::SetCurrentSettings(m_settings.get());
}

// The sample folder becomes the current directory; when it cannot, it is created for the
// next start.
void CBrodalineApp::EnterSampleFolder() {
    if (m_sampleFolder.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::current_path(m_sampleFolder, ec);
    if (ec) {
        std::filesystem::create_directories(m_sampleFolder, ec);
    }
}

// For the start-up test: BRODALINE_TEST_CLOSE_MS asks the program to close its main window
// that many milliseconds after showing it.
void CBrodalineApp::CloseAfterTestDelay(wxFrame* frame) {
    const char* delay = std::getenv("BRODALINE_TEST_CLOSE_MS");
    if (!delay || !*delay) {
        return;
    }
    int ms = std::atoi(delay);
    m_testCloseTimer = std::make_unique<wxTimer>();
    m_testCloseTimer->Bind(wxEVT_TIMER, [frame](wxTimerEvent&) { frame->Close(); });
    m_testCloseTimer->StartOnce(ms > 0 ? ms : 1);
}
