// A wxWidgets assertion in these tests fails the test instead of opening a dialog that would
// wait for a click.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

void FailTest(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE() << "wx assertion " << cond.utf8_string() << " in " << func.utf8_string() << " (" << file.utf8_string()
                  << ":" << line << "): " << msg.utf8_string();
}

class AssertsFail : public ::testing::Environment {
public:
    void SetUp() override { wxSetAssertHandler(FailTest); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AssertsFail);

} // namespace
