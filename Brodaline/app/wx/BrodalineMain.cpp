// The program's entry: the wxWidgets application that runs the application object.
#include <cstdlib>
#include <memory>

#include <wx/app.h>
#include <wx/timer.h>

#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "platform/wx/WxText.h"

class CBrodalineWxApp : public wxApp {
public:
    bool OnInit() override {
        SetAppName("Brodaline");
        StartupOptions options;
        for (int i = 1; i < argc; ++i) {
            options.arguments.push_back(platform::FromWx(argv[i]));
        }
        m_app = std::make_unique<CBrodalineApp>(std::move(options));
        switch (m_app->InitInstance()) {
        case StartResult::Running:
            CloseAfterTestDelay();
            return true;
        case StartResult::AnotherInstance:
            // The running instance was brought to the front: this start ends with success.
            CallAfter([this] { ExitMainLoop(); });
            return true;
        case StartResult::Failed:
            break;
        }
        return false;
    }

    int OnExit() override {
        m_closeTimer.reset();
        if (m_app) {
            m_app->ExitInstance();
            m_app.reset();
        }
        return wxApp::OnExit();
    }

private:
    // For the start-up tests: BRODALINE_TEST_CLOSE_MS asks the program to close its main window
    // that many milliseconds after showing it.
    void CloseAfterTestDelay() {
        const char* delay = std::getenv("BRODALINE_TEST_CLOSE_MS");
        if (!delay || !*delay) {
            return;
        }
        const int ms = std::atoi(delay);
        m_closeTimer = std::make_unique<wxTimer>();
        m_closeTimer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (CMainFrame* frame = m_app ? m_app->GetMainFrame() : nullptr) {
                frame->Close();
            }
        });
        m_closeTimer->StartOnce(ms > 0 ? ms : 1);
    }

    std::unique_ptr<CBrodalineApp> m_app;
    std::unique_ptr<wxTimer> m_closeTimer;
};

wxIMPLEMENT_APP(CBrodalineWxApp);
