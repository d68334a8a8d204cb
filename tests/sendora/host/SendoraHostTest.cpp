// The transfer library loaded by a host: every export is there, the language switch works
// through it, bad arguments come back as -1 without a window, its Connection Settings dialog
// runs inside the host's application, and a language module that does not fit it is not used.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include "DLL/Sendora/SendoraApi.h"
#include "platform/DynamicLibrary.h"
#include "platform/Paths.h"
#include "tests/sendora/host/HostDialogs.h"
#include "tests/sendora/host/SendoraLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"

// The values 1 and 0 are checked through the library's own export, with 1041 and 1033 accepted in
// turn and 2052 refused between two accepted calls.
TEST(SendoraHost, LoadsByFullPathAndSwitchesLanguage) {
    SendoraLibrary sendora;
    ASSERT_TRUE(sendora.Complete());
    EXPECT_EQ(sendora.changeLanguage(1041), 1);
    // Asking for the language already in force gives 1 as well, so 1 means that the language is in
    // use, not that it changed.
    EXPECT_EQ(sendora.changeLanguage(1041), 1);
    EXPECT_EQ(sendora.changeLanguage(1033), 1);
    EXPECT_EQ(sendora.changeLanguage(1041), 1);
    // A refused language gives 0 and leaves the switch usable: the next call, to 1033, gives 1
    // again.
    EXPECT_EQ(sendora.changeLanguage(2052), 0);
    EXPECT_EQ(sendora.changeLanguage(1033), 1);
}

TEST(SendoraHost, BadArgumentsReturnMinusOneAndOpenNothing) {
    SendoraLibrary sendora;
    ASSERT_TRUE(sendora.Complete());
    const std::uint8_t image[] = {1, 2, 3};
    // Holds a known folder so that the last check can tell whether a refused call wrote to it. The
    // calls pass sizeof, which is 260 elements of 2 bytes or 520, not the element count.
    char16_t folder[260] = u"/media/stick/EMB";
    int location = 1;
    const int check = 0;
    const std::size_t windows = wxTopLevelWindows.size();
    // The two exports share one signature, so the same five bad calls go to both: no image, length
    // 0, no name, mode 3, and no location with mode 1.
    for (auto* write : {sendora.writeSendDialog, sendora.writeSendStxDialog}) {
        EXPECT_EQ(write(nullptr, 3, u"Rose.ovm", 0, folder, sizeof folder, &location, &check, 0, 0, nullptr), -1);
        EXPECT_EQ(write(image, 0, u"Rose.ovm", 0, folder, sizeof folder, &location, &check, 0, 0, nullptr), -1);
        EXPECT_EQ(write(image, 3, nullptr, 0, folder, sizeof folder, &location, &check, 0, 0, nullptr), -1);
        EXPECT_EQ(write(image, 3, u"Rose.ovm", 0, folder, sizeof folder, &location, &check, 3, 0, nullptr), -1);
        EXPECT_EQ(write(image, 3, u"Rose.ovm", 0, folder, sizeof folder, nullptr, &check, 1, 0, nullptr), -1);
    }
    EXPECT_EQ(sendora.manageStxDialog(nullptr, 0, 3), -1);
    // Events still queued run first, so a window whose opening was merely posted would be counted
    // too.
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
    // Must be queued before comSetDialog, which blocks until the dialog closes; the dialog's modal
    // loop is what runs this lambda.
    wxTheApp->CallAfter([&] {
        guitest::WaitFor([&] { return (seen = OpenDialog()) != nullptr && seen->IsShownOnScreen(); });
        ASSERT_NE(seen, nullptr);
        // The library's dialog stands in the host's window list and has the host's frame as its
        // parent, so both work with the same toolkit objects.
        EXPECT_EQ(seen->GetParent(), frame);
        EXPECT_EQ(seen->GetTitle(), "Connection Settings");
        guitest::Pump(300);
        guitest::SaveScreenshot(seen, "sendora_host_connection_settings");
        wxWindow* ok = seen->FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        guitest::Click(ok, wxPoint(10, 10));
    });
    // OK gives 1, and 1234 comes back as it went in because the script changes nothing before the
    // click.
    EXPECT_EQ(sendora.comSetDialog(frame, &settings), 1);
    EXPECT_EQ(settings, 1234);
    frame->Destroy();
    guitest::Pump(20);
}

// A Japanese module of the library whose Connection Settings template lacks a control the dialog
// uses: the dialog opens from the library's own template, with no message.
TEST(SendoraHost, ALanguageModuleTemplateLackingAControlIsNotUsed) {
    TempFolder folder;
    for (const char* library : {"Sendora", "Corvlink"}) {
        const std::string file = platform::DynamicLibrary::FileName(library);
        std::filesystem::copy_file(platform::ProgramFolder() / file, folder.Path() / file);
    }
    std::filesystem::copy_file(UNFIT_SENDORAJ, folder.Path() / platform::DynamicLibrary::FileName("SendoraJ"));
    // Opened from the temporary folder, where the unfit module lies beside it, since
    // SendoraLibrary would open the one in the program folder. It is declared after folder and so
    // destroyed before it.
    auto library = platform::DynamicLibrary::OpenByName(folder.Path(), "Sendora");
    ASSERT_NE(library, nullptr);
    SendoraChangeLanguageFn changeLanguage = nullptr;
    SendoraComSetDialogFn comSetDialog = nullptr;
    ASSERT_TRUE(library->Bind("ChangeLanguage", changeLanguage));
    ASSERT_TRUE(library->Bind("ComSetDialog", comSetDialog));
    // The switch still gives 1, so the unfit template matters first when the dialog opens.
    ASSERT_EQ(changeLanguage(1041), 1);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(30, 30), wxSize(300, 200));
    guitest::ShowAndWait(frame);
    wxTheApp->CallAfter([] {
        wxDialog* seen = nullptr;
        guitest::WaitFor([&] { return (seen = OpenDialog()) != nullptr && seen->IsShownOnScreen(); });
        ASSERT_NE(seen, nullptr);
        // An English title while 1041 is in force shows that the library's own template was taken.
        EXPECT_EQ(seen->GetTitle(), "Connection Settings");
        EXPECT_NE(dynamic_cast<wxRadioButton*>(seen->FindWindow(XRCID("IDC_COMSET_USB"))), nullptr);
        guitest::Pump(300);
        EXPECT_TRUE(guitest::SaveScreenshot(seen, "sendora_host_connection_settings_unfit_module"));
        wxWindow* cancel = seen->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        guitest::Click(cancel, wxPoint(10, 10));
    });
    int settings = 1;
    // Cancel gives 2, where OK gives 1.
    EXPECT_EQ(comSetDialog(frame, &settings), 2);
    EXPECT_EQ(changeLanguage(1033), 1);
    frame->Destroy();
    guitest::Pump(20);
}
