// The program's entry: the wxWidgets application that runs the application object.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>
#include <optional>
#include <string>

#include <wx/app.h>
#include <wx/timer.h>

#include "Brodaline/app/CommandLine.h"
#include "Brodaline/app/wx/BrodalineApp.h"
#include "Brodaline/app/wx/MainFrame.h"

namespace {

// The command line's files as the system handed them over: a file name is its bytes, whatever
// their encoding. The framework's own copy drops a name that is not valid text in the locale's
// encoding.
std::vector<std::filesystem::path>& CommandLine() {
    static std::vector<std::filesystem::path> arguments;
    return arguments;
}

// Taken before the toolkit sees the arguments; the launch folder is still the current one.
void KeepCommandLine(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CommandLine() = CommandLineFiles(arguments, [](const std::filesystem::path& name) {
        std::error_code ec;
        return std::filesystem::exists(name, ec);
    });
}

} // namespace

class CBrodalineWxApp : public wxApp {
public:
    // The toolkit would otherwise load the whole OpenGL stack (and a software renderer with its
    // compiler) at start-up only to choose visuals for GL drawing, which this program never
    // does. The setting holds for the toolkit's start only: programs started later from here
    // get the environment as it was. A user's own GDK_GL is kept.
    bool Initialize(int& argc, wxChar** argv) override {
        const char* own = std::getenv("GDK_GL");
        const std::optional<std::string> before = own ? std::optional<std::string>(own) : std::nullopt;
        if (!before) {
            setenv("GDK_GL", "disable", 1);
        }
        const bool started = wxApp::Initialize(argc, argv);
        if (!before) {
            unsetenv("GDK_GL");
        }
        return started;
    }

    bool OnInit() override {
        SetAppName("Brodaline");
        StartupOptions options;
        options.arguments = CommandLine();
        m_app = std::make_unique<CBrodalineApp>(std::move(options));
        switch (m_app->InitInstance()) {
        case StartResult::Running:
            AfterFirstPaint();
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
    // For the start-up tests and benchmark: BRODALINE_TEST_CLOSE_MS asks the program to write
    // "painted" to its output at the edit screen's first paint and to close its main window that
    // many milliseconds later.
    void AfterFirstPaint() {
        const char* delay = std::getenv("BRODALINE_TEST_CLOSE_MS");
        wxWindow* view = m_app->ViewEntry(VIEW_EDIT).window;
        if (!delay || !*delay || !view) {
            return;
        }
        const int ms = std::atoi(delay);
        view->Bind(wxEVT_PAINT, [this, ms](wxPaintEvent& event) {
            event.Skip();
            if (!m_closeTimer) {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                CloseAfter(ms);
            }
        });
    }

    void CloseAfter(int ms) {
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

wxIMPLEMENT_WX_THEME_SUPPORT
wxIMPLEMENT_APP_NO_MAIN(CBrodalineWxApp);

int main(int argc, char** argv) {
    KeepCommandLine(argc, argv);
    return wxEntry(argc, argv);
}
