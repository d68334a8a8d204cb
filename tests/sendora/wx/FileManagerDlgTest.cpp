// The File Manager on screen, driven by real clicks: three patterns checked on the PC go to
// the machine stand-in with ">>" and come back with "<<", the counters following each
// click; a receive that fails part-way writes nothing; one right click shows one context
// menu; the toolkit's own message boxes (the replace question with odd and long names, a
// machine error under a button's tooltip); the Computer list following every drive; an
// empty machine stand-in; the window closes itself when the machine it shows goes away; a
// drive opened gets its pattern folder; "Open" only for a row chosen and off after every
// update of the buttons; a machine the library does not support, opened through the export;
// the menu of a place in the grouped places view; the PC menu's Delete under the wait
// cursor; and the failures of the four transfers told as each flow tells them.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/FileRoutines.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/DialogSupport.h"
#include "DLL/Sendora/wx/FileManagerDlg.h"
#include "DLL/Sendora/wx/MacUsbListCtrl.h"
#include "DLL/Sendora/wx/PcListCtrl.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "DLL/Sendora/wx/TransferDlg.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/wx/SendoraDialogs.h"
#include "platform/FileIO.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/sendora/ListTexts.h"
#include "tests/sendora/StxImages.h"
#include "tests/sendora/wx/ListClicks.h"
#include "tests/sendora/wx/MenuWatch.h"
#include "tests/sendora/wx/MessageBoxAnswers.h"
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
    // Opens a place of the right list, then a folder in its root folder.
    static void OpenRightFolder(CFileManagerDlg& d, std::u16string_view place, std::u16string_view folder) {
        OpenRow(d.DeviceList(), place);
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        OpenRow(d.DeviceList(), folder);
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
    }
    // A USB flash drive "STICK (E:)" played by a folder.
    fs::path AddStick() {
        const fs::path stick = machine.Temp() / "stick";
        drives.Add(u'E', u"STICK", stick);
        return stick;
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
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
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
    const fs::path stick = AddStick();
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
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        deleteChecked();
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 0; }));
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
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

namespace {

using MenuItems = std::vector<std::string>;
using Menus = std::vector<MenuItems>;

// A point of a list on no row.
wxPoint EmptySpace(CFolderListCtrl* list) {
    const wxPoint at(list->GetClientSize().x - 12, list->GetClientSize().y - 12);
    int flags = 0;
    EXPECT_EQ(list->HitTest(at, flags), wxNOT_FOUND);
    return at;
}

} // namespace

// One right click shows one menu, with the items of the row under the pointer: on a row, on
// the row already chosen, on empty space (the folder's menu; no row stays chosen), and on
// another row than the chosen one, whose "Delete" then takes that row and no further menu
// follows.
TEST_F(FileManagerWindow, ARightClickShowsOneMenuForTheRowUnderThePointer) {
    const fs::path stick = AddStick();
    for (const char* name : {"Lily.stx", "Rose.stx"}) {
        WritePattern(stick / "ORD" / "Ordf" / name);
    }
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        MenuWatch menus(&d);
        const MenuItems file{"Rename", "Delete", "Check all", "Uncheck all"};
        auto rightClick = [&](CFolderListCtrl* list, std::u16string_view row) {
            menus.menus.clear();
            if (row.empty()) {
                RightClickAt(list, EmptySpace(list));
            } else {
                RightClickRow(list, row);
            }
        };
        rightClick(d.PcList(), u"Documents");
        EXPECT_EQ(menus.menus, Menus{MenuItems{"Open"}}) << "a place";
        OpenRow(d.PcList(), u"Desktop");
        rightClick(d.PcList(), u"Wave.stx");
        EXPECT_EQ(menus.menus, Menus{file});
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        menus.screenshot = "sendora_file_manager_context_menu";
        rightClick(d.DeviceList(), u"Rose.stx");
        EXPECT_EQ(menus.menus, Menus{file});
        EXPECT_TRUE(wxRect(wxPoint(0, 0), wxGetDisplaySize()).Contains(menus.lastRect)) << "the menu is on the screen";
        rightClick(d.DeviceList(), u"Rose.stx");
        EXPECT_EQ(menus.menus, Menus{file}) << "the row already chosen";
        rightClick(d.DeviceList(), u"");
        EXPECT_EQ(menus.menus, (Menus{MenuItems{"Make a Folder", "Check all", "Uncheck all"}})) << "empty space";
        EXPECT_EQ(d.DeviceList()->Selected(), -1);
        rightClick(d.DeviceList(), u"Rose.stx");
        messages.answer = platform::MessageResult::Yes;
        menus.choose = "Delete";
        rightClick(d.DeviceList(), u"Lily.stx");
        EXPECT_EQ(menus.menus, Menus{file}) << "no menu after the Delete";
        EXPECT_TRUE(guitest::WaitFor([&] { return !fs::exists(stick / "ORD" / "Ordf" / "Lily.stx"); }));
        EXPECT_TRUE(fs::exists(stick / "ORD" / "Ordf" / "Rose.stx"));
        EXPECT_EQ(ItemTexts(d.DeviceList()->Model()), Texts{u"Rose.stx"});
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, u"Confirm Deleting");
}

// The replace question shows a name as the lists show it (a backslash held in a name as a
// backslash), and a name of 250 bytes keeps the question, its buttons included, on the screen.
TEST_F(FileManagerWindow, TheReplaceQuestionShowsNamesAsTheListsDoAndStaysOnTheScreen) {
    const fs::path stick = AddStick();
    const std::string longName = std::string(246, 'x') + ".stx";
    for (const std::string& name : {std::string("a\\b.stx"), longName}) {
        WritePattern(drives.places.documents / name);
        WritePattern(stick / "ORD" / "Ordf" / name);
    }
    CSendoraMessageScope realBoxes(nullptr);
    MessageBoxAnswers answers(gtkwindows::kResponseYes);
    answers.screenshots = {"sendora_file_manager_replace_backslash", "sendora_file_manager_replace_long"};
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Documents");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        Press(d.FindWindow(XRCID("IDC_FM_PC_STYLE")));  // the report view: rows of one line
        ClickRow(d.PcList(), u"a\\b.stx");
        ClickRow(d.PcList(), platform::Utf8ToUtf16(longName));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 2"; }));
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return answers.seen.size() == 2 && d.PcCount()->GetLabel() == " 0"; }));
    });
    ASSERT_EQ(answers.seen.size(), 2u);
    const std::string question = " already exists.\nDo you want to replace it?";
    const std::string breakHere = "\u200B";
    auto unbroken = [&](std::string text) {
        for (std::size_t at; (at = text.find(breakHere)) != std::string::npos;) {
            text.erase(at, breakHere.size());
        }
        return text;
    };
    EXPECT_EQ(unbroken(answers.seen[0].text), "a\\b.stx" + question);
    EXPECT_EQ(unbroken(answers.seen[1].text), longName + question);
    const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
    for (const auto& box : answers.seen) {
        EXPECT_FALSE(box.rect.IsEmpty());
        EXPECT_TRUE(screen.Contains(box.rect)) << box.rect.x << "," << box.rect.y << " " << box.rect.width << "x"
                                               << box.rect.height << " on " << screen.width << "x" << screen.height;
    }
}

namespace {

// Watches the progress dialog of a transfer while it is on screen: whether a tooltip showed
// meanwhile; after a while it lets the held machine go on.
class ProgressWatch : public wxTimer {
public:
    explicit ProgressWatch(std::function<void()> release) : m_release(std::move(release)) { Start(50); }
    ~ProgressWatch() override { Stop(); }
    void Notify() override {
        const bool up = std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [](wxWindow* w) {
            return dynamic_cast<CTransferDlg*>(w) && w->IsShownOnScreen();
        });
        if (!up) {
            return;
        }
        if (ticks++ == 0) {
            seen = true;
        }
        tooltipShown = tooltipShown || !gtkwindows::Tooltips().empty();
        if (ticks == 40) {
            m_release();
        }
    }
    bool seen = false;
    bool tooltipShown = false;
    int ticks = 0;

private:
    std::function<void()> m_release;
};

// Holds the pointer on a button until its tooltip shows.
void HoverUntilTooltip(wxWindow* button) {
    const wxPoint middle(button->GetSize().x / 2, button->GetSize().y / 2);
    guitest::MoveMouse(button->GetParent(), button->GetPosition() - wxSize(20, 20));
    guitest::MoveMouse(button, middle - wxSize(3, 3));
    guitest::MoveMouse(button, middle);
    ASSERT_TRUE(guitest::WaitFor([] { return !gtkwindows::Tooltips().empty(); }, std::chrono::seconds(5)))
        << "the tooltip of " << button->GetToolTipText() << " shows";
}

} // namespace

// A button's tooltip does not stay over the windows its click opened: the button held under
// the pointer until its tooltip shows, then clicked. The right "Delete" asks, then shows the
// progress dialog while the machine takes its time; ">>" raises a message when the machine
// refuses the file.
TEST_F(FileManagerWindow, AButtonsTooltipDoesNotStayOverTheWindowsItsClickOpened) {
    WritePattern(machine.Storage(2) / "ORD" / "Mine" / "Old.stx");
    CSendoraMessageScope realBoxes(nullptr);
    MessageBoxAnswers answers(gtkwindows::kResponseYes, std::chrono::milliseconds(2000));
    answers.screenshots = {"sendora_file_manager_question_after_click", "sendora_file_manager_message_after_click"};
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Desktop");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        ClickRow(d.DeviceList(), u"Old.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 1"; }));
        // The machine takes its time: the progress dialog stays up until it is let go.
        machine.Settings("\"HoldAfter\"=dword:0");
        {
            ProgressWatch progress([&] { std::ofstream(machine.Folder() / "release") << ""; });
            wxWindow* remove = d.FindWindow(XRCID("IDC_FM_DEVICE_DELETE"));
            HoverUntilTooltip(remove);
            Press(remove);
            ASSERT_TRUE(guitest::WaitFor([&] { return !fs::exists(machine.Storage(2) / "ORD" / "Mine" / "Old.stx"); }));
            EXPECT_TRUE(progress.seen);
            EXPECT_FALSE(progress.tooltipShown) << "a tooltip over the progress dialog";
        }
        fs::remove(machine.Folder() / "release");
        // The machine refuses the file: "Reconnect the USB cable.".
        machine.Settings("", "\"Ripple.stx\"=dword:6");
        ClickRow(d.PcList(), u"Ripple.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.SendButton()->IsEnabled(); }));
        HoverUntilTooltip(d.SendButton());
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return answers.seen.size() == 2 && gtkwindows::MessageBoxes().empty(); }));
        EXPECT_NE(d.SendButton()->GetToolTip(), nullptr) << "the tooltip comes back";
    });
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].text, platform::Utf16ToUtf8(LoadSendoraString(IDS_CONFIRM_DELETE)));
    EXPECT_EQ(answers.seen[1].text, platform::Utf16ToUtf8(LoadSendoraString(IDS_RECONNECT_USB)));
    for (const auto& box : answers.seen) {
        EXPECT_FALSE(box.tooltipShown) << "a tooltip over " << box.text;
    }
}

// A receive from the machine that fails part-way writes none of its files on the PC, and the
// failure is told; the machine's files keep their check marks.
TEST_F(FileManagerWindow, AReceiveThatFailsPartWayWritesNoFileOnThePc) {
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        WritePattern(machine.Storage(2) / "ORD" / "Mine" / name);
    }
    machine.Settings("", "\"b.stx\"=dword:32782");
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Documents");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_STYLE")));  // the report view: a click only checks
        for (const char16_t* name : {u"a.stx", u"b.stx", u"c.stx"}) {
            ClickRow(d.DeviceList(), name);
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 3"; }));
        Press(d.ReceiveButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return !messages.shown.empty(); }));
        guitest::Pump(200);
        EXPECT_EQ(d.DeviceCount()->GetLabel(), " 3");
        EXPECT_TRUE(d.PcList()->Model().items.empty());
    });
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        EXPECT_FALSE(fs::exists(drives.places.documents / name)) << name;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"The machine failed to open the file.");
}

// A drive of any type that comes or goes refreshes the Computer list: a fixed drive, an
// optical one, and the fixed one going again.
TEST_F(FileManagerWindow, EveryDriveThatComesOrGoesRefreshesTheComputerList) {
    AddStick();
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Computer");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcList()->FindItem(-1, "STICK (E:)") >= 0; }));
        auto shows = [&](const char* name) {
            d.DeviceWatch()->LookAtDrives();
            guitest::Pump(50);
            return d.PcList()->FindItem(-1, name) >= 0;
        };
        drives.AddFixed(u'F', u"DATA", machine.Temp() / "data");
        EXPECT_TRUE(shows("DATA (F:)"));
        drives.places.drives.push_back({u'G', platform::DRIVE_TYPE_CDROM, true, u"DISC", machine.Temp() / "disc"});
        EXPECT_TRUE(shows("DISC (G:)"));
        drives.Remove(u'F');
        EXPECT_FALSE(shows("DATA (F:)"));
        EXPECT_TRUE(d.PcList()->FindItem(-1, "DISC (G:)") >= 0);
    });
}

// A machine stand-in just plugged in with nothing in it: its built-in memory and a USB flash
// drive in it open at their pattern folders, with nothing to tell.
TEST_F(FileManagerWindow, AnEmptyMachineOpensAtItsPatternFolders) {
    fs::remove_all(machine.Storage(1));
    fs::remove_all(machine.Storage(2));
    fs::create_directories(machine.Storage(2));
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.DeviceList(), u"Built-in");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 1; }));
        EXPECT_EQ(d.DeviceList()->Mac().CurrentFolder(), u"\\\\ORD\\(UserST)");
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 0; }));
        OpenRow(d.DeviceList(), u"USB flash drive 1");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 2; }));
        EXPECT_EQ(d.DeviceList()->Mac().CurrentFolder(), u"\\\\ORD");
    });
    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? "" : platform::Utf16ToUtf8(messages.shown[0].text));
}

TEST_F(FileManagerWindow, OpeningAnEmptyDriveMakesItsPatternFolderToSendInto) {
    const fs::path stick = AddStick();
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

// In the right list's places view shown in its groups (the machine and the drives) a right
// click on a place shows its menu reduced to "Open", as in the places view without groups;
// on empty space none; and its "Open" opens the place it was shown for.
TEST_F(FileManagerWindow, ARightClickOnAGroupedPlaceShowsOnlyOpen) {
    AddStick();
    CFileManagerDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        const Menus open{MenuItems{"Open"}};
        MenuWatch menus(&d);
        CMacUsbListCtrl* list = d.DeviceList();
        menus.screenshot = "sendora_file_manager_places_groups_menu";
        RightClickRow(list, u"USB flash drive 1");
        EXPECT_EQ(menus.menus, open) << "a storage of the machine";
        EXPECT_EQ(list->Selected(), list->FindItem(-1, "USB flash drive 1"));
        menus.menus.clear();
        RightClickRow(list, u"STICK (E:)");
        EXPECT_EQ(menus.menus, open) << "a drive";
        menus.menus.clear();
        RightClickAt(list, wxPoint(list->GetClientSize().x - 12, list->GetClientSize().y - 12));
        EXPECT_TRUE(menus.menus.empty()) << "empty space";
        EXPECT_EQ(list->Selected(), -1);
        menus.choose = "Open";
        RightClickRow(list, u"USB flash drive 1");
        EXPECT_EQ(menus.menus, open);
        EXPECT_TRUE(guitest::WaitFor([&] { return list->Mac().CurrentFolder() == u"\\\\ORD"; }));
    });
    EXPECT_TRUE(messages.shown.empty());
}

// Every update of the buttons disables both "Open"s; only a click on a place or folder of a
// list enables that list's "Open": a click that checks a file on the other side, "Check all"
// and a transfer each leave both disabled.
TEST_F(FileManagerWindow, BothOpensAreDisabledByEveryUpdateOfTheButtons) {
    fs::create_directories(drives.places.desktop / "Roses");
    WritePattern(machine.Storage(2) / "ORD" / "Mine" / "Old.stx");
    machine.Folders("ORD/Mine/Inner", 2);
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        MenuWatch menus(&d);
        wxWindow* pcOpen = d.FindWindow(XRCID("IDC_FM_PC_OPEN"));
        wxWindow* deviceOpen = d.FindWindow(XRCID("IDC_FM_DEVICE_OPEN"));
        OpenRow(d.PcList(), u"Desktop");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_STYLE")));  // the report view: a click only checks
        // A folder chosen on the left, a file checked on the right.
        ClickRow(d.PcList(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return pcOpen->IsEnabled(); }));
        ClickRow(d.DeviceList(), u"Old.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 1"; }));
        EXPECT_FALSE(pcOpen->IsEnabled()) << "after a file checked on the right";
        // A folder chosen on the right, a file checked on the left.
        ClickRow(d.DeviceList(), u"Inner");
        ASSERT_TRUE(guitest::WaitFor([&] { return deviceOpen->IsEnabled(); }));
        ClickRow(d.PcList(), u"Wave.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 1"; }));
        EXPECT_FALSE(deviceOpen->IsEnabled()) << "after a file checked on the left";
        // "Check all" of the PC's menu.
        ClickRow(d.PcList(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return pcOpen->IsEnabled(); }));
        menus.choose = "Check all";
        RightClickAt(d.PcList(), EmptySpace(d.PcList()));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 3"; }));
        EXPECT_FALSE(pcOpen->IsEnabled()) << "after Check all";
        // A transfer.
        ClickRow(d.DeviceList(), u"Inner");
        ASSERT_TRUE(guitest::WaitFor([&] { return deviceOpen->IsEnabled(); }));
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 0"; }));
        EXPECT_FALSE(deviceOpen->IsEnabled()) << "after a send";
    });
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// Records, with every message, whether the wait cursor showed meanwhile.
class WaitRecordingMessages : public RecordingMessages {
public:
    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        waiting.push_back(wxIsBusy());
        return RecordingMessages::Show(text, caption, icon, buttons);
    }
    std::vector<bool> waiting;
};

} // namespace

// "Delete" of the PC list's menu asks first, then deletes with the wait cursor shown: a file
// that went from the folder behind the list's back is told meanwhile.
TEST_F(FileManagerWindow, ThePcMenusDeleteWorksUnderTheWaitCursor) {
    WaitRecordingMessages waits;
    waits.answer = platform::MessageResult::Yes;
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        MenuWatch menus(&d);
        OpenRow(d.PcList(), u"Desktop");
        fs::remove(drives.places.desktop / "Wave.stx");
        menus.choose = "Delete";
        RightClickRow(d.PcList(), u"Wave.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return waits.shown.size() == 2; }));
        guitest::Pump(100);
        EXPECT_EQ(ItemTexts(d.PcList()->Model()), (Texts{u"Ripple.stx", u"Zigzag.stx"}));
    });
    ASSERT_EQ(waits.shown.size(), 2u);
    EXPECT_EQ(waits.shown[0].caption, u"Confirm Deleting");
    EXPECT_FALSE(waits.waiting[0]) << "the question";
    EXPECT_EQ(waits.shown[1].caption, u"Error");
    EXPECT_TRUE(waits.waiting[1]) << "the deletion";
}

// A receive from the machine into a PC folder that went meanwhile: the files that cannot be
// written are told in one box under "Files are not found.", one name a line.
TEST_F(FileManagerWindow, AReceivedFileThatCannotBeWrittenIsToldAsNotFound) {
    for (const char* name : {"a.stx", "b.stx"}) {
        WritePattern(machine.Storage(2) / "ORD" / "Mine" / name);
    }
    const fs::path roses = drives.places.documents / "Roses";
    fs::create_directories(roses);
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Documents");
        OpenRow(d.PcList(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcList()->Pc().Depth() == 2; }));
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_STYLE")));
        for (const char16_t* name : {u"a.stx", u"b.stx"}) {
            ClickRow(d.DeviceList(), name);
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 2"; }));
        fs::remove_all(roses);
        Press(d.ReceiveButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return !messages.shown.empty(); }));
        guitest::Pump(200);
    });
    EXPECT_FALSE(fs::exists(roses));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Files are not found.\na.stx\nb.stx\n");
    EXPECT_EQ(messages.shown[0].caption, u"Receive Designs");
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
}

// A destination folder that went meanwhile is not made again: the copy fails and is told,
// to a drive under "Error" with every name, to the PC at once.
TEST_F(FileManagerWindow, ACopyIntoAFolderThatWentFailsAndIsTold) {
    const fs::path stick = AddStick();
    WritePattern(stick / "ORD" / "Ordf" / "Lily.stx");
    fs::create_directories(drives.places.documents / "Roses");
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        OpenRow(d.PcList(), u"Desktop");
        ClickRow(d.PcList(), u"Ripple.stx");
        ClickRow(d.PcList(), u"Wave.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 2"; }));
        fs::remove_all(stick / "ORD" / "Ordf");
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 1; }));
        EXPECT_FALSE(fs::exists(stick / "ORD" / "Ordf")) << "not made again";
        // And back into a PC folder that went.
        fs::create_directories(stick / "ORD" / "Ordf");
        WritePattern(stick / "ORD" / "Ordf" / "Lily.stx");
        Press(d.FindWindow(XRCID("IDC_FM_PC_UP")));
        OpenRow(d.PcList(), u"Documents");
        OpenRow(d.PcList(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcList()->Pc().Depth() == 2; }));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        OpenRow(d.DeviceList(), u"Ordf");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->FindItem(-1, "Lily.stx") >= 0; }));
        ClickRow(d.DeviceList(), u"Lily.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 1"; }));
        fs::remove_all(drives.places.documents / "Roses");
        Press(d.ReceiveButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 2; }));
        guitest::Pump(100);
    });
    EXPECT_FALSE(fs::exists(drives.places.documents / "Roses")) << "not made again";
    ASSERT_EQ(messages.shown.size(), 2u);
    const std::u16string notThere = SystemErrorText(ENOENT);
    EXPECT_EQ(messages.shown[0].text, notThere + u"\nRipple.stx\nWave.stx");
    EXPECT_EQ(messages.shown[0].caption, u"Error");
    EXPECT_EQ(messages.shown[1].text, notThere) << "a cause not collected on receiving: the system's text";
    EXPECT_EQ(messages.shown[1].caption, u"Receive Designs");
}

// A cause of a copy failure that is not collected is told at once in the system's words:
// a folder of the file's name in the way, on either side.
TEST_F(FileManagerWindow, AnUncollectedCopyFailureIsToldInTheSystemsWords) {
    const fs::path stick = AddStick();
    fs::create_directories(stick / "ORD" / "Ordf" / "Wave.stx");
    WritePattern(stick / "ORD" / "Ordf" / "Lily.stx");
    fs::create_directories(drives.places.desktop / "Lily.stx");
    messages.answer = platform::MessageResult::Yes;  // replace what is there
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        OpenRow(d.PcList(), u"Desktop");
        ClickRow(d.PcList(), u"Wave.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 1"; }));
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 2; }));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_STYLE")));
        ClickRow(d.DeviceList(), u"Lily.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 1"; }));
        Press(d.ReceiveButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 4; }));
    });
    ASSERT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(messages.shown[0].caption, u"Save As");
    EXPECT_EQ(messages.shown[1].text, SystemErrorText(EISDIR));
    EXPECT_EQ(messages.shown[1].caption, u"Send Designs");
    EXPECT_EQ(messages.shown[2].caption, u"Save As");
    EXPECT_EQ(messages.shown[3].text, SystemErrorText(EISDIR));
    EXPECT_EQ(messages.shown[3].caption, u"Receive Designs");
}

// A pattern that opens but cannot be used, empty or larger than the machine takes, is told
// as an error in a file, not as missing; the other checked patterns still go.
TEST_F(FileManagerWindow, AnEmptyOrHugePatternIsToldAsAnErrorInAFile) {
    const fs::path stick = AddStick();
    CFileManagerDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Desktop");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side == 0 ? "to the machine" : "to a drive");
            messages.shown.clear();
            for (const char16_t* name : {u"Ripple.stx", u"Wave.stx", u"Zigzag.stx"}) {
                ClickRow(d.PcList(), name);
            }
            ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 3"; }));
            std::ofstream(drives.places.desktop / "Ripple.stx", std::ios::trunc).close();
            fs::resize_file(drives.places.desktop / "Zigzag.stx", 65u << 20);
            Press(d.SendButton());
            ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 0"; }));
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, u"There is an error in a file.\nRipple.stx\nZigzag.stx");
            EXPECT_EQ(messages.shown[0].caption, u"Confirm");
            EXPECT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->FindItem(-1, "Wave.stx") >= 0; }));
            WritePattern(drives.places.desktop / "Ripple.stx");
            WritePattern(drives.places.desktop / "Zigzag.stx");
            if (side == 0) {
                for (int i = 0; i < 3; ++i) {
                    Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
                }
                ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 0; }));
                ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
            }
        }
    });
    EXPECT_TRUE(machine.Has("ORD/Mine/Wave.stx", 2));
    EXPECT_FALSE(machine.Has("ORD/Mine/Ripple.stx", 2));
    EXPECT_TRUE(fs::exists(stick / "ORD" / "Ordf" / "Wave.stx"));
    EXPECT_FALSE(fs::exists(stick / "ORD" / "Ordf" / "Zigzag.stx"));
}

// A folder on the machine of the name of a file to send is asked about, as a file is; No
// leaves it as it was.
TEST_F(FileManagerWindow, AMachineFolderOfTheFilesNameIsAskedAbout) {
    machine.Folders("ORD/Mine/Wave.stx", 2);
    messages.answer = platform::MessageResult::No;
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Desktop");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        ClickRow(d.PcList(), u"Wave.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 1"; }));
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 0"; }));
        guitest::Pump(100);
        EXPECT_EQ(ItemTexts(d.DeviceList()->Model()), Texts{u"Wave.stx"});
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Wave.stx already exists.\nDo you want to replace it?");
    EXPECT_EQ(messages.shown[0].caption, u"Save As");
    EXPECT_TRUE(fs::is_directory(machine.Storage(2) / "ORD" / "Mine" / "Wave.stx"));
}

// A read-only pattern of the same name is not replaced, on the drive nor on the PC: after the
// replace question the copy fails with the system's access-denied text and the name (under
// "Error" on the way to the drive, "Receive Designs" on the way back); the file keeps its
// bytes and stays read-only, and the other checked pattern is copied.
TEST_F(FileManagerWindow, AReadOnlyPatternOfTheSameNameIsNotReplaced) {
    const fs::path stick = AddStick();
    const fs::path onStick = stick / "ORD" / "Ordf" / "Wave.stx";
    const fs::path onPc = drives.places.desktop / "Lily.stx";
    auto before = stximage::Zigzag();
    before.push_back('x');  // an older pattern, listed as any other
    for (const fs::path& path : {onStick, onPc}) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(before.data()), before.size());
    }
    WritePattern(stick / "ORD" / "Ordf" / "Lily.stx");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(onStick, readOnly);
    fs::permissions(onPc, readOnly);
    messages.answer = platform::MessageResult::Yes;
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        OpenRow(d.PcList(), u"Desktop");
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        ClickRow(d.PcList(), u"Wave.stx");
        ClickRow(d.PcList(), u"Ripple.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.PcCount()->GetLabel() == " 2"; }));
        Press(d.SendButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 2; }));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->FindItem(-1, "Ripple.stx") >= 0; }));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_STYLE")));
        ClickRow(d.DeviceList(), u"Lily.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 1"; }));
        Press(d.ReceiveButton());
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 4; }));
        guitest::Pump(100);
        Snap(&d, "sendora_file_manager_read_only");
    });
    ASSERT_EQ(messages.shown.size(), 4u);
    const std::u16string denied = SystemErrorText(EACCES);
    EXPECT_EQ(messages.shown[0].caption, u"Save As");
    EXPECT_EQ(messages.shown[1].text, denied + u"\nWave.stx");
    EXPECT_EQ(messages.shown[1].caption, u"Error");
    EXPECT_EQ(messages.shown[2].caption, u"Save As");
    EXPECT_EQ(messages.shown[3].text, denied + u"\nLily.stx");
    EXPECT_EQ(messages.shown[3].caption, u"Receive Designs");
    for (const fs::path& path : {onStick, onPc}) {
        EXPECT_EQ(platform::ReadWholeFile(path), std::optional(before)) << path;
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, readOnly) << path;
    }
    EXPECT_EQ(platform::ReadWholeFile(stick / "ORD" / "Ordf" / "Ripple.stx"), std::optional(stximage::Zigzag()));
}

// A read-only pattern is not deleted: the right "Delete" on two checked patterns of a drive
// deletes the writable one and tells the system's access-denied text under "Error" for the
// other, which stays listed and checked; the PC menu's "Delete" on a folder that holds a
// read-only pattern stops there, and the folder stays.
TEST_F(FileManagerWindow, AReadOnlyPatternIsNotDeleted) {
    const fs::path stick = AddStick();
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* name : {"Kept.stx", "Gone.stx"}) {
        WritePattern(stick / "ORD" / "Ordf" / name);
    }
    fs::permissions(stick / "ORD" / "Ordf" / "Kept.stx", readOnly);
    WritePattern(drives.places.desktop / "Roses" / "Kept.stx");
    fs::permissions(drives.places.desktop / "Roses" / "Kept.stx", readOnly);
    messages.answer = platform::MessageResult::Yes;
    CFileManagerDlg dialog(Request(TRANSFER_MODE_DRIVES), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        ClickRow(d.DeviceList(), u"Kept.stx");
        ClickRow(d.DeviceList(), u"Gone.stx");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceCount()->GetLabel() == " 2"; }));
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_DELETE")));
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->FindItem(-1, "Gone.stx") < 0; }));
        EXPECT_EQ(ItemTexts(d.DeviceList()->Model()), Texts{u"Kept.stx"});
        EXPECT_EQ(d.DeviceCount()->GetLabel(), " 1");
        MenuWatch menus(&d);
        menus.choose = "Delete";
        OpenRow(d.PcList(), u"Desktop");
        RightClickRow(d.PcList(), u"Roses");
        ASSERT_TRUE(guitest::WaitFor([&] { return messages.shown.size() == 4; }));
        guitest::Pump(100);
        EXPECT_GE(d.PcList()->FindItem(-1, "Roses"), 0);
        Snap(&d, "sendora_file_manager_read_only_kept");
    });
    ASSERT_EQ(messages.shown.size(), 4u);
    const std::u16string denied = SystemErrorText(EACCES);
    EXPECT_EQ(messages.shown[0].caption, u"Confirm Deleting");
    EXPECT_EQ(messages.shown[1].text, denied);
    EXPECT_EQ(messages.shown[1].caption, u"Error");
    EXPECT_EQ(messages.shown[1].icon, platform::MessageIcon::Information);
    EXPECT_EQ(messages.shown[2].caption, u"Confirm Deleting");
    EXPECT_EQ(messages.shown[3].text, denied);
    EXPECT_EQ(messages.shown[3].caption, u"Error");
    EXPECT_TRUE(fs::exists(stick / "ORD" / "Ordf" / "Kept.stx"));
    EXPECT_FALSE(fs::exists(stick / "ORD" / "Ordf" / "Gone.stx"));
    EXPECT_TRUE(fs::exists(drives.places.desktop / "Roses" / "Kept.stx"));
}

// A row renamed with the menu's "Rename" keeps its place in the list until the list is
// sorted again (the next listing): on the PC, on a drive and on the machine.
TEST_F(FileManagerWindow, ARenamedRowKeepsItsPlace) {
    const fs::path stick = AddStick();
    for (const char* name : {"a.stx", "b.stx"}) {
        WritePattern(stick / "ORD" / "Ordf" / name);
        WritePattern(machine.Storage(2) / "ORD" / "Mine" / name);
    }
    CFileManagerDlg dialog(Request(TRANSFER_MODE_BOTH), nullptr);
    RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg& d) {
        MenuWatch menus(&d);
        auto rename = [&](CFolderListCtrl* list, std::u16string_view row, const std::string& typed,
                          std::u16string_view renamed) {
            menus.choose = "Rename";
            RightClickRow(list, row);
            ASSERT_TRUE(guitest::WaitFor([&] { return list->GetEditControl() != nullptr; }));
            guitest::Type(typed);
            guitest::Key(WXK_RETURN);
            ASSERT_TRUE(guitest::WaitFor([&] { return list->FindItem(-1, platform::ToWx(std::u16string(renamed))) >= 0; }));
        };
        OpenRow(d.PcList(), u"Desktop");
        rename(d.PcList(), u"Ripple.stx", "Zz", u"Zz.stx");
        EXPECT_EQ(ItemTexts(d.PcList()->Model()), (Texts{u"Zz.stx", u"Wave.stx", u"Zigzag.stx"}));
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"STICK (E:)", u"Ordf"));
        rename(d.DeviceList(), u"a.stx", "c", u"c.stx");
        EXPECT_EQ(ItemTexts(d.DeviceList()->Model()), (Texts{u"c.stx", u"b.stx"})) << "on a drive";
        for (int i = 0; i < 3; ++i) {
            Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 0; }));
        ASSERT_NO_FATAL_FAILURE(OpenRightFolder(d, u"USB flash drive 1", u"Mine"));
        rename(d.DeviceList(), u"a.stx", "c", u"c.stx");
        EXPECT_EQ(ItemTexts(d.DeviceList()->Model()), (Texts{u"c.stx", u"b.stx"})) << "on the machine";
        Snap(&d, "sendora_file_manager_renamed_in_place");
        Press(d.FindWindow(XRCID("IDC_FM_DEVICE_UP")));
        OpenRow(d.DeviceList(), u"Mine");
        ASSERT_TRUE(guitest::WaitFor([&] { return d.DeviceList()->Mac().Depth() == 3; }));
        EXPECT_EQ(ItemTexts(d.DeviceList()->Model()), (Texts{u"b.stx", u"c.stx"})) << "sorted when listed again";
    });
    EXPECT_TRUE(fs::exists(drives.places.desktop / "Zz.stx"));
    EXPECT_TRUE(fs::exists(stick / "ORD" / "Ordf" / "c.stx"));
    EXPECT_TRUE(machine.Has("ORD/Mine/c.stx", 2));
    EXPECT_TRUE(messages.shown.empty());
}

// Keys pressed in a places box (the focus is on the PC's when the dialog opens, Tab goes on)
// reach it without a critical message of the toolkit; Escape closes the dialog.
TEST_F(FileManagerWindow, KeysInThePlacesBoxesAreTakenQuietly) {
    CFileManagerDlg dialog(Request(TRANSFER_MODE_MACHINE), nullptr);
    const int result = RunModalWith<CFileManagerDlg>(dialog, [&](CFileManagerDlg&) {
        for (int i = 0; i < 3; ++i) {
            guitest::Key(WXK_TAB);
            guitest::Pump(100);
        }
        guitest::Key(WXK_ESCAPE);
        guitest::Pump(300);
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
}
