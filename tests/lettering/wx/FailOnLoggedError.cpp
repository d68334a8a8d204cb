// An error or warning that wxWidgets logs in these tests fails the test instead of opening a
// dialog that would wait for a click.
#include <gtest/gtest.h>
#include <wx/log.h>

namespace {

class LogToTest : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override {
        if (level <= wxLOG_Warning) {
            ADD_FAILURE() << "wx logged: " << msg.utf8_string();
        }
    }
};

class LoggedErrorsFail : public ::testing::Environment {
public:
    void SetUp() override { delete wxLog::SetActiveTarget(new LogToTest); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LoggedErrorsFail);

} // namespace
