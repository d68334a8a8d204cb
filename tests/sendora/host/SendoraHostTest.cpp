// The transfer library loaded by a host: every export is there, the language switch works
// through it, bad arguments come back as -1 without a window, and its Connection Settings
// dialog runs inside the host's application.
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include "DLL/Sendora/SendoraApi.h"
#include "platform/DynamicLibrary.h"
#include "tests/sendora/host/HostDialogs.h"
#include "tests/sendora/host/SendoraLibrary.h"
#include "tests/support/wx/GuiTest.h"

TEST(SendoraHost, LoadsByFullPathAndSwitchesLanguage) {
    SendoraLibrary sendora;
    ASSERT_TRUE(sendora.Complete());
    EXPECT_EQ(sendora.changeLanguage(1041), 1);
    EXPECT_EQ(sendora.changeLanguage(1041), 1);
    EXPECT_EQ(sendora.changeLanguage(1033), 1);
    EXPECT_EQ(sendora.changeLanguage(1041), 1);
    EXPECT_EQ(sendora.changeLanguage(2052), 0);
    EXPECT_EQ(sendora.changeLanguage(1033), 1);
}

TEST(SendoraHost, BadArgumentsReturnMinusOneAndOpenNothing) {
    SendoraLibrary sendora;
    ASSERT_TRUE(sendora.Complete());
    const std::uint8_t image[] = {1, 2, 3};
    char16_t folder[260] = u"/media/stick/EMB";
    int location = 1;
    const int check = 0;
    const std::size_t windows = wxTopLevelWindows.size();
    for (auto* write : {sendora.writeSendDialog, sendora.writeSendStxDialog}) {
        EXPECT_EQ(write(nullptr, 3, u"Rose.ovm", 0, folder, sizeof folder, &location, &check, 0, 0, nullptr), -1);
        EXPECT_EQ(write(image, 0, u"Rose.ovm", 0, folder, sizeof folder, &location, &check, 0, 0, nullptr), -1);
        EXPECT_EQ(write(image, 3, nullptr, 0, folder, sizeof folder, &location, &check, 0, 0, nullptr), -1);
        EXPECT_EQ(write(image, 3, u"Rose.ovm", 0, folder, sizeof folder, &location, &check, 3, 0, nullptr), -1);
        EXPECT_EQ(write(image, 3, u"Rose.ovm", 0, folder, sizeof folder, nullptr, &check, 1, 0, nullptr), -1);
    }
    EXPECT_EQ(sendora.manageStxDialog(nullptr, 0, 3), -1);
    guitest::Pump(50);
    EXPECT_EQ(wxTopLevelWindows.size(), windows);
    EXPECT_EQ(std::u16string(folder), u"/media/stick/EMB");
}

TEST(SendoraHost, ConnectionSettingsRunInsideTheHostsApplication) {
    SendoraLibrary sendora;
    ASSERT_TRUE(sendora.Complete());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(30, 30), wxSize(300, 200));
    guitest::ShowAndWait(frame);
    int settings = 1234;
    wxDialog* seen = nullptr;
    wxTheApp->CallAfter([&] {
        guitest::WaitFor([&] { return (seen = OpenDialog()) != nullptr && seen->IsShownOnScreen(); });
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->GetParent(), frame);
        EXPECT_EQ(seen->GetTitle(), "Connection Settings");
        guitest::Pump(300);
        guitest::SaveScreenshot(seen, "sendora_host_connection_settings");
        wxWindow* ok = seen->FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        guitest::Click(ok, wxPoint(10, 10));
    });
    EXPECT_EQ(sendora.comSetDialog(frame, &settings), 1);
    EXPECT_EQ(settings, 1234);
    frame->Destroy();
    guitest::Pump(20);
}
