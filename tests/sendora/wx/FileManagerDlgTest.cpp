// The File Manager on screen, driven by real clicks: three patterns checked on the PC go to
// the machine stand-in with ">>" and come back with "<<", the counters following each
// click; the window closes itself when the machine it shows goes away; a drive opened gets
// its pattern folder; "Open" only for a row chosen; and a machine the library does not
// support, opened through the export.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/DialogSupport.h"
#include "DLL/Sendora/wx/FileManagerDlg.h"
#include "DLL/Sendora/wx/MacUsbListCtrl.h"
#include "DLL/Sendora/wx/PcListCtrl.h"
#include "DLL/Sendora/wx/SendoraDialogs.h"
#include "platform/FileIO.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/sendora/StxImages.h"
#include "tests/sendora/wx/ListClicks.h"
#include "tests/sendora/wx/ModalScript.h"
#include "tests/support/RecordingMessages.h"

namespace fs = std::filesystem;

namespace {

class FileManagerWindow : public ::testing::Test {
protected:
    FileManagerWindow() {
        drives.places.desktop = machine.Temp() / "Desktop";
        drives.places.documents = machine.Temp() / "Documents";
        fs::create_directories(drives.places.documents);
        for (const char* name : {"Ripple.stx", "Wave.stx", "Zigzag.stx"}) {
            WritePattern(drives.places.desktop / name);
        }
        machine.Folders("ORD/Mine", 2);
    }
    static void WritePattern(const fs::path& path) {
        fs::create_directories(path.parent_path());
        const auto bytes = stximage::Zigzag();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    ManageStxRequest Request(int mode) {
        ManageStxRequest r;
        int status = 0;
        r.device = mode != TRANSFER_MODE_DRIVES ? MachineComm().GetConnectedDevice(0, -1, &status) : nullptr;
        r.listKind = FOLDER_LIST_STX;
        r.machineEnabled = mode != TRANSFER_MODE_DRIVES;
        r.mode = mode;
        r.deepFolders = true;
        return r;
    }

    StandInMachine machine;
    TestDrives drives;
    RecordingMessages messages;
};

} // namespace

TEST_F(FileManagerWindow, CopiesThreePatternsToTheMachineAndBack) {
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    const int result = RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        Snap(&d, "sendora_file_manager_places");
        // Nothing checked, nothing opened: only the view styles work.
        for (const char* name : {"IDC_FM_PC_DELETE", "IDC_FM_DEVICE_DELETE", "IDC_FM_PC_NEW", "IDC_FM_DEVICE_NEW",
                                 "IDC_FM_PC_OPEN", "IDC_FM_DEVICE_OPEN", "IDC_FM_PC_UP", "IDC_FM_DEVICE_UP", "IDC_FM_SEND",
                                 "IDC_FM_RECEIVE"}) {
            EXPECT_FALSE(d.FindWindow(XRCID(name))->IsEnabled()) << name;
        }
        OpenRow(d.PcList(), u"Desktop");
        OpenRow(d.DeviceList(), u"USB flash drive 1");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        OpenRow(d.DeviceList(), u"Mine");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
        for (const char16_t* name : {u"Ripple.stx", u"Wave.stx", u"Zigzag.stx"}) {
            ClickRow(d.PcList(), name);
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 3"; }));
        EXPECT_FALSE(d.ReceiveButton()->IsEnabled());
        Snap(&d, "sendora_file_manager_checked");
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Model().items.size() == 3; }));
        EXPECT_EQ(d.PcCount()->GetLabel(), " 0");
        for (const char* name : {"Ripple.stx", "Wave.stx", "Zigzag.stx"}) {
            EXPECT_EQ(platform::ReadWholeFile(machine.Storage(2) / "ORD" / "Mine" / name),
                      std::optional(stximage::Zigzag()));
        }
        // The PC's copies go, with the left "Delete" after the question.
        for (const char16_t* name : {u"Ripple.stx", u"Wave.stx", u"Zigzag.stx"}) {
            ClickRow(d.PcList(), name);
        }
        messages.answer = platform::MessageResult::Yes;
        Press(d.FindWindow(XRCID("IDC_FM_PC_DELETE")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcList()->Model().items.empty(); }));
        EXPECT_FALSE(fs::exists(drives.places.desktop / "Wave.stx"));
        // The machine's patterns show their own pictures once clicked (each is fetched).
        for (const char16_t* name : {u"Ripple.stx", u"Wave.stx", u"Zigzag.stx"}) {
            ClickRow(d.DeviceList(), name);
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 3"; }));
        Snap(&d, "sendora_file_manager_machine_checked");
        Press(d.ReceiveButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 0"; }));
        EXPECT_EQ(d.PcList()->Model().items.size(), 3u);
        Snap(&d, "sendora_file_manager_received");
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    for (const char* name : {"Ripple.stx", "Wave.stx", "Zigzag.stx"}) {
        EXPECT_EQ(platform::ReadWholeFile(drives.places.desktop / name), std::optional(stximage::Zigzag()));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, u"Confirm Deleting");
}

TEST_F(FileManagerWindow, TheDeleteButtonDeletesOnlyTheCheckedPatterns) {
    const fs::path stick = machine.Temp() / "stick";
    drives.Add(u'E', u"STICK", stick);
    for (const fs::path& folder : {stick / "ORD" / "Ordf", machine.Storage(2) / "ORD" / "Mine"}) {
        WritePattern(folder / "Rose.stx");
        std::ofstream(folder / "Rose.sbx") << "companion";
    }
    CFileManagerDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        messages.answer = platform::MessageResult::Yes;
        auto deleteChecked = [&] {
            ClickRow(d.DeviceList(), u"Rose.stx");
            ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 1"; }));
            Press(d.FindWindow(XRCID("IDC_FM_DEVICE_DELETE")));
            ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Model().items.empty(); }));
        };
        OpenRow(d.DeviceList(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        OpenRow(d.DeviceList(), u"Ordf");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
        deleteChecked();
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 0; }));
        OpenRow(d.DeviceList(), u"USB flash drive 1");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        OpenRow(d.DeviceList(), u"Mine");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
        deleteChecked();
    });
    EXPECT_FALSE(fs::exists(stick / "ORD" / "Ordf" / "Rose.stx"));
    EXPECT_FALSE(fs::exists(machine.Storage(2) / "ORD" / "Mine" / "Rose.stx"));
    EXPECT_TRUE(fs::exists(stick / "ORD" / "Ordf" / "Rose.sbx")) << "companions go only with the menu's Delete";
    EXPECT_TRUE(fs::exists(machine.Storage(2) / "ORD" / "Mine" / "Rose.sbx"));
}

TEST_F(FileManagerWindow, ClosesItselfWhenItsMachineGoes) {
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    const int result = RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        fs::rename(machine.Folder(), machine.Temp() / "unplugged");
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    fs::rename(machine.Temp() / "unplugged", machine.Folder());
}

TEST_F(FileManagerWindow, OpeningAnEmptyDriveMakesItsPatternFolderToSendInto) {
    const fs::path stick = machine.Temp() / "stick";
    drives.Add(u'E', u"STICK", stick);
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.DeviceList(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        EXPECT_TRUE(fs::is_directory(stick / "ORD" / "Ordf"));
        EXPECT_EQ(d.DeviceList()->Model().items, (std::vector<FolderListItem>{{u"Ordf", PICTURE_FOLDER, ItemKind::Folder}}));
        OpenRow(d.DeviceList(), u"Ordf");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
        OpenRow(d.PcList(), u"Desktop");
        ClickRow(d.PcList(), u"Wave.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.SendButton()->IsEnabled(); }));
        Press(d.SendButton());
        EXPECT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Model().items.size() == 1; }));
    });
    EXPECT_EQ(platform::ReadWholeFile(stick / "ORD" / "Ordf" / "Wave.stx"), std::optional(stximage::Zigzag()));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileManagerWindow, OpenWaitsForARowChosenAfterUpOrAnotherPlace) {
    fs::create_directories(drives.places.documents / "Roses");
    machine.Folders("ORD/(UserST)");
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        wxWindow* pcOpen = d.FindWindow(XRCID("IDC_FM_PC_OPEN"));
        wxWindow* deviceOpen = d.FindWindow(XRCID("IDC_FM_DEVICE_OPEN"));
        // The machine's side: a folder chosen, then Up.
        OpenRow(d.DeviceList(), u"USB flash drive 1");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        ClickRow(d.DeviceList(), u"Mine");
        ASSERT_TRUE(guitest::WaitFor([&] { return deviceOpen->IsEnabled(); }));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 1; }));
        EXPECT_FALSE(deviceOpen->IsEnabled()) << "after Up on the right";
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 0; }));
        // The PC's side: a folder chosen, then Up; a place chosen, then another place.
        OpenRow(d.PcList(), u"Documents");
        ClickRow(d.PcList(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return pcOpen->IsEnabled(); }));
        Press(d.FindWindow(XRCID("IDC_FM_PC_UP")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcList()->Pc().Depth() == 0; }));
        EXPECT_FALSE(pcOpen->IsEnabled()) << "after Up on the left";
        ClickRow(d.PcList(), u"Computer");
        ASSERT_TRUE(guitest::WaitFor([&] { return pcOpen->IsEnabled(); }));
        ASSERT_TRUE(TurnWheel(XRCCTRL(d, "IDC_FM_PC_PLACES", wxWindow), -1));  // "Desktop", below "PC"
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcList()->Pc().Depth() == 1; }));
        EXPECT_FALSE(pcOpen->IsEnabled()) << "after another place on the left";
        // And on the right, a place chosen, then another place.
        ClickRow(d.DeviceList(), u"Built-in");
        ASSERT_TRUE(guitest::WaitFor([&] { return deviceOpen->IsEnabled(); }));
        ASSERT_TRUE(TurnWheel(XRCCTRL(d, "IDC_FM_DEVICE_PLACES", wxWindow), -1));  // "Built-in", below "Machine"
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 1; }));
        EXPECT_FALSE(deviceOpen->IsEnabled()) << "after another place on the right";
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileManagerWindow, AnUnsupportedMachineIsToldAndWorkedWithThroughTheExport) {
    machine.Settings("\"Supported\"=dword:0");
    const int result = RunExportWith<CFileManagerDlg>(
        [&] { return RunManageStxExport(nullptr, 1, TRANSFER_MODE_MACHINE, RunFileManagerDialog); },
        [&](CFileManagerDlg& d) {
            ASSERT_EQ(messages.shown.size(), 1u) << "told before the dialog opens";
            EXPECT_EQ(messages.shown[0].text, u"This application does not support the connected machine.");
            OpenRow(d.PcList(), u"Desktop");
            OpenRow(d.DeviceList(), u"USB flash drive 1");
            ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
            OpenRow(d.DeviceList(), u"Mine");
            ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
            ClickRow(d.PcList(), u"Ripple.stx");
            Press(d.SendButton());
            EXPECT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Model().items.size() == 1; }));
        });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    EXPECT_EQ(platform::ReadWholeFile(machine.Storage(2) / "ORD" / "Mine" / "Ripple.stx"),
              std::optional(stximage::Zigzag()));
    EXPECT_EQ(messages.shown.size(), 1u);
}
