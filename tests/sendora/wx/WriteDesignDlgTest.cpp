// Write a Design on screen, driven by real clicks: a design written to a drive played by a
// folder, the same sent to the machine stand-in and selected there, the window in both of
// its views, and one context menu for one right click.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/textctrl.h>

#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/DialogSupport.h"
#include "DLL/Sendora/wx/MacUsbListCtrl.h"
#include "DLL/Sendora/wx/WriteDesignDlg.h"
#include "platform/FileIO.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/sendora/wx/ListClicks.h"
#include "tests/sendora/wx/MenuWatch.h"
#include "tests/sendora/wx/ModalScript.h"
#include "tests/support/RecordingMessages.h"

namespace fs = std::filesystem;

namespace {

class WriteDesignWindow : public ::testing::Test {
protected:
    WriteDesignWindow() { drives.Add(u'E', u"STICK", machine.Temp() / "stick"); }

    WriteDesignRequest Request(int mode, std::u16string name = u"Rose.OVZ") {
        WriteDesignRequest r;
        if (mode != TRANSFER_MODE_DRIVES) {
            int status = 0;
            r.device = MachineComm().GetConnectedDevice(0, -1, &status);
        }
        r.image = std::span(image);
        r.fileName = std::move(name);
        r.listKind = FOLDER_LIST_DESIGNS;
        r.machineEnabled = mode != TRANSFER_MODE_DRIVES;
        r.statusCheck = r.machineEnabled;
        r.location = &location;
        r.checkAndSelect = &check;
        r.mode = mode;
        return r;
    }

    StandInMachine machine;
    TestDrives drives;
    RecordingMessages messages;
    std::vector<std::uint8_t> image = {'O', 'V', 'Z', 0, 1, 2, 3};
    int location = 1;
    int check = 1;
};

} // namespace

TEST_F(WriteDesignWindow, WritesTheDesignIntoAFolderOfADrive) {
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    EXPECT_EQ(dialog.FileNameEdit()->GetValue(), "Rose.ovz");
    const int result = RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        EXPECT_FALSE(d.WriteButton()->IsEnabled());
        Snap(&d, "sendora_write_design_places");
        OpenRow(d.List(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 2; }));
        EXPECT_EQ(d.PlacesBox()->GetStringSelection().Trim(false), "EMB");
        OpenRow(d.List(), u"Embf");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.WriteButton()->IsEnabled(); }));
        EXPECT_FALSE(fs::exists(machine.Temp() / "stick" / "EMB")) << "nothing created by looking";
        Snap(&d, "sendora_write_design_drive_folder");
        Press(d.WriteButton());
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDOK);
    EXPECT_EQ(dialog.ChosenFolder(), u"E:\\EMB\\Embf");
    EXPECT_EQ(platform::ReadWholeFile(machine.Temp() / "stick" / "EMB" / "Embf" / "Rose.ovz"), std::optional(image));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WriteDesignWindow, SendsTheDesignToTheMachineAndSelectsIt) {
    machine.Folders("EMB/Spring");
    machine.Put("EMB/Spring/Tulip.ovm", "not a design");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    const int result = RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        Snap(&d, "sendora_write_design_machine_places");
        OpenRow(d.List(), u"Built-in");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().CurrentFolder() == u"\\\\EMB"; }));
        OpenRow(d.List(), u"Spring");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.WriteButton()->IsEnabled(); }));
        Press(d.StyleButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->IsReportView(); }));
        Snap(&d, "sendora_write_design_machine_report");
        Press(d.WriteButton());
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDOK);
    EXPECT_EQ(dialog.ChosenFolder(), u"\\\\EMB\\Spring");
    EXPECT_EQ(platform::ReadWholeFile(machine.Storage() / "EMB" / "Spring" / "Rose.ovz"), std::optional(image));
    const auto selected = platform::ReadWholeFile(machine.Folder() / "selected");
    ASSERT_TRUE(selected);
    EXPECT_EQ(std::string(selected->begin(), selected->end()), "1 \\\\EMB\\Spring\\Rose.ovz");
}

TEST_F(WriteDesignWindow, ClosesItselfWhenTheOnlyDriveIsRemoved) {
    fs::create_directories(machine.Temp() / "stick" / "EMB" / "Embf");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    const int result = RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        OpenRow(d.List(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 2; }));
        drives.Remove(u'E');
        d.DeviceWatch()->LookAtDrives();
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
}

// One right click shows one menu, with the items of the row under the pointer: on a folder,
// on the folder already chosen, on empty space (no row stays chosen), and its "Open" opens
// the folder it was shown for, with no further menu.
TEST_F(WriteDesignWindow, ARightClickShowsOneMenuForTheRowUnderThePointer) {
    fs::create_directories(machine.Temp() / "stick" / "EMB" / "Embf");
    fs::create_directories(machine.Temp() / "stick" / "EMB" / "Roses");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        using Items = std::vector<std::string>;
        using Menus = std::vector<Items>;
        MenuWatch menus(&d);
        const Items folder{"Open", "Rename", "Delete"};
        OpenRow(d.List(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 2; }));
        menus.screenshot = "sendora_write_design_context_menu";
        RightClickRow(d.List(), u"Roses");
        EXPECT_EQ(menus.menus, Menus{folder});
        menus.menus.clear();
        RightClickRow(d.List(), u"Roses");
        EXPECT_EQ(menus.menus, Menus{folder}) << "the row already chosen";
        menus.menus.clear();
        const wxPoint empty(d.List()->GetClientSize().x - 12, d.List()->GetClientSize().y - 12);
        RightClickAt(d.List(), empty);
        EXPECT_EQ(menus.menus, Menus{Items{"Make a Folder"}}) << "empty space";
        EXPECT_EQ(d.List()->Selected(), -1);
        RightClickRow(d.List(), u"Embf");
        menus.menus.clear();
        menus.choose = "Open";
        RightClickRow(d.List(), u"Roses");
        EXPECT_EQ(menus.menus, Menus{folder}) << "no menu after the Open";
        EXPECT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().CurrentFolder() == u"E:\\EMB\\Roses"; }));
    });
    EXPECT_TRUE(messages.shown.empty());
}
