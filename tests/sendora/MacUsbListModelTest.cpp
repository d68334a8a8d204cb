// The machine and drive list without a window, against the machine stand-in and drives
// played by folders: the places of each mode, the root folders and depths of each storage,
// the depth limits, the folder chain of the places box, the folders made when a drive is
// opened, and the machine's folder and file operations.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "DLL/Sendora/MacUsbListModel.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/TextCodec.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/ListTexts.h"
#include "tests/sendora/ScriptedMessages.h"
#include "tests/sendora/StandInMachine.h"

namespace fs = std::filesystem;

namespace {

// The model is declared last, so it is destroyed first, while the list and host it was given still
// exist. The machine is declared first and closes its own connection after everything else is
// gone.
class MacUsbList : public ::testing::Test {
protected:
    // Puts the model back at its places view, at depth 0, so one test can call it for several
    // modes in turn. With device false the machine is never asked for a connection and the model
    // gets a null device. The third argument given to the model is true for each mode except the
    // one with drives only.
    void Setup(int mode, int kind = FOLDER_LIST_DESIGNS, bool device = true, bool deep = false,
               bool checkable = true) {
        model.Setup(device ? machine.Device() : nullptr, kind, mode != TRANSFER_MODE_DRIVES, checkable, mode, deep);
    }
    // Adds E: only when no drive at all is listed, so repeated calls do not list it twice. A test
    // that adds another drive first gets the path from here but no E: drive.
    fs::path Stick() {
        if (drives.places.drives.empty()) {
            drives.Add(u'E', u"STICK", machine.Temp() / "stick");
        }
        return machine.Temp() / "stick";
    }
    Texts Items() const { return ItemTexts(list); }
    Texts Places() const { return PlaceTexts(model.Places()); }
    std::u16string SelectedPlace() const {
        // Gives an empty text when the selection is not a row, as in machine mode without a
        // device, where the box has no rows.
        return model.Places().Has(model.Places().selected) ? model.Places().rows[model.Places().selected].text : u"";
    }
    // Rows are looked up by their text at each call, because opening, renaming or deleting refills
    // the list and would make a kept index stale.
    int Row(std::u16string_view text) const { return RowOf(list, text); }
    bool Open(std::u16string_view text) { return model.OpenItem(Row(text)); }

    StandInMachine machine;
    TestDrives drives;
    ScriptedMessages messages;
    HeadlessHost host;
    CFolderListModel list;
    CMacUsbListModel model{list, host};
};

} // namespace

TEST_F(MacUsbList, EachModeShowsItsPlaces) {
    // With both kinds of places, the selection depends on the device: connected, "Machine" is
    // selected and its storages are listed; not connected, "PC" is selected and the drives are
    // listed. The "PC" row stays even without a drive, while machine mode without a device shows
    // nothing, though E: is there.
    const struct {
        int mode;
        bool device;
        bool drive;
        Texts places;
        Texts items;
        std::u16string selected;
    } cases[] = {
        {TRANSFER_MODE_DRIVES, false, false, {u"PC"}, {}, u"PC"},
        {TRANSFER_MODE_DRIVES, false, true, {u"PC", u"STICK (E:)"}, {u"STICK (E:)"}, u"PC"},
        {TRANSFER_MODE_MACHINE, false, true, {}, {}, u""},
        {TRANSFER_MODE_MACHINE, true, true, {u"Machine", u"Built-in", u"USB flash drive 1", u"USB flash drive 2"},
         {u"Built-in", u"USB flash drive 1", u"USB flash drive 2"}, u"Machine"},
        {TRANSFER_MODE_BOTH, false, true, {u"Machine", u"Not connected", u"PC", u"STICK (E:)"}, {u"STICK (E:)"}, u"PC"},
        {TRANSFER_MODE_BOTH, true, false, {u"Machine", u"Built-in", u"USB flash drive 1", u"USB flash drive 2", u"PC"},
         {u"Built-in", u"USB flash drive 1", u"USB flash drive 2"}, u"Machine"},
    };
    for (const auto& c : cases) {
        // Without this, the drive of an earlier case would still be listed in a case that wants
        // none, and Stick would add nothing.
        drives.places.drives.clear();
        if (c.drive) {
            Stick();
        }
        Setup(c.mode, FOLDER_LIST_DESIGNS, c.device);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " device " << c.device << " drive " << c.drive);
        EXPECT_EQ(Places(), c.places);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(SelectedPlace(), c.selected);
        EXPECT_EQ(model.Depth(), 0);
    }
    // A drive that is not ready, and the floppy letters, are never offered.
    drives.places.drives.clear();
    // B: is left out for its letter alone, while F: is left out because it was added with false as
    // its last argument. With both hidden, only the heading "PC" remains.
    drives.Add(u'B', u"FLOPPY", machine.Temp() / "b");
    drives.Add(u'F', u"EMPTY", machine.Temp() / "f", false);
    Setup(TRANSFER_MODE_DRIVES);
    EXPECT_EQ(Places(), Texts{u"PC"});
}

// The starting depth is not a count of path parts: \\EMB and \\ORD open at 2, but the longer
// \\ORD\(UserST) opens at 1. The folder limits are measured from these values, so a change here
// moves them too.
TEST_F(MacUsbList, EachStorageOpensAtItsRootFolderAndDepth) {
    machine.Put("EMB/rose.ovm");
    machine.Folders("EMB/Spring");
    machine.Put("ORD/(UserST)/zig.stx");
    // A second "(UserST)" inside the first shows that the name is hidden in the list itself and
    // does not merely serve as the root.
    machine.Folders("ORD/(UserST)/(UserST)");
    machine.Folders("ORD/(UserST)/Mine");
    // Location 2 is the storage listed as "USB flash drive 1"; location 1 is "Built-in".
    machine.Put("ORD/wave.stx", "x", 2);
    const struct {
        int kind;
        std::u16string place;
        std::u16string folder;
        int depth;
        Texts items;
    } cases[] = {
        {FOLDER_LIST_DESIGNS, u"Built-in", u"\\\\EMB", 2, {u"Spring", u"rose.ovm"}},
        {FOLDER_LIST_STX, u"Built-in", u"\\\\ORD\\(UserST)", 1, {u"Mine", u"zig.stx"}},  // "(UserST)" hidden
        {FOLDER_LIST_STX, u"USB flash drive 1", u"\\\\ORD", 2, {u"wave.stx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        Setup(TRANSFER_MODE_MACHINE, c.kind);
        ASSERT_TRUE(Open(c.place));
        EXPECT_EQ(model.CurrentFolder(), c.folder);
        EXPECT_EQ(model.Depth(), c.depth);
        EXPECT_EQ(Items(), c.items);
        // Folders come before files, so the first row is a folder in the first two cases: "Mine"
        // stands before "zig.stx". The last case has only a file.
        EXPECT_EQ(list.items[0].kind, c.items[0] == u"wave.stx" ? ItemKind::File : ItemKind::Folder);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Built-in designs open at depth 2, so a, b and c are depths 3, 4 and 5. Folder d exists on the
// storage but is not listed, because at depth 5 subfolders are left out.
TEST_F(MacUsbList, MachineFoldersListSubFoldersOnlyAboveTheirLimit) {
    machine.Folders("EMB/a/b/c/d");
    Setup(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(Open(u"Built-in"));
    for (const char16_t* next : {u"a", u"b", u"c"}) {
        ASSERT_TRUE(Open(next));
    }
    EXPECT_EQ(model.Depth(), 5);
    EXPECT_EQ(Items(), Texts{}) << "no folders at depth 5";
    // Going up fills the list again for depth 4, where subfolders are still shown, so c comes
    // back.
    model.GoUp();
    EXPECT_EQ(model.Depth(), 4);
    EXPECT_EQ(Items(), Texts{u"c"});

    // The pattern root has depth 1, so a, b and c are depths 2, 3 and 4. Its lower limit of 4
    // therefore allows the same three folders below the root as the limit of 5 does for designs.
    machine.Folders("ORD/(UserST)/a/b/c/d");
    Setup(TRANSFER_MODE_MACHINE, FOLDER_LIST_STX);
    ASSERT_TRUE(Open(u"Built-in"));
    ASSERT_TRUE(Open(u"a"));
    ASSERT_TRUE(Open(u"b"));
    EXPECT_EQ(Items(), Texts{u"c"});
    ASSERT_TRUE(Open(u"c"));
    EXPECT_EQ(model.Depth(), 4);
    EXPECT_EQ(model.CurrentFolder(), u"\\\\ORD\\(UserST)\\a\\b\\c");
    EXPECT_EQ(Items(), Texts{}) << "the built-in patterns stop listing folders at depth 4";
}

TEST_F(MacUsbList, ThePlacesBoxShowsTheFolderChainAndWalksBackAlongIt) {
    machine.Folders("EMB/Spring/Roses");
    Setup(TRANSFER_MODE_BOTH);
    ASSERT_TRUE(Open(u"Built-in"));
    ASSERT_TRUE(Open(u"Spring"));
    ASSERT_TRUE(Open(u"Roses"));
    // The chain is put directly below the storage that holds the folder and before the next
    // storage, so the rows after it move down while a folder is open.
    EXPECT_EQ(Places(), (Texts{u"Machine", u"Built-in", u"EMB", u"Spring", u"Roses", u"USB flash drive 1",
                               u"USB flash drive 2", u"PC"}));
    EXPECT_EQ(SelectedPlace(), u"Roses");
    // Row 3 is "Spring": Machine 0, Built-in 1, EMB 2, Spring 3. Its indent is also 3, one step
    // for each row above it in the chain.
    EXPECT_EQ(model.Places().rows[3].indent, 3);
    // Picking a chain row must restore the depth as well as the folder: "Roses" was depth 4, and
    // "Spring" is 3 again. A stale depth would apply the wrong folder limit.
    ASSERT_TRUE(model.OnPlaceChanged(3));
    EXPECT_EQ(model.CurrentFolder(), u"\\\\EMB\\Spring");
    EXPECT_EQ(model.Depth(), 3);
    EXPECT_EQ(Items(), Texts{u"Roses"});
    ASSERT_TRUE(model.OnPlaceChanged(0));  // "Machine"
    EXPECT_EQ(model.Depth(), 0);
    EXPECT_EQ(SelectedPlace(), u"Machine");
}

// Two rules are checked. The root folder is made when it is missing, and the default folder, Embf
// or Ordf, is made only when the root holds no folder yet. Choosing the drive in the places box
// must do the same as opening its row.
TEST_F(MacUsbList, OpeningADriveMakesItsRootFolderAndTheDefaultFolderItLacks) {
    const fs::path stick = Stick();
    const struct {
        const char* trace;
        int kind;
        std::function<void()> before;
        bool byPlacesBox;
        Texts items;
    } cases[] = {
        {"an empty stick", FOLDER_LIST_DESIGNS, [] {}, false, {u"Embf"}},
        {"a root folder with files only", FOLDER_LIST_DESIGNS,
         [&] {
             fs::create_directories(stick / "EMB");
             // A file does not count as a folder, so Embf is still made. The .txt file is not
             // listed, which leaves Embf as the only row.
             std::ofstream(stick / "EMB" / "note.txt") << "not a design";
         },
         true, {u"Embf"}},
        {"a root folder with a folder", FOLDER_LIST_DESIGNS, [&] { fs::create_directories(stick / "EMB" / "Mine"); },
         false, {u"Mine"}},
        {"patterns", FOLDER_LIST_STX, [] {}, true, {u"Ordf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // The cases share one stick, so folders made by one would decide the outcome of the next.
        // The stick's own folder is made again because the drive entry still points to it.
        fs::remove_all(stick);
        fs::create_directories(stick);
        c.before();
        Setup(TRANSFER_MODE_DRIVES, c.kind);
        if (c.byPlacesBox) {
            ASSERT_TRUE(model.OnPlaceChanged(1));  // the drive's row
        } else {
            ASSERT_TRUE(Open(u"STICK (E:)"));
        }
        const std::u16string root = c.kind == FOLDER_LIST_DESIGNS ? u"E:\\EMB" : u"E:\\ORD";
        EXPECT_EQ(model.CurrentFolder(), root);
        EXPECT_EQ(model.Depth(), 2);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(list.items[0].kind, ItemKind::Folder);
        // The list alone could show a name that was never made, so the folder is also looked for
        // on the disk.
        EXPECT_TRUE(fs::is_directory(stick / (c.kind == FOLDER_LIST_DESIGNS ? "EMB" : "ORD") /
                                     platform::Utf16ToUtf8(c.items[0])));
        EXPECT_EQ(Places(), (Texts{u"PC", u"STICK (E:)", c.kind == FOLDER_LIST_DESIGNS ? u"EMB" : u"ORD"}));
        EXPECT_TRUE(messages.shown.empty());
        if (c.items[0] == u"Mine") {
            EXPECT_FALSE(fs::exists(stick / "EMB" / "Embf")) << "a root folder with a folder gets none";
        }
    }

    // The default folder is a folder like any other: it renames and deletes.
    fs::remove_all(stick);
    fs::create_directories(stick);
    Setup(TRANSFER_MODE_DRIVES);
    ASSERT_TRUE(Open(u"STICK (E:)"));
    EXPECT_EQ(model.EndLabelEdit(Row(u"Embf"), u"Roses", false), EditEnd::Renamed);
    EXPECT_TRUE(fs::is_directory(stick / "EMB" / "Roses"));
    model.DeleteRow(Row(u"Roses"));
    EXPECT_FALSE(fs::exists(stick / "EMB" / "Roses"));
    // Deleting the last folder does not bring the default folder back; here it was made on opening
    // the drive, not on refreshing the list.
    EXPECT_TRUE(Items().empty());
}

TEST_F(MacUsbList, ADriveWhoseFoldersCannotBeMadeIsToldOnceAndNotOpened) {
    const fs::path stick = Stick();
    // The first blocker stops the root folder itself. The second lets ORD exist and stops only
    // Ordf inside it, so both steps of opening a drive are seen to fail.
    for (const fs::path& blocker : {stick / "EMB", stick / "ORD" / "Ordf"}) {
        SCOPED_TRACE(blocker.string());
        fs::remove_all(stick);
        // The parent must exist before the blocking file can be written: the stick itself for EMB,
        // and stick/ORD for Ordf.
        fs::create_directories(blocker.parent_path());
        std::ofstream(blocker) << "a file where a folder goes";
        // Messages pile up over the rounds, so the count of one below holds only after a clear.
        messages.shown.clear();
        // The kind must match the blocked folder; designs would never look at ORD, and the drive
        // would open.
        Setup(TRANSFER_MODE_BOTH, blocker.filename() == "EMB" ? FOLDER_LIST_DESIGNS : FOLDER_LIST_STX);
        EXPECT_FALSE(Open(u"STICK (E:)"));
        ASSERT_EQ(messages.shown.size(), 1u) << "the first folder that cannot be made stops";
        EXPECT_EQ(messages.shown[0].caption, u"Error");
        EXPECT_EQ(model.Depth(), 0);
        EXPECT_EQ(Items(), (Texts{u"Built-in", u"USB flash drive 1", u"USB flash drive 2", u"STICK (E:)"}));
        // The file in the way is the user's, so it must be neither deleted nor replaced by a
        // folder.
        EXPECT_TRUE(fs::is_regular_file(blocker));
    }
}

// The drive is depth 1, EMB 2, Embf 3, Deep 4 and Deeper 5. Subfolders stop being listed at depth
// 3 normally and at depth 5 with deep folders on, so Deep is hidden in the first round and Deepest
// in the second.
TEST_F(MacUsbList, DriveFoldersGoUpToTheDriveAndListFoldersWithinTheLimit) {
    const fs::path stick = Stick();
    fs::create_directories(stick / "EMB/Embf/Deep/Deeper/Deepest");
    for (const bool deep : {false, true}) {
        SCOPED_TRACE(deep ? "deep folders" : "three levels");
        Setup(TRANSFER_MODE_DRIVES, FOLDER_LIST_DESIGNS, false, deep);
        ASSERT_TRUE(Open(u"STICK (E:)"));
        ASSERT_TRUE(Open(u"Embf"));
        EXPECT_EQ(model.Depth(), 3);
        EXPECT_EQ(Items(), deep ? Texts{u"Deep"} : Texts{});
        if (deep) {
            ASSERT_TRUE(Open(u"Deep"));
            EXPECT_EQ(Items(), Texts{u"Deeper"});
            ASSERT_TRUE(Open(u"Deeper"));
            EXPECT_EQ(model.Depth(), 5);
            EXPECT_EQ(Items(), Texts{});
            // Two steps up, from Deeper to Embf, bring the deep round to where the other round
            // already is, so the steps below serve both.
            model.GoUp();
            model.GoUp();
        }
        model.GoUp();
        EXPECT_EQ(model.CurrentFolder(), u"E:\\EMB");
        // Opening the drive went straight to EMB at depth 2, so the drive's own root at depth 1 is
        // reached only by going up.
        model.GoUp();
        EXPECT_EQ(model.CurrentFolder(), u"E:\\");
        EXPECT_EQ(model.Depth(), 1);
        EXPECT_EQ(Items(), Texts{u"EMB"});
        model.GoUp();
        EXPECT_EQ(model.Depth(), 0);
        EXPECT_EQ(Items(), Texts{u"STICK (E:)"});
    }
}

// Names are compared without regard to case: "New Folder" is taken, and "new folder (2)" takes
// number 2 despite its small letters, so 3 is the first one free.
TEST_F(MacUsbList, ANewMachineFolderTakesTheFirstFreeNumber) {
    machine.Folders("EMB/New Folder");
    machine.Folders("EMB/new folder (2)");
    Setup(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(Open(u"Built-in"));
    model.NewFolder();
    EXPECT_TRUE(machine.Has("EMB/New Folder (3)"));
    EXPECT_NE(Row(u"New Folder (3)"), -1);
}

TEST_F(MacUsbList, RenamingAMachineFileTakesItsCompanionAndACancelledEditChangesNothing) {
    machine.Put("EMB/Rose.ovm");
    machine.Put("EMB/Rose.ovt");
    Setup(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(Open(u"Built-in"));
    // The last argument says that the edit was cancelled; it wins over the typed name, which would
    // otherwise be a good one.
    EXPECT_EQ(model.EndLabelEdit(Row(u"Rose.ovm"), u"Tulip", true), EditEnd::Unchanged);
    EXPECT_TRUE(machine.Has("EMB/Rose.ovm"));
    // A bad name gives Reopen, so the edit can go on after the message, while a cancelled edit
    // gives Unchanged.
    EXPECT_EQ(model.EndLabelEdit(Row(u"Rose.ovm"), u"a:b", false), EditEnd::Reopen);
    EXPECT_EQ(messages.shown.back().text, LoadSendoraString(IDS_NAME_BAD_CHARACTER));
    EXPECT_EQ(model.EndLabelEdit(Row(u"Rose.ovm"), u" Tulip ", false), EditEnd::Renamed);
    // Both renames travel in one request, each written as old>new. The typed name is trimmed and
    // gets the old extension back: " Tulip " becomes Tulip.ovm, and the .ovt file follows although
    // the list does not show it.
    EXPECT_EQ(host.requests.back().names, (Texts{u"Rose.ovm>Tulip.ovm", u"Rose.ovt>Tulip.ovt"}));
    EXPECT_TRUE(machine.Has("EMB/Tulip.ovm"));
    EXPECT_TRUE(machine.Has("EMB/Tulip.ovt"));
    EXPECT_EQ(Items(), Texts{u"Tulip.ovm"});

    // A rename the machine refuses leaves the row as it was.
    machine.Settings("", "\"Tulip.ovm\"=dword:32788");
    // A refusal by the machine gives Unchanged and not Reopen; only a name that breaks the rules
    // opens the edit again.
    EXPECT_EQ(model.EndLabelEdit(Row(u"Tulip.ovm"), u"Iris", false), EditEnd::Unchanged);
    EXPECT_EQ(Items(), Texts{u"Tulip.ovm"});
}

TEST_F(MacUsbList, ErasingCheckedFilesLeavesTheirCompanionsAndAPartialEraseRefreshesTheList) {
    machine.Put("EMB/a.ovm");
    machine.Put("EMB/a.ovt");
    machine.Put("EMB/b.ovz");
    machine.Put("EMB/c.ovm");
    // The failure set for b.ovz is 32787, which is 0x8013; the message expected at the end is the
    // error base plus 0x13.
    machine.Settings("", "\"b.ovz\"=dword:32787");
    Setup(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(Open(u"Built-in"));
    list.CheckAll();
    // The first call is answered No, so it returns false and nothing is erased. The checks stay,
    // and the second call works on the same files.
    messages.answers = {platform::MessageResult::No};
    EXPECT_FALSE(model.DeleteCheckedOnMachine());
    EXPECT_TRUE(machine.Has("EMB/a.ovm"));
    messages.answers = {platform::MessageResult::Yes};
    // The result is true even though b.ovz stays, so true does not mean that every checked file is
    // gone.
    EXPECT_TRUE(model.DeleteCheckedOnMachine());
    EXPECT_FALSE(machine.Has("EMB/a.ovm"));
    EXPECT_TRUE(machine.Has("EMB/a.ovt")) << "companions go only with the context menu's Delete";
    EXPECT_FALSE(machine.Has("EMB/c.ovm"));
    EXPECT_EQ(Items(), Texts{u"b.ovz"}) << "the files erased before the failure leave the list";
    // The file that could not be erased keeps its check through the refresh, so the user can try
    // it again.
    EXPECT_EQ(list.checkedCount, 1);
    EXPECT_EQ(messages.shown.back().text, LoadSendoraString(IDS_MACHINE_ERROR_BASE + 0x13));
}

TEST_F(MacUsbList, NamesFromTheMachineThatCannotBeAPathAreNotListed) {
    machine.Put("EMB/good.ovm");
    machine.Put("EMB/bad\\name.ovm");
    Setup(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(Open(u"Built-in"));
    EXPECT_EQ(Items(), Texts{u"good.ovm"});
}

TEST_F(MacUsbList, DeviceChangesRefreshThePlacesOrLeaveARemovedDrive) {
    const fs::path stick = Stick();
    fs::create_directories(stick / "EMB/Embf");
    Setup(TRANSFER_MODE_BOTH);
    ASSERT_TRUE(Open(u"STICK (E:)"));
    ASSERT_TRUE(Open(u"Embf"));
    drives.Add(u'F', u"OTHER", machine.Temp() / "other");
    // The argument is a mask with one bit for each drive letter, from A: at bit 0, so bit 5 is F:
    // and bit 4 is E:. The result is true only when the shown folder had to be left.
    EXPECT_FALSE(model.RefreshAfterDeviceChange(1u << 5));
    EXPECT_EQ(model.CurrentFolder(), u"E:\\EMB\\Embf") << "another drive only refreshes the places box";
    EXPECT_NE(std::find(Places().begin(), Places().end(), u"OTHER (F:)"), Places().end());
    // The drive leaves the list of drives before the model hears of it, as the model looks at the
    // current drives when told of a change.
    drives.Remove(u'E');
    EXPECT_TRUE(model.RefreshAfterDeviceChange(1u << 4));
    EXPECT_EQ(model.Depth(), 0) << "the drive shown went: back to the places";
    EXPECT_EQ(Items(), (Texts{u"Built-in", u"USB flash drive 1", u"USB flash drive 2", u"OTHER (F:)"}));
}

TEST_F(MacUsbList, AnUnsupportedMachineIsToldAndWorkedWith) {
    Setup(TRANSFER_MODE_MACHINE);
    CorvlinkDevice held = model.Device();
    fs::remove_all(machine.Folder());  // unplugged
    EXPECT_EQ(model.ReconnectMachine(held), nullptr);
    EXPECT_TRUE(messages.shown.empty());
    // This also makes the machine folder again, so it must come before the settings, which are
    // written into that folder and do not create it.
    machine.Folders("EMB/Spring");
    machine.Settings("\"Supported\"=dword:0");
    // A machine marked as not supported is still handed back and becomes the model's device; the
    // user is told but not stopped.
    const CorvlinkDevice unsupported = model.ReconnectMachine(nullptr);
    ASSERT_NE(unsupported, nullptr);
    EXPECT_EQ(model.Device(), unsupported);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, LoadSendoraString(IDS_MACHINE_NOT_SUPPORTED));
    EXPECT_EQ(messages.shown[0].caption, u"Confirm");
    // Still answering: kept as it is, without a second word.
    EXPECT_EQ(model.ReconnectMachine(unsupported), unsupported);
    EXPECT_EQ(messages.shown.size(), 1u);
    model.FillPlaces();
    ASSERT_TRUE(Open(u"Built-in"));
    EXPECT_EQ(Items(), Texts{u"Spring"});
    // The fixture closes only the connection it made itself. This one was made by the model's
    // reconnect, so the test has to close it.
    MachineComm().CloseDevice(unsupported);
}

TEST_F(MacUsbList, ThePlacesBoxSelectsTheFirstRowWhenTheFoldersDriveIsNoLongerListed) {
    for (const int mode : {TRANSFER_MODE_DRIVES, TRANSFER_MODE_BOTH}) {
        SCOPED_TRACE(mode);
        drives.places.drives.clear();
        // The round before removed E:, so it is listed again here.
        Stick();
        Setup(mode);
        ASSERT_TRUE(Open(u"STICK (E:)"));
        ASSERT_TRUE(Open(u"Embf"));
        EXPECT_EQ(SelectedPlace(), u"Embf");
        drives.Remove(u'E');
        // The model still stands in E:\EMB\Embf, but its chain has no drive row to hang from. The
        // selection must fall back to row 0, which is "PC" or "Machine" depending on the mode, and
        // not keep an index that may be past the end.
        model.UpdatePlaces();
        EXPECT_EQ(model.Places().selected, 0);
        EXPECT_EQ(SelectedPlace(), mode == TRANSFER_MODE_DRIVES ? u"PC" : u"Machine");
    }
}
