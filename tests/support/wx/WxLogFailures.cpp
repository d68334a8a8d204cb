// wx errors and warnings of the GUI tests fail the test that caused them, with their text,
// instead of waiting in a message box that nobody closes. And closing the last frame of a
// test does not end the event loop that the later tests pump (they would no longer paint).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

namespace {

class FailingLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level <= wxLOG_Warning) {
            ADD_FAILURE() << "wx logged: " << text.utf8_string();
        }
    }
};

class WxLogFailures : public ::testing::Environment {
public:
    void SetUp() override {
        delete wxLog::SetActiveTarget(new FailingLog);
        wxTheApp->SetExitOnFrameDelete(false);
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new WxLogFailures);

} // namespace
