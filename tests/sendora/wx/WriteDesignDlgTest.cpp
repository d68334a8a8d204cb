// Write a Design on screen, driven by real clicks: a design written to a drive played by a
// folder, the same sent to the machine stand-in and selected there, the window in both of
// its views, one context menu for one right click (also on a place of the places view in
// its groups), "Open" only for a row chosen and off after every update of the buttons, and
// a machine the library does not support, opened through the export and plugged in later.
#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/textctrl.h>

#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/DialogSupport.h"
#include "DLL/Sendora/wx/MacUsbListCtrl.h"
#include "DLL/Sendora/wx/SendoraDialogs.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "DLL/Sendora/wx/WriteDesignDlg.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "platform/wx/WxText.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/sendora/wx/ListClicks.h"
#include "tests/sendora/wx/MenuWatch.h"
#include "tests/sendora/wx/MessageBoxAnswers.h"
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

    // The arguments of the export for the image, as a host passes them.
    WriteSendArgs Args(int mode) {
        WriteSendArgs a;
        a.image = image.data();
        a.byteCount = static_cast<std::uint32_t>(image.size());
        a.fileName = u"Rose.OVZ";
        a.statusCheck = 1;
        a.folderBuffer = folder;
        a.folderBufferBytes = sizeof folder;
        a.location = &location;
        a.checkAndSelect = &check;
        a.mode = mode;
        return a;
    }

    StandInMachine machine;
    TestDrives drives;
    RecordingMessages messages;
    std::vector<std::uint8_t> image = {'O', 'V', 'Z', 0, 1, 2, 3};
    int location = 1;
    int check = 1;
    char16_t folder[260] = {};
};

wxRect ShownRect(CFolderListCtrl* list, const char16_t* text) {
    return list->ShownRowRect(list->FindItem(-1, platform::ToWx(std::u16string(text))));
}

// Whether a band of the list's picture holds dark blue, the colour of a group's heading.
bool HeadingIn(CFolderListCtrl* list, int top, int bottom) {
    const wxImage shown = guitest::GrabWindow(list);
    for (int y = std::max(top, 0); y < std::min(bottom, shown.GetHeight()); ++y) {
        for (int x = 0; x < shown.GetWidth(); ++x) {
            const int r = shown.GetRed(x, y), g = shown.GetGreen(x, y), b = shown.GetBlue(x, y);
            if (b > 90 && b > r + 50 && b > g + 30) {
                return true;
            }
        }
    }
    return false;
}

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
        EXPECT_TRUE(fs::is_directory(machine.Temp() / "stick" / "EMB" / "Embf")) << "made when the drive opened";
        OpenRow(d.List(), u"Embf");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.WriteButton()->IsEnabled(); }));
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

// In the places view shown in its groups (the machine and the drives) a right click shows
// one menu for the place under the pointer, without Rename and Delete, as in the places
// view without groups; on empty space none; and its "Open" opens the place it was shown for.
TEST_F(WriteDesignWindow, ARightClickOnAGroupedPlaceShowsItsMenu) {
    machine.Folders("EMB");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        using Menus = std::vector<std::vector<std::string>>;
        const Menus open{{"Open"}};
        MenuWatch menus(&d);
        CMacUsbListCtrl* list = d.List();
        ASSERT_TRUE(guitest::WaitFor([&] { return !ShownRect(list, u"STICK (E:)").IsEmpty(); }));
        menus.screenshot = "sendora_write_design_places_groups_menu";
        RightClickRow(list, u"Built-in");
        EXPECT_EQ(menus.menus, open) << "a storage of the machine";
        EXPECT_EQ(list->Selected(), list->FindItem(-1, "Built-in"));
        menus.menus.clear();
        RightClickRow(list, u"STICK (E:)");
        EXPECT_EQ(menus.menus, open) << "a drive";
        EXPECT_EQ(list->Selected(), list->FindItem(-1, "STICK (E:)"));
        menus.menus.clear();
        RightClickAt(list, wxPoint(list->GetClientSize().x - 12, list->GetClientSize().y - 12));
        EXPECT_TRUE(menus.menus.empty()) << "empty space";
        EXPECT_EQ(list->Selected(), -1);
        menus.choose = "Open";
        RightClickRow(list, u"Built-in");
        EXPECT_EQ(menus.menus, open);
        EXPECT_TRUE(guitest::WaitFor([&] { return list->Mac().CurrentFolder() == u"\\\\EMB"; }));
    });
    EXPECT_TRUE(messages.shown.empty());
}

// Every update of the buttons disables "Open"; only a click on a place or folder enables it:
// a folder chosen, then deleted with the context menu, a new folder made, or a write refused.
TEST_F(WriteDesignWindow, OpenIsDisabledByEveryUpdateOfTheButtons) {
    for (const char* folder : {"Embf", "Roses", "Tulips"}) {
        fs::create_directories(machine.Temp() / "stick" / "EMB" / folder);
    }
    std::ofstream(machine.Temp() / "stick" / "EMB" / "Rose.ovz") << "an older design";
    WriteDesignRequest r = Request(TRANSFER_MODE_DRIVES);
    r.deepFolders = true;  // ">>" at every depth
    CWriteDesignDlg dialog(r, nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        MenuWatch menus(&d);
        OpenRow(d.List(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 2; }));
        auto chosen = [&](std::u16string_view folder) {
            ClickRow(d.List(), folder);
            return guitest::WaitFor([&] { return d.OpenButton()->IsEnabled(); });
        };
        // The chosen folder deleted.
        ASSERT_TRUE(chosen(u"Roses"));
        messages.answer = platform::MessageResult::Yes;
        menus.choose = "Delete";
        RightClickRow(d.List(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->FindItem(-1, "Roses") < 0; }));
        EXPECT_FALSE(d.OpenButton()->IsEnabled()) << "after Delete";
        // A new folder.
        ASSERT_TRUE(chosen(u"Tulips"));
        Press(d.NewButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->FindItem(-1, "New Folder") >= 0; }));
        EXPECT_FALSE(d.OpenButton()->IsEnabled()) << "after New";
        guitest::Key(WXK_ESCAPE);
        guitest::Pump(100);
        // A write refused at the replace question.
        ASSERT_TRUE(chosen(u"Tulips"));
        messages.answer = platform::MessageResult::No;
        Press(d.WriteButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return !messages.shown.empty() &&
                                                  messages.shown.back().caption == u"Save As"; }));
        guitest::Pump(100);
        EXPECT_FALSE(d.OpenButton()->IsEnabled()) << "after a write refused";
        EXPECT_TRUE(d.IsModal());
    });
}

TEST_F(WriteDesignWindow, ThePlacesViewShowsTheMachineAndThePcInGroups) {
    machine.Folders("EMB");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        CMacUsbListCtrl* list = d.List();
        ASSERT_TRUE(guitest::WaitFor([&] { return !ShownRect(list, u"STICK (E:)").IsEmpty(); }));
        Snap(&d, "sendora_write_design_places_groups");
        // The machine's storages side by side under "Machine", the drive below them under "PC".
        const wxRect builtIn = ShownRect(list, u"Built-in");
        const wxRect usb1 = ShownRect(list, u"USB flash drive 1");
        const wxRect usb2 = ShownRect(list, u"USB flash drive 2");
        const wxRect stick = ShownRect(list, u"STICK (E:)");
        EXPECT_EQ(usb1.y, builtIn.y);
        EXPECT_EQ(usb2.y, builtIn.y);
        EXPECT_LT(builtIn.x, usb1.x);
        EXPECT_LT(usb1.x, usb2.x);
        EXPECT_GT(stick.y, builtIn.GetBottom() + list->GetCharHeight());
        EXPECT_EQ(stick.x, builtIn.x);
        EXPECT_TRUE(HeadingIn(list, 0, builtIn.y)) << "the heading of the machine's group";
        EXPECT_TRUE(HeadingIn(list, builtIn.GetBottom() + list->GetCharHeight() + 2, stick.y))
            << "the heading of the PC's group";

        // Chosen with a click, opened with "Open".
        ClickRow(list, u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.OpenButton()->IsEnabled(); }));
        EXPECT_EQ(list->Selected(), list->FindItem(-1, "STICK (E:)"));
        Snap(&d, "sendora_write_design_places_groups_chosen");
        Press(d.OpenButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return list->Mac().Depth() == 2; }));
        EXPECT_TRUE(ShownRect(list, u"Built-in").IsEmpty()) << "a folder shows no groups";
        Press(d.UpButton());
        Press(d.UpButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return list->Mac().Depth() == 0; }));

        // The report view keeps the groups, one row under another.
        Press(d.StyleButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return list->IsReportView(); }));
        guitest::Pump(100);
        EXPECT_GT(ShownRect(list, u"USB flash drive 1").y, ShownRect(list, u"Built-in").y);
        EXPECT_GT(ShownRect(list, u"STICK (E:)").y, ShownRect(list, u"USB flash drive 2").GetBottom());
        Snap(&d, "sendora_write_design_places_groups_report");
        OpenRow(list, u"Built-in");
        EXPECT_TRUE(guitest::WaitFor([&] { return list->Mac().CurrentFolder() == u"\\\\EMB"; }));
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WriteDesignWindow, OpenWaitsForARowChosenAfterUpOrAnotherPlace) {
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        OpenRow(d.List(), u"STICK (E:)");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 2; }));
        ClickRow(d.List(), u"Embf");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.OpenButton()->IsEnabled(); }));
        Press(d.UpButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 1; }));
        EXPECT_FALSE(d.OpenButton()->IsEnabled()) << "after Up";
        ClickRow(d.List(), u"EMB");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.OpenButton()->IsEnabled(); }));
        // Another place, chosen with the wheel over the places box: the row above the drive's.
        ASSERT_TRUE(TurnWheel(d.PlacesBox(), 1));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().Depth() == 0; }));
        EXPECT_EQ(d.PlacesBox()->GetStringSelection().Trim(false), "PC");
        EXPECT_FALSE(d.OpenButton()->IsEnabled()) << "after another place";
        ClickRow(d.List(), u"Built-in");
        EXPECT_TRUE(guitest::WaitFor([&] { return d.OpenButton()->IsEnabled(); }));
    });
}

TEST_F(WriteDesignWindow, AnUnsupportedMachineIsToldAndWrittenToThroughTheExport) {
    machine.Folders("EMB/Spring");
    machine.Settings("\"Supported\"=dword:0");
    for (const int mode : {TRANSFER_MODE_MACHINE, TRANSFER_MODE_BOTH}) {
        SCOPED_TRACE(mode);
        messages.shown.clear();
        fs::remove(machine.Storage() / "EMB" / "Spring" / "Rose.ovz");
        folder[0] = 0;
        const int result = RunExportWith<CWriteDesignDlg>(
            [&] { return RunWriteSendExport(Args(mode), false, RunWriteDesignDialog); },
            [&](CWriteDesignDlg& d) {
                ASSERT_EQ(messages.shown.size(), 1u) << "told before the dialog opens";
                EXPECT_EQ(messages.shown[0].text, u"This application does not support the connected machine.");
                EXPECT_EQ(messages.shown[0].caption, u"Confirm");
                OpenRow(d.List(), u"Built-in");
                ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().CurrentFolder() == u"\\\\EMB"; }));
                OpenRow(d.List(), u"Spring");
                ASSERT_TRUE(guitest::WaitFor([&] { return d.WriteButton()->IsEnabled(); }));
                Press(d.WriteButton());
                EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
            });
        EXPECT_EQ(result, SENDORA_IDOK);
        EXPECT_EQ(std::u16string(folder), u"\\\\EMB\\Spring");
        EXPECT_EQ(platform::ReadWholeFile(machine.Storage() / "EMB" / "Spring" / "Rose.ovz"), std::optional(image));
        EXPECT_EQ(messages.shown.size(), 1u);
    }
}

TEST_F(WriteDesignWindow, AnUnsupportedMachinePluggedInLaterIsToldAndShown) {
    machine.Folders("EMB");
    machine.Settings("\"Supported\"=dword:0");
    const fs::path away = machine.Temp() / "unplugged";
    fs::rename(machine.Folder(), away);
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        EXPECT_GE(d.List()->FindItem(-1, "STICK (E:)"), 0);
        EXPECT_LT(d.List()->FindItem(-1, "Built-in"), 0);
        fs::rename(away, machine.Folder());
        ASSERT_TRUE(guitest::WaitFor([&] { return !messages.shown.empty(); }));
        EXPECT_EQ(messages.shown[0].text, u"This application does not support the connected machine.");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->FindItem(-1, "Built-in") >= 0; }))
            << "the machine is worked with";
        EXPECT_NE(d.Model().Device(), nullptr);
        Snap(&d, "sendora_write_design_unsupported_machine");
        OpenRow(d.List(), u"Built-in");
        EXPECT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().CurrentFolder() == u"\\\\EMB"; }));
    });
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(WriteDesignWindow, ADriveShownAgainAfterAnUnplugShowsItsWholeName) {
    // Two drives, the dialog in a folder of the first with one short-named folder.
    fs::create_directories(machine.Temp() / "stick" / "EMB" / "A");
    drives.Add(u'F', u"NAME", machine.Temp() / "name");
    WriteDesignRequest r = Request(TRANSFER_MODE_DRIVES);
    r.startFolder = u"E:\\EMB";
    CWriteDesignDlg dialog(r, nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        CMacUsbListCtrl* list = d.List();
        ASSERT_GE(list->FindItem(-1, "A"), 0);
        drives.Remove(u'E');
        d.DeviceWatch()->LookAtDrives();
        ASSERT_TRUE(guitest::WaitFor([&] { return list->Mac().Depth() == 0; }));
        ASSERT_EQ(list->GetItemCount(), 1);
        guitest::Pump(100);
        wxRect label;
        ASSERT_TRUE(list->GetItemRect(0, label, wxLIST_RECT_LABEL));
        EXPECT_EQ(list->GetItemText(0), "NAME (F:)");
        EXPECT_GE(label.width, list->GetTextExtent("NAME (F:)").x) << "the whole name shows";
        Snap(&d, "sendora_write_design_drive_after_unplug");
    });
}

TEST_F(WriteDesignWindow, TheEnterKeyOpensTheChosenRowAndTheDialogStays) {
    machine.Folders("EMB/Spring/Roses");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        ClickRow(d.List(), u"Built-in");  // among the grouped places
        guitest::Key(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().CurrentFolder() == u"\\\\EMB"; }));
        ClickRow(d.List(), u"Spring");
        guitest::Key(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->Mac().CurrentFolder() == u"\\\\EMB\\Spring"; }));
        EXPECT_TRUE(d.IsModal());
        EXPECT_NE(d.List()->FindItem(-1, "Roses"), -1);
    });
    EXPECT_TRUE(messages.shown.empty());
}

// A read-only design of the same name in the folder is not replaced: after the replace
// question the write fails with the system's access-denied text and the file's path, under
// "Error"; the file keeps its bytes and stays read-only, and the dialog stays open. The
// same with the toolkit's own boxes, looked at.
TEST_F(WriteDesignWindow, AReadOnlyDesignOfTheSameNameIsNotReplaced) {
    const fs::path older = machine.Temp() / "stick" / "EMB" / "Embf" / "Rose.ovz";
    fs::create_directories(older.parent_path());
    const std::string before = "an older design";
    std::ofstream(older) << before;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(older, readOnly);
    WriteDesignRequest r = Request(TRANSFER_MODE_DRIVES);
    r.startFolder = u"E:\\EMB\\Embf";
    messages.answer = platform::MessageResult::Yes;
    CWriteDesignDlg dialog(r, nullptr);
    const int result = RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        ASSERT_TRUE(guitest::WaitFor([&] { return d.WriteButton()->IsEnabled(); }));
        Press(d.WriteButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 2; }));
        guitest::Pump(100);
        EXPECT_TRUE(d.IsModal());
        {
            CSendoraMessageScope realBoxes(nullptr);
            MessageBoxAnswers answers(gtkwindows::kResponseYes);
            answers.screenshots = {"sendora_write_design_replace_read_only", "sendora_write_design_read_only"};
            Press(d.WriteButton());
            ASSERT_TRUE(guitest::WaitFor([&] { return answers.seen.size() == 2 && gtkwindows::MessageBoxes().empty(); }));
            EXPECT_NE(answers.seen[1].text.find(platform::Utf16ToUtf8(SystemErrorText(EACCES))), std::string::npos)
                << answers.seen[1].text;
        }
        guitest::Pump(100);
        EXPECT_TRUE(d.IsModal());
        Snap(&d, "sendora_write_design_after_read_only");
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].caption, u"Save As");
    EXPECT_EQ(messages.shown[1].text, SystemErrorText(EACCES) + u"\nE:\\EMB\\Embf\\Rose.ovz");
    EXPECT_EQ(messages.shown[1].caption, u"Error");
    EXPECT_EQ(messages.shown[1].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(platform::ReadWholeFile(older), std::optional(std::vector<std::uint8_t>(before.begin(), before.end())));
    EXPECT_EQ(fs::status(older).permissions() & fs::perms::all, readOnly);
    EXPECT_TRUE(dialog.ChosenFolder().empty());
}

// "Rename" of the context menu opens the row's name for editing and the edit stays once the
// menu has gone, also without a window manager: the name typed renames the folder; "Make a
// Folder" likewise leaves the new folder's name open to be typed.
TEST_F(WriteDesignWindow, TheMenusRenameAndMakeAFolderLeaveTheNameOpenToType) {
    fs::create_directories(machine.Temp() / "stick" / "EMB" / "Roses");
    WriteDesignRequest r = Request(TRANSFER_MODE_DRIVES);
    r.startFolder = u"E:\\EMB";
    CWriteDesignDlg dialog(r, nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        MenuWatch menus(&d);
        auto typeName = [&](const std::string& typed, const char* shown) {
            ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->GetEditControl() != nullptr; }));
            guitest::Pump(300);
            ASSERT_NE(d.List()->GetEditControl(), nullptr) << "the edit stays";
            guitest::Key('A', wxMOD_CONTROL);
            guitest::Type(typed);
            guitest::Key(WXK_RETURN);
            ASSERT_TRUE(guitest::WaitFor([&] { return d.List()->FindItem(-1, shown) >= 0; }));
        };
        menus.choose = "Rename";
        RightClickRow(d.List(), u"Roses");
        typeName("Lily", "Lily");
        menus.choose = "Make a Folder";
        RightClickAt(d.List(), wxPoint(d.List()->GetClientSize().x - 12, d.List()->GetClientSize().y - 12));
        typeName("Tulips", "Tulips");
        EXPECT_TRUE(d.IsModal());
    });
    EXPECT_TRUE(fs::is_directory(machine.Temp() / "stick" / "EMB" / "Lily"));
    EXPECT_FALSE(fs::exists(machine.Temp() / "stick" / "EMB" / "Roses"));
    EXPECT_TRUE(fs::is_directory(machine.Temp() / "stick" / "EMB" / "Tulips"));
    EXPECT_TRUE(messages.shown.empty());
}

// In the places view in its groups the keys move over the places as they are drawn: Right
// and Left along the machine's storages, Down to the drive in the line below and Up back to
// the storage above it, Home and End to the first and last place, with or without Shift;
// Enter then opens the place chosen.
TEST_F(WriteDesignWindow, TheKeysMoveOverThePlacesAsTheyAreDrawnInTheirGroups) {
    machine.Folders("EMB");
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg& d) {
        CMacUsbListCtrl* list = d.List();
        ASSERT_TRUE(guitest::WaitFor([&] { return !ShownRect(list, u"STICK (E:)").IsEmpty(); }));
        ClickRow(list, u"Built-in");
        ASSERT_TRUE(guitest::WaitFor([&] { return list->Selected() == list->FindItem(-1, "Built-in"); }));
        const struct {
            int key;
            int modifiers;
            const char* chosen;
        } steps[] = {
            {WXK_RIGHT, 0, "USB flash drive 1"}, {WXK_RIGHT, 0, "USB flash drive 2"},
            {WXK_RIGHT, 0, "USB flash drive 2"}, {WXK_LEFT, wxMOD_SHIFT, "USB flash drive 1"},
            {WXK_DOWN, 0, "STICK (E:)"},         {WXK_UP, 0, "Built-in"},
            {WXK_END, 0, "STICK (E:)"},          {WXK_HOME, wxMOD_SHIFT, "Built-in"},
            {WXK_DOWN, 0, "STICK (E:)"},
        };
        for (const auto& step : steps) {
            guitest::Key(step.key, step.modifiers);
            EXPECT_TRUE(guitest::WaitFor([&] { return list->Selected() == list->FindItem(-1, step.chosen); },
                                         std::chrono::milliseconds(1500)))
                << step.key << " to " << step.chosen;
        }
        Snap(&d, "sendora_write_design_places_keys");
        guitest::Key(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([&] { return list->Mac().Depth() == 2; }));
        EXPECT_EQ(list->Mac().CurrentFolder(), u"E:\\EMB");
    });
    EXPECT_TRUE(messages.shown.empty());
}

// The places box has the focus when the dialog opens: a key pressed there (Down, Escape to
// close) reaches it without a critical message of the toolkit; Escape closes the dialog.
TEST_F(WriteDesignWindow, KeysInThePlacesBoxAreTakenQuietly) {
    CWriteDesignDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    const int result = RunModalWith<CWriteDesignDlg>(dialog, [&](CWriteDesignDlg&) {
        guitest::Key(WXK_DOWN);
        guitest::Pump(100);
        guitest::Key(WXK_ESCAPE);
        guitest::Pump(300);
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
}
