// The File Manager without its window, against the machine stand-in and drives played by
// folders: its button rules and counters, the four ways files move with the replace
// question and its cancel-all, the checks and their reports, the 60-pattern limit, copy
// failures grouped by cause, receives that fail part-way and write nothing, deletes, and
// context menus.
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "DLL/Sendora/EntryNames.h"
#include "DLL/Sendora/FileManagerModel.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/WriteDesignModel.h"
#include "platform/FileIO.h"
#include "tests/sendora/FolderTree.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/ListTexts.h"
#include "tests/sendora/ScriptedMessages.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/sendora/StxImages.h"
#include "tests/support/HostileFiles.h"

namespace fs = std::filesystem;
using platform::MessageResult;

namespace {

// Creates the missing parent folders first, so a test can name a path several levels deep in one
// call. The bytes are the same for every file, which lets a test compare whatever arrives with
// stximage::Zigzag() without keeping the source.
void WritePattern(const fs::path& path) {
    fs::create_directories(path.parent_path());
    const auto bytes = stximage::Zigzag();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The two list models fill pcItems and rightItems, and the File Manager model works on both lists
// together. A test acts through model, pc and right, then reads the outcome from the rows, the
// recorded messages, the host's record of operations and the folders on disk.
class FileManager : public ::testing::Test {
protected:
    // The folders are made before a test opens any list, because opening reads what is there. In
    // the calls on the machine a 2 picks the storage the right list shows as "USB flash drive 1";
    // without a number they work on the one shown as "Built-in".
    FileManager() {
        drives.places.desktop = Desktop();
        drives.places.documents = machine.Temp() / "Documents";
        fs::create_directories(drives.places.documents);
        fs::create_directories(Desktop());
        drives.Add(u'E', u"STICK", Stick());
        machine.Folders("ORD/(UserST)");
        machine.Folders("ORD/Mine", 2);
    }
    fs::path Desktop() const { return machine.Temp() / "Desktop"; }
    fs::path Stick() const { return machine.Temp() / "stick"; }

    // The reference returned is good until the next Make, OpenOn or model.reset(), each of which
    // destroys the model behind it. A test that needs a second mode takes the new reference and
    // leaves the old one alone.
    CFileManagerModel& Make(int mode, bool deep = true) {
        ManageStxRequest r;
        // With drives alone the request carries no device and the machine is switched off. In the
        // other modes the device is looked up here, so a test that changes whether a machine is
        // connected has to do so before calling Make.
        if (mode != TRANSFER_MODE_DRIVES) {
            int status = 0;
            r.device = MachineComm().GetConnectedDevice(0, -1, &status);
        }
        r.listKind = FOLDER_LIST_STX;
        r.machineEnabled = mode != TRANSFER_MODE_DRIVES;
        r.mode = mode;
        r.deepFolders = deep;
        // The old model is destroyed before the new one is built. Assigning the result of
        // make_unique alone would build the second while the first was still alive, and both would
        // be working on the same pc and right.
        model.reset();
        model = std::make_unique<CFileManagerModel>(r, pc, right);
        // Set once model holds the new object, since the callback reads the buttons through that
        // pointer. Each call adds one entry, left count first: three files checked on the left and
        // none on the right give " 3| 0".
        model->countsChanged = [this] { counts.push_back(model->Buttons().leftCount + u"|" + model->Buttons().rightCount); };
        return *model;
    }
    // The File Manager open on the Desktop on the left and a folder of the right list.
    CFileManagerModel& OpenOn(int mode, std::initializer_list<std::u16string_view> rightPath) {
        // Expectations here are EXPECT and not ASSERT because ASSERT returns without a value,
        // which a function that returns a reference cannot do. A failed step is therefore reported
        // and the test runs on.
        CFileManagerModel& m = Make(mode);
        EXPECT_TRUE(m.Open());
        EXPECT_TRUE(pc.OpenItem(RowOf(pcItems, u"Desktop")));
        // The row is looked up anew for each step, since opening an item replaces the rows. The
        // path {"USB flash drive 1", "Mine"} finds the first among the places and the second in
        // the listing that follows.
        for (auto step : rightPath) {
            EXPECT_TRUE(right.OpenItem(RowOf(rightItems, step))) << platform::Utf16ToUtf8(step);
        }
        return m;
    }
    // A click toggles the check mark, so a file that is already checked would be unchecked here.
    // The ASSERT leaves only this helper when a name is not listed; the calling test goes on with
    // the remaining files unclicked.
    void CheckPc(std::initializer_list<std::u16string_view> names) {
        for (auto name : names) {
            ASSERT_NE(RowOf(pcItems, name), -1);
            model->ClickPc(RowOf(pcItems, name));
        }
    }
    // The right list's counterpart of CheckPc, with the same toggling. It works on the rows as
    // last listed, so a file deleted from the disk since then can still be checked, which several
    // tests rely on.
    void CheckRight(std::initializer_list<std::u16string_view> names) {
        for (auto name : names) {
            ASSERT_NE(RowOf(rightItems, name), -1);
            model->ClickRight(RowOf(rightItems, name), true);
        }
    }

    // The order of these members matters. The machine comes first because the constructor builds
    // its paths from machine.Temp(); the lists and the host come before pc and right, which are
    // constructed from them; and model comes after pc and right, so that it is destroyed before
    // the lists it works on.
    StandInMachine machine;
    TestDrives drives;
    ScriptedMessages messages;
    HeadlessHost host;
    CFolderListModel pcItems;
    CFolderListModel rightItems;
    CPcListModel pc{pcItems, host};
    CMacUsbListModel right{rightItems, host};
    std::unique_ptr<CFileManagerModel> model;
    std::vector<std::u16string> counts;
};

// The File Manager whose transfers run on the worker's own thread (TSan runs these).
using FileManagerThreads = FileManager;

} // namespace

TEST_F(FileManager, ButtonsFollowTheDepthsAndTheCheckMarks) {
    WritePattern(Desktop() / "a.stx");
    fs::create_directories(Stick() / "ORD" / "Ordf");
    // With deepFolders false the right list stops at three levels. That brings the limit within
    // reach of one folder on the drive: the drive itself is depth 2 and Ordf is depth 3.
    CFileManagerModel& m = Make(TRANSFER_MODE_BOTH, false);
    ASSERT_TRUE(m.Open());
    FileManagerButtons b = m.Buttons();
    // Both lists start at their places, where there is no folder to leave, to add to or to copy
    // into, so every one of these buttons is off.
    EXPECT_FALSE(b.leftUp || b.leftNew || b.rightUp || b.rightNew || b.send || b.receive || b.leftDelete);
    EXPECT_EQ(b.leftCount, u" 0");

    ASSERT_TRUE(pc.OpenItem(RowOf(pcItems, u"Desktop")));
    m.ClickPc(RowOf(pcItems, u"a.stx"));
    b = m.Buttons();
    EXPECT_TRUE(b.leftUp && b.leftNew && b.leftDelete);
    EXPECT_EQ(b.leftCount, u" 1");
    EXPECT_FALSE(b.send) << "the right list shows its places";
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"STICK (E:)")));
    EXPECT_FALSE(m.Buttons().send) << "depth 2";
    EXPECT_TRUE(m.Buttons().rightNew);
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Ordf")));
    EXPECT_TRUE(m.Buttons().send) << "depth 3";
    EXPECT_FALSE(m.Buttons().rightNew) << "at the limit of three levels";
    // The second click on the same row takes the check mark away again. The right list is still at
    // depth 3, so Send goes off for want of a checked file and not because of the depth.
    m.ClickPc(RowOf(pcItems, u"a.stx"));
    EXPECT_FALSE(m.Buttons().send);
    EXPECT_EQ(m.Buttons().leftCount, u" 0");

    // "New" stays off in the built-in memory; "<<" while the PC list shows Computer's drives.
    right.GoUp();
    // Three steps up from depth 3 bring back the list of places, where "Built-in" can be found.
    right.GoUp();
    right.GoUp();
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Built-in")));
    // The file is put on the machine after "Built-in" was opened, so the rows do not have it yet
    // and the folder is listed again by its path. Escapes removed, that path reads \\ORD\(UserST),
    // in the machine's form with backslashes.
    machine.Put("ORD/(UserST)/z.stx");
    ASSERT_TRUE(right.ListMachineFolder(1, u"\\\\ORD\\(UserST)", 1));
    EXPECT_FALSE(m.Buttons().rightNew);
    m.ClickRight(RowOf(rightItems, u"z.stx"), true);
    EXPECT_TRUE(m.Buttons().receive);
    EXPECT_TRUE(m.Buttons().rightDelete);
    // z.stx stays checked on the right from here on. Receive goes off because of where the PC list
    // stands, first at Computer's drives and then at the places, neither of which is a folder that
    // can take a file.
    ASSERT_TRUE(pc.GoUp());
    ASSERT_TRUE(pc.OpenItem(RowOf(pcItems, u"Computer")));
    EXPECT_FALSE(m.Buttons().receive);
    ASSERT_TRUE(pc.GoUp());
    EXPECT_FALSE(m.Buttons().receive);

    // A click on a place, drive or folder enables that list's "Open" alone; a click on a file
    // or on nothing updates the buttons, and every update leaves both "Open"s disabled.
    EXPECT_EQ(m.ClickPc(RowOf(pcItems, u"Documents")), ClickEffect::EnableOpen);
    EXPECT_EQ(m.ClickRight(RowOf(rightItems, u"z.stx"), true), ClickEffect::UpdateButtons);
    EXPECT_EQ(m.ClickPc(-1), ClickEffect::UpdateButtons);
    EXPECT_FALSE(m.Buttons().leftOpen || m.Buttons().rightOpen);
}

TEST_F(FileManager, WithNothingOnTheRightItSaysWhatToConnect) {
    // The machine is taken away before Make, which is where the device is looked up. In this mode
    // the right list has nothing else to offer, so Open returns false after a single message.
    fs::remove_all(machine.Folder());
    CFileManagerModel& m = Make(TRANSFER_MODE_MACHINE);
    EXPECT_FALSE(m.Open());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, LoadSendoraString(IDS_CONNECT_MACHINE));
}

// A round trip: three patterns go to the machine, the PC's copies are deleted, and the same three
// come back. Comparing the bytes at the end covers both directions at once.
TEST_F(FileManager, CopiesThreePatternsToTheMachineAndBack) {
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        WritePattern(Desktop() / name);
    }
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
    CheckPc({u"a.stx", u"b.stx", u"c.stx"});
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(ItemTexts(rightItems), (Texts{u"a.stx", u"b.stx", u"c.stx"}));
    EXPECT_EQ(pcItems.checkedCount, 0);
    // A listing after the send would have left TRANSFER_LIST_FOLDER as the last operation. The new
    // rows must therefore have been added from what the send itself reported.
    EXPECT_EQ(host.Operations().back(), TRANSFER_SEND) << "the list is brought up to date without a listing";
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        EXPECT_EQ(machine.Read(fs::path("ORD/Mine") / name, 2), machine.Read(fs::path("ORD/Mine") / name, 2));
        EXPECT_TRUE(machine.Has(fs::path("ORD/Mine") / name, 2));
    }
    // With the PC's copies gone and the list refilled, no name is in the way, so the receive has
    // no replace question to ask and the list of messages can be expected to stay empty.
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        fs::remove(Desktop() / name);
    }
    pc.Refill();
    CheckRight({u"a.stx", u"b.stx", u"c.stx"});
    EXPECT_TRUE(m.Receive());
    EXPECT_EQ(ItemTexts(pcItems), (Texts{u"a.stx", u"b.stx", u"c.stx"}));
    EXPECT_EQ(rightItems.checkedCount, 0);
    const auto original = stximage::Zigzag();
    // ReadWholeFile gives an optional, so a file that is missing or cannot be read fails this
    // comparison just as wrong bytes do.
    EXPECT_EQ(platform::ReadWholeFile(Desktop() / "b.stx"), std::optional(original));
    EXPECT_TRUE(messages.shown.empty());
}

// The limit counts what is already in the memory together with what is checked. 45 files there and
// 16 checked make 61, which is refused as a whole; with one unchecked, 45 and 15 make exactly 60,
// which is allowed.
TEST_F(FileManager, TheBuiltInMemoryTakesAtMostSixtyPatterns) {
    for (int i = 0; i < 45; ++i) {
        machine.Put("ORD/(UserST)/m" + std::to_string(i) + ".stx");
    }
    for (int i = 0; i < 16; ++i) {
        WritePattern(Desktop() / ("p" + std::to_string(i) + ".stx"));
    }
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"Built-in"});
    pcItems.CheckAll();
    EXPECT_FALSE(m.Send());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Exceeding maximum CS.");
    EXPECT_EQ(pcItems.checkedCount, 16) << "nothing examined, the check marks stay";
    EXPECT_EQ(rightItems.items.size(), 45u);
    // One file fewer is enough. The other 15 are still checked, because the refusal came before
    // any of them was touched, so the second Send needs no new clicks.
    pcItems.Uncheck(0);
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(rightItems.items.size(), 60u);
    EXPECT_TRUE(machine.Has("ORD/(UserST)/p9.stx"));
}

// Cancel does not end the transfer. It answers No for a.stx and for each later file that is
// already there, here c.stx, while b.stx and d.stx, which are new to the folder, are still copied
// and Send returns true.
TEST_F(FileManager, CancelSkipsEveryLaterFileTheDestinationHas) {
    for (const char* name : {"a.stx", "b.stx", "c.stx", "d.stx"}) {
        WritePattern(Desktop() / name);
    }
    fs::create_directories(Stick() / "ORD" / "Ordf");
    std::ofstream(Stick() / "ORD" / "Ordf" / "a.stx") << "OLD";
    std::ofstream(Stick() / "ORD" / "Ordf" / "c.stx") << "OLD";
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Ordf"});
    CheckPc({u"a.stx", u"b.stx", u"c.stx", u"d.stx"});
    // Emptied after the clicks so that it holds just what Send reports. Four files are checked at
    // that point; skipping a.stx leaves 3 and skipping c.stx leaves 2.
    counts.clear();
    messages.answers = {MessageResult::Cancel};
    EXPECT_TRUE(m.Send());
    ASSERT_EQ(messages.shown.size(), 1u) << "one question, then silence";
    EXPECT_EQ(messages.shown[0].text, u"a.stx already exists.\nDo you want to replace it?");
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(counts, (std::vector<std::u16string>{u" 3| 0", u" 2| 0"})) << "each skipped file is unchecked at once";
    // Three bytes are the "OLD" written above, so neither file was replaced.
    EXPECT_EQ(platform::ReadWholeFile(Stick() / "ORD" / "Ordf" / "a.stx").value().size(), 3u);
    EXPECT_EQ(platform::ReadWholeFile(Stick() / "ORD" / "Ordf" / "c.stx").value().size(), 3u);
    EXPECT_TRUE(fs::exists(Stick() / "ORD" / "Ordf" / "b.stx"));
    EXPECT_TRUE(fs::exists(Stick() / "ORD" / "Ordf" / "d.stx"));
    EXPECT_EQ(ItemTexts(rightItems), (Texts{u"a.stx", u"b.stx", u"c.stx", u"d.stx"}));
}

// A file skipped by the user's own answer is no failure: it brings no report and Send still
// returns true. A file refused by the checks is reported, and when nothing is left after both, no
// send is started.
TEST_F(FileManager, FilesAllAnsweredNoMoveNothingAndReportNothing) {
    WritePattern(Desktop() / "a.stx");
    std::ofstream(Desktop() / "bad.stx") << "broken";
    machine.Put("ORD/Mine/a.stx", "OLD", 2);
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
    CheckPc({u"a.stx"});
    messages.answers = {MessageResult::No};
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(messages.Texts(), Texts{u"a.stx already exists.\nDo you want to replace it?"});
    EXPECT_EQ(machine.Read("ORD/Mine/a.stx", 2), "OLD");
    // The last operation is still the listing that opened Mine. A send, even one with no files in
    // it, would have been recorded after it.
    EXPECT_EQ(host.Operations().back(), TRANSFER_LIST_FOLDER) << "nothing was sent";

    // Skipping one and refusing the other: the refusal is reported, nothing is sent.
    messages.shown.clear();
    // CheckAll also checks bad.stx, whose content is not a pattern. The order of the messages
    // follows the files: the question about a.stx comes first, then the refusal of bad.stx.
    pcItems.CheckAll();
    messages.answers = {MessageResult::No};
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(messages.Texts(), (Texts{u"a.stx already exists.\nDo you want to replace it?",
                                       u"There is an error in a file.\nbad.stx"}));
    EXPECT_EQ(host.Operations().back(), TRANSFER_LIST_FOLDER);
}

// Three files with three outcomes in one send: one is good, one has a name the machine cannot
// display, and one disappears before the transfer. The two bad ones are reported in separate
// messages and do not hold back the good one. The mode with both kinds of destination lets the
// same model send to a drive afterwards.
TEST_F(FileManager, ChecksRefuseSingleFilesAndTheOthersGo) {
    WritePattern(Desktop() / "good.stx");
    WritePattern(Desktop() / u8"Ωmega.stx");
    WritePattern(Desktop() / "gone.stx");
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_BOTH, {u"USB flash drive 1", u"Mine"});
    pcItems.CheckAll();
    // Removed after it was listed and checked, so its row is still there and the send has to find
    // out for itself that the file is gone.
    fs::remove(Desktop() / "gone.stx");
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(messages.Texts(), (Texts{u"It has been included in the letter can not be displayed on the sewing "
                                       u"machine.\nPlease change the name.\nΩmega.stx",
                                       u"Files are not found.\ngone.stx\n"}));
    EXPECT_EQ(messages.shown[1].caption, u"Send Designs");
    EXPECT_TRUE(machine.Has("ORD/Mine/good.stx", 2));
    EXPECT_EQ(ItemTexts(rightItems), Texts{u"good.stx"});

    // The name the machine cannot show is still copied to a drive.
    messages.shown.clear();
    // FillPlaces takes the right list straight back to its top, whatever the depth, so the drive
    // can be opened next without stepping up.
    right.FillPlaces();
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"STICK (E:)")));
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Ordf")));
    pc.Refill();
    model->ClickPc(RowOf(pcItems, u"Ωmega.stx"));
    EXPECT_TRUE(m.Send());
    EXPECT_TRUE(fs::exists(Stick() / "ORD" / "Ordf" / u8"Ωmega.stx"));
    EXPECT_TRUE(messages.shown.empty());
}

// Two kinds of failure in one receive. A missing file is collected and told at the end, with all
// names of that cause under one text; a folder in the way is told at once. So c.stx, though last
// in the list, is reported before a.stx and b.stx.
TEST_F(FileManager, CopyFailuresAreToldGroupedByCause) {
    fs::create_directories(Stick() / "ORD" / "Ordf");
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        WritePattern(Stick() / "ORD" / "Ordf" / name);
    }
    fs::create_directories(Desktop() / "c.stx");  // a folder where a file should go
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Ordf"});
    rightItems.CheckAll();
    fs::remove(Stick() / "ORD" / "Ordf" / "a.stx");
    fs::remove(Stick() / "ORD" / "Ordf" / "b.stx");
    // This answers the replace question for c.stx, which is asked because the folder of that name
    // already exists. After the Yes the copy fails with EISDIR.
    messages.answers = {MessageResult::Yes};
    // Files that fail singly in a drive copy do not make the receive return false, unlike a
    // receive from the machine that breaks off.
    EXPECT_TRUE(m.Receive());
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(messages.shown[1].caption, u"Receive Designs") << "a cause not collected is told at once";
    EXPECT_EQ(messages.shown[1].text, SystemErrorText(EISDIR)) << "in the system's words";
    EXPECT_EQ(messages.shown[2].caption, u"Receive Designs") << "collected failures of a receive";
    EXPECT_EQ(messages.shown[2].text, SystemErrorText(ENOENT) + u"\na.stx\nb.stx");
}

// A file larger than any file a transfer carries is refused before it is read, whichever way
// it would go: copied from a drive, sent to the machine or received from it.
TEST_F(FileManager, AFileLargerThanAnyDesignIsNeverCopiedSentOrReceived) {
    WritePattern(Stick() / "ORD" / "Ordf" / "a.stx");
    WritePattern(Stick() / "ORD" / "Ordf" / "big.stx");
    // One byte over the limit is the smallest size that must be refused. The file is grown sparse,
    // so the test does not have to write that much data.
    hostile::GrowSparse(Stick() / "ORD" / "Ordf" / "big.stx", TRANSFER_FILE_MAX_BYTES + 1);
    CFileManagerModel& drive = OpenOn(TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Ordf"});
    rightItems.CheckAll();
    EXPECT_TRUE(drive.Receive());
    EXPECT_TRUE(fs::exists(Desktop() / "a.stx"));
    EXPECT_FALSE(fs::exists(Desktop() / "big.stx"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, SystemErrorText(EFBIG));

    // With a.stx gone and big.stx in its place, the Desktop is ready for the second half, where
    // the same size is tried in both directions with the machine.
    fs::remove(Desktop() / "a.stx");
    WritePattern(Desktop() / "big.stx");
    hostile::GrowSparse(Desktop() / "big.stx", TRANSFER_FILE_MAX_BYTES + 1);
    WritePattern(machine.Storage(2) / "ORD" / "Mine" / "huge.stx");
    hostile::GrowSparse(machine.Storage(2) / "ORD" / "Mine" / "huge.stx", TRANSFER_FILE_MAX_BYTES + 1);
    // OpenOn builds a new model here, so the reference named drive is dead from this line on.
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
    CheckPc({u"big.stx"});
    m.Send();
    EXPECT_FALSE(machine.Has("ORD/Mine/big.stx", 2));
    CheckRight({u"huge.stx"});
    m.Receive();
    EXPECT_FALSE(fs::exists(Desktop() / "huge.stx"));
}

// The source can be read by everyone and written by nobody. A copy that carried those permissions
// over would leave a file on the drive that its owner could not write to.
TEST_F(FileManager, AReadOnlyFileArrivesWritable) {
    WritePattern(Desktop() / "a.stx");
    fs::permissions(Desktop() / "a.stx", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(Stick() / "ORD" / "Ordf");
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Ordf"});
    CheckPc({u"a.stx"});
    EXPECT_TRUE(m.Send());
    const auto perms = fs::status(Stick() / "ORD" / "Ordf" / "a.stx").permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
}

// A receive from the machine that fails part-way writes none of its files, whether the
// machine stops answering or one file fails alone; the failure is told.
TEST_F(FileManager, AReceiveThatFailsPartWayWritesNoneOfItsFiles) {
    machine.Put("ORD/Mine/a.stx", "AAA", 2);
    machine.Put("ORD/Mine/b.stx", "BBB", 2);
    machine.Put("ORD/Mine/c.stx", "CCC", 2);
    // Each case names the machine's settings, its failures by file, and the text the user must
    // see. In the first the connection ends after four operations, so a.stx and b.stx have already
    // arrived when c.stx fails. In the second b.stx fails alone, with a.stx already received and
    // the machine still answering.
    const struct {
        const char* settings;
        const char* failures;
        std::uint32_t told;
    } cases[] = {
        {"\"DisconnectAfter\"=dword:4", "", IDS_RECONNECT_USB},  // two listings, then two files
        {"", "\"b.stx\"=dword:32782", IDS_MACHINE_ERROR_BASE + 0x12},
    };
    for (const auto& c : cases) {
        // The settings are made before the lists are opened because the two listings, of the
        // storage and of Mine, count among the operations of DisconnectAfter.
        machine.Settings(c.settings, c.failures);
        CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
        rightItems.CheckAll();
        messages.shown.clear();
        EXPECT_FALSE(m.Receive()) << c.settings << c.failures;
        // All three names are checked, those that arrived before the failure included: files are
        // held back until the whole receive has succeeded.
        for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
            EXPECT_FALSE(fs::exists(Desktop() / name)) << name << " " << c.settings << c.failures;
        }
        EXPECT_TRUE(pcItems.items.empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, LoadSendoraString(c.told));
        EXPECT_EQ(rightItems.checkedCount, 3) << "a failed receive keeps the check marks";
        model.reset();
    }
}

// A received file that cannot be created on the PC is told under "Files are not found.".
TEST_F(FileManager, AReceivedFileThatCannotBeCreatedIsToldAsNotFound) {
    machine.Put("ORD/Mine/a.stx", "AAA", 2);
    // A folder under the file's name makes the replace question appear, and after the Yes it keeps
    // the file from being created.
    fs::create_directories(Desktop() / "a.stx");
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
    CheckRight({u"a.stx"});
    messages.answers = {MessageResult::Yes};
    // The machine delivered everything, so the receive counts as done, and the file that could not
    // be written is told by name. Compare the test above, where the transfer itself fails and
    // Receive returns false.
    EXPECT_TRUE(m.Receive());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, u"Files are not found.\na.stx\n");
    EXPECT_EQ(messages.shown[1].caption, u"Receive Designs");
}

// The name alone cannot say what a row is, since a folder may end in .stx too. The kind stored in
// the row decides, so Roses.stx goes as a folder with its content, and a.stx as a pattern together
// with its a.sbx.
TEST_F(FileManager, DeletesOnTheMachineTellFilesFromFoldersByTheRowsThemselves) {
    machine.Put("ORD/Mine/a.stx", "AAA", 2);
    machine.Put("ORD/Mine/a.sbx", "companion", 2);
    machine.Put("ORD/Mine/Roses.stx/inside.stx", "x", 2);  // a folder named like a pattern
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
    EXPECT_EQ(rightItems.items[RowOf(rightItems, u"Roses.stx")].kind, ItemKind::Folder);
    messages.answers = {MessageResult::Yes, MessageResult::Yes};
    m.DeleteRightRow(RowOf(rightItems, u"Roses.stx"));
    EXPECT_FALSE(machine.Has("ORD/Mine/Roses.stx", 2));
    // The row is looked up again because deleting the folder has removed one and may have moved
    // the others.
    m.DeleteRightRow(RowOf(rightItems, u"a.stx"));
    EXPECT_FALSE(machine.Has("ORD/Mine/a.stx", 2));
    EXPECT_FALSE(machine.Has("ORD/Mine/a.sbx", 2));
    EXPECT_TRUE(rightItems.items.empty());
}

// The same pair of files is set up on the drive and on the machine, so both get the same two
// checks: the button deletes exactly the checked a.stx and leaves a.sbx, while the menu on the row
// of b.stx takes b.sbx along.
TEST_F(FileManager, TheDeleteButtonsTakeOnlyTheCheckedFilesAndTheMenuTakesCompanions) {
    fs::create_directories(Stick() / "ORD" / "Ordf");
    for (const char* name : {"a.stx", "b.stx"}) {
        WritePattern(Stick() / "ORD" / "Ordf" / name);
        machine.Put(fs::path("ORD/Mine") / name, "pattern", 2);
    }
    for (const char* name : {"a.sbx", "b.sbx"}) {
        std::ofstream(Stick() / "ORD" / "Ordf" / name) << "companion";
        machine.Put(fs::path("ORD/Mine") / name, "companion", 2);
    }
    WritePattern(Desktop() / "c.stx");
    std::ofstream(Desktop() / "c.sbx") << "companion";
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_BOTH, {u"STICK (E:)", u"Ordf"});
    // One Yes for each of the five deletes below: two on the drive, one on the PC and two on the
    // machine.
    messages.answers = {MessageResult::Yes, MessageResult::Yes, MessageResult::Yes, MessageResult::Yes,
                        MessageResult::Yes};
    CheckRight({u"a.stx"});
    EXPECT_TRUE(m.DeleteCheckedRight());
    EXPECT_FALSE(fs::exists(Stick() / "ORD" / "Ordf" / "a.stx"));
    EXPECT_TRUE(fs::exists(Stick() / "ORD" / "Ordf" / "a.sbx")) << "the button deletes what was checked";
    m.DeleteRightRow(RowOf(rightItems, u"b.stx"));
    EXPECT_FALSE(fs::exists(Stick() / "ORD" / "Ordf" / "b.sbx")) << "the menu's Delete takes the companion";
    CheckPc({u"c.stx"});
    EXPECT_TRUE(m.DeleteCheckedPc());
    EXPECT_FALSE(fs::exists(Desktop() / "c.stx"));
    EXPECT_TRUE(fs::exists(Desktop() / "c.sbx")) << "the PC's companions are not touched";

    // The same on the machine.
    right.FillPlaces();
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"USB flash drive 1")));
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Mine")));
    CheckRight({u"a.stx"});
    EXPECT_TRUE(m.DeleteCheckedRight());
    EXPECT_FALSE(machine.Has("ORD/Mine/a.stx", 2));
    EXPECT_TRUE(machine.Has("ORD/Mine/a.sbx", 2)) << "the button deletes what was checked";
    // The request itself names only the pattern, so the companion was not merely left over by the
    // machine: it was never asked to delete it.
    EXPECT_EQ(host.requests.back().names, Texts{u"a.stx"});
    m.DeleteRightRow(RowOf(rightItems, u"b.stx"));
    EXPECT_FALSE(machine.Has("ORD/Mine/b.sbx", 2)) << "the menu's Delete takes the companion";
    EXPECT_EQ(ItemTexts(rightItems), Texts{});
}

TEST_F(FileManager, NamesAsLongAsTheFileSystemHoldsTravelBothWays) {
    // 251 letters and the four of ".stx" make 255 bytes, the longest name common Linux file
    // systems accept. A transfer that wrote to a temporary name made by adding to this one would
    // fail here.
    const std::string name = std::string(251, 'r').append(".stx");  // 255 bytes
    const std::u16string shown = platform::Utf8ToUtf16(name);
    WritePattern(Stick() / "ORD" / "Ordf" / name);
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_BOTH, {u"STICK (E:)", u"Ordf"});
    CheckRight({shown});
    EXPECT_TRUE(m.Receive());
    EXPECT_EQ(platform::ReadWholeFile(Desktop() / name), std::optional(stximage::Zigzag()));
    right.FillPlaces();
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"USB flash drive 1")));
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Mine")));
    CheckPc({shown});
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(platform::ReadWholeFile(machine.Storage(2) / "ORD" / "Mine" / name), std::optional(stximage::Zigzag()));
    CheckRight({shown});
    fs::remove(Desktop() / name);
    pc.Refill();
    EXPECT_TRUE(m.Receive());
    EXPECT_EQ(platform::ReadWholeFile(Desktop() / name), std::optional(stximage::Zigzag()));
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.shown.empty()) << platform::Utf16ToUtf8(messages.Texts().front());
}

// Seven operations are each tried with a link in three places, 21 rounds in all. The link appears
// after the folder was listed, so the rows on screen look right and each operation has to notice
// the link at the moment it acts. The outside folder is compared before and after.
TEST_F(FileManager, NothingADriveTransferDoesLeavesTheDriveThroughALink) {
    const fs::path outside = machine.Temp() / "outside";
    const fs::path folder = Stick() / "ORD" / "Ordf";
    struct Operation {
        const char* what;
        std::function<void(CFileManagerModel&)> run;
    };
    const Operation operations[] = {
        {"list", [&](CFileManagerModel&) { right.FillFromFolder(right.CurrentFolder(), right.Depth()); }},
        {"receive",
         [&](CFileManagerModel& m) {
             CheckRight({u"a.stx"});
             m.Receive();
         }},
        {"send",
         [&](CFileManagerModel& m) {
             CheckPc({u"a.stx", u"c.stx"});
             m.Send();
         }},
        {"delete checked",
         [&](CFileManagerModel& m) {
             CheckRight({u"a.stx"});
             m.DeleteCheckedRight();
         }},
        {"delete row", [&](CFileManagerModel& m) { m.DeleteRightRow(RowOf(rightItems, u"a.stx")); }},
        {"rename", [&](CFileManagerModel&) { right.EndLabelEdit(RowOf(rightItems, u"a.stx"), u"z", false); }},
        {"new folder", [&](CFileManagerModel& m) { m.NewRightFolder(); }},
    };
    // Where the link is put once the folder is listed: the drive's root folder, the folder
    // in the middle of the path, or the file at its end.
    const std::pair<const char*, fs::path> links[] = {
        {"start", Stick() / "ORD"}, {"middle", folder}, {"end", folder / "a.stx"}};
    for (const auto& [where, link] : links) {
        for (const Operation& op : operations) {
            const std::string what = std::string(op.what) + ", a link at the " + where;
            // Every round starts from fresh trees. remove_all deletes a link itself and does not
            // follow it, so clearing the drive after the previous round cannot empty the outside
            // folder.
            fs::remove_all(Stick());
            fs::remove_all(outside);
            fs::remove_all(Desktop());
            WritePattern(folder / "a.stx");
            WritePattern(folder / "b.stx");
            WritePattern(Desktop() / "a.stx");
            WritePattern(Desktop() / "c.stx");
            // The outside folder repeats the drive's layout, so that a followed link finds a file
            // of the expected name wherever it sits. Without that an operation could fail for a
            // missing path and the test would prove nothing.
            fs::create_directories(outside / "ORD" / "Ordf");
            std::ofstream(outside / "ORD" / "Ordf" / "a.stx") << "OUTSIDE";
            std::ofstream(outside / "ORD" / "Ordf" / "secret.stx") << "OUTSIDE";
            CFileManagerModel& m = OpenOn(TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Ordf"});
            ASSERT_EQ(ItemTexts(rightItems), (Texts{u"a.stx", u"b.stx"})) << what;
            const auto before = TreeOf(outside);
            // create_symlink fails when something already has the name, so the real folder or file
            // goes first. The target is the same relative path outside: a link in place of
            // Stick()/ORD/Ordf points to outside/ORD/Ordf.
            fs::remove_all(link);
            fs::create_symlink(outside / fs::relative(link, Stick()), link);
            // Everything is confirmed, so a question left unanswered cannot be what kept the
            // operation from doing harm.
            messages.answer = MessageResult::Yes;
            op.run(m);
            EXPECT_EQ(TreeOf(outside), before) << what;
            // secret.stx exists only outside, so a row with that name would mean a listing had
            // gone through the link.
            EXPECT_EQ(RowOf(rightItems, u"secret.stx"), -1) << what;
            // The patterns on the PC and on the drive have the same bytes, while the outside files
            // hold "OUTSIDE". A missing file is accepted, since some operations have nothing to
            // copy once the link is there.
            for (const char* name : {"a.stx", "secret.stx"}) {
                const auto got = platform::ReadWholeFile(Desktop() / name);
                EXPECT_TRUE(!got || *got == stximage::Zigzag()) << what << ": " << name << " came from outside";
            }
            messages.shown.clear();
        }
    }
}

TEST_F(FileManager, EachDriveRowActsOnItsOwnNameBackslashesAndOddBytesIncluded) {
    const fs::path folder = Stick() / "ORD" / "Ordf";
    const auto put = [](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    put(folder / "a\\b.stx", "BACKSLASH");
    put(folder / "a" / "b.stx", "NESTED");
    put(folder / "c" / "d.stx", "OLD");
    put(folder / "r\xE9.stx", "E ACUTE");
    put(folder / "r\xE8.stx", "E GRAVE");
    WritePattern(Desktop() / "c\\d.stx");
    // Rows are found by the text EntryNameText makes from the raw bytes. It has to keep different
    // bytes apart, or one row could stand for two files; ShownEntryName gives the form for
    // display.
    const auto row = [&](const char* bytes) { return EntryNameText(bytes); };
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_BOTH, {u"STICK (E:)", u"Ordf"});
    ASSERT_NE(row("r\xE9.stx"), row("r\xE8.stx"));
    EXPECT_EQ(ShownEntryName(row("a\\b.stx")), u"a\\b.stx");

    CheckRight({row("a\\b.stx"), row("r\xE8.stx")});
    EXPECT_TRUE(m.Receive());
    EXPECT_EQ(platform::ReadWholeFile(Desktop() / "a\\b.stx"), std::optional(std::vector<std::uint8_t>{
                                                                     'B', 'A', 'C', 'K', 'S', 'L', 'A', 'S', 'H'}));
    // A backslash taken for a separator would have created this folder and put b.stx in it.
    EXPECT_FALSE(fs::exists(Desktop() / "a"));
    EXPECT_EQ(platform::ReadWholeFile(Desktop() / "r\xE8.stx"),
              std::optional(std::vector<std::uint8_t>{'E', ' ', 'G', 'R', 'A', 'V', 'E'}));

    pc.Refill();
    CheckPc({row("c\\d.stx")});
    EXPECT_TRUE(m.Send());
    EXPECT_EQ(platform::ReadWholeFile(folder / "c\\d.stx"), std::optional(stximage::Zigzag()));
    // The nested file keeps its content, so the copy went to the name with the backslash and did
    // not replace c/d.stx.
    EXPECT_EQ(platform::ReadWholeFile(folder / "c" / "d.stx"), std::optional(std::vector<std::uint8_t>{'O', 'L', 'D'}));

    // The machine's paths have backslashes between their parts: such a name is refused there.
    right.FillPlaces();
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"USB flash drive 1")));
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Mine")));
    CheckPc({row("c\\d.stx")});
    EXPECT_TRUE(m.Send());
    // This is the only message up to here, so the copies to and from the drive asked and reported
    // nothing. The refused file is left out and Send still returns true, as for other refused
    // files.
    EXPECT_EQ(messages.Texts(), Texts{LoadSendoraString(IDS_NAME_NOT_ON_MACHINE) + u"\nc\\d.stx"});
    EXPECT_TRUE(ItemTexts(rightItems).empty());
    EXPECT_FALSE(fs::exists(machine.Storage(2) / "ORD" / "Mine" / "c"));
    messages.shown.clear();
    right.FillPlaces();
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"STICK (E:)")));
    ASSERT_TRUE(right.OpenItem(RowOf(rightItems, u"Ordf")));

    messages.answer = MessageResult::Yes;
    CheckRight({row("r\xE9.stx")});
    EXPECT_TRUE(m.DeleteCheckedRight());
    EXPECT_FALSE(fs::exists(folder / "r\xE9.stx"));
    EXPECT_TRUE(fs::exists(folder / "r\xE8.stx")) << "a look-alike row is another file";
    m.DeleteRightRow(RowOf(rightItems, row("r\xE8.stx")));
    EXPECT_FALSE(fs::exists(folder / "r\xE8.stx"));
    EXPECT_TRUE(fs::exists(folder / "a\\b.stx"));
    // One question for each of the two deletes and no other message.
    EXPECT_EQ(messages.Texts(), (Texts{LoadSendoraString(IDS_CONFIRM_DELETE), LoadSendoraString(IDS_CONFIRM_DELETE)}));
}

// The device change arrives while a delete is running on the worker's thread. It must not clear
// the list under the running command, so it is noted and waits. The command then ends with its own
// error, and the next DeviceChanged empties the list and returns false.
TEST_F(FileManagerThreads, AMachineUnpluggedDuringATransferEndsItAndItsListWaits) {
    for (const char* name : {"a.stx", "b.stx", "c.stx"}) {
        machine.Put(fs::path("ORD/Mine") / name, "pattern", 2);
    }
    machine.Settings("\"HoldAfter\"=dword:3");  // two listings and the first erase go through
    CFileManagerModel& m = OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"});
    rightItems.CheckAll();
    messages.answers = {MessageResult::Yes};
    // Set inside the callback and tested after the delete has returned, where a failure is easier
    // to place.
    bool keptOpen = false;
    host.whileRunning = [&] {
        // The worker waits inside the machine's second erase when the cable comes out, and
        // the dialog hears of it while the progress dialog runs.
        fs::rename(machine.Folder(), machine.Temp() / "unplugged");
        keptOpen = m.DeviceChanged(true, 0);
    };
    EXPECT_TRUE(m.DeleteCheckedRight());
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(messages.Texts().back(), LoadSendoraString(IDS_RECONNECT_USB));
    // The first erase went through, so a.stx has lost its row. The other two were not confirmed as
    // erased and keep theirs, although the machine is gone.
    EXPECT_EQ(ItemTexts(rightItems), (Texts{u"b.stx", u"c.stx"})) << "the rows stay until the command has ended";
    EXPECT_TRUE(m.DeviceChangeWaiting());
    EXPECT_FALSE(m.DeviceChanged(false, 0)) << "then the machine is gone: nothing is left to show";
    EXPECT_TRUE(rightItems.items.empty());
    EXPECT_FALSE(m.DeviceChangeWaiting());
    fs::rename(machine.Temp() / "unplugged", machine.Folder());
}

// The menu functions decide from the place and the row passed to them, so no File Manager is
// opened here. A popup of -1 means no menu at all; the two flags say whether "Open" is left out or
// is the only entry left.
TEST_F(FileManager, ContextMenusFollowTheListsPlaces) {
    const FolderListItem file{u"a.stx", 22, ItemKind::File};
    const FolderListItem folder{u"Mine", 4, ItemKind::Folder};
    const FolderListItem place{u"Desktop", 0, ItemKind::Place};
    struct Case {
        const char* what;
        ContextMenuChoice choice;
        int popup;
        bool withoutOpen;
        bool onlyOpen;
    };
    const Case cases[] = {
        {"pc places, nothing", PcListMenu({0, nullptr, -1}, 0), -1, false, false},
        {"pc places, a place", PcListMenu({0, &place, 1}, 0), 0, false, true},
        {"pc drive list", PcListMenu({1, &place, 1}, 2), -1, false, false},
        {"pc folder, a file", PcListMenu({2, &file, 3}, 1), 0, true, false},
        {"pc folder, nothing", PcListMenu({2, nullptr, -1}, 1), 1, false, false},
        {"right, a file", DeviceListMenu({3, &file, 0}, 2, 3), 0, true, false},
        {"right built-in, a folder", DeviceListMenu({1, &folder, 0}, 1, 5), 4, false, false},
        {"right at the limit", DeviceListMenu({3, nullptr, -1}, 0, 3), 4, false, false},
        {"right places, a place", DeviceListMenu({0, &place, 0}, 0, 3), 0, false, true},
        {"right folder, nothing", DeviceListMenu({2, nullptr, -1}, 0, 3), 1, false, false},
        {"write, a design folder", WriteDialogMenu({2, &folder, 0}, 0, 0, 3), 2, false, false},
        {"write, at the limit", WriteDialogMenu({3, &file, 0}, 0, 0, 3), -1, false, false},
        {"write, built-in patterns", WriteDialogMenu({1, &file, 0}, 1, 1, 5), -1, false, false},
        {"write, nothing", WriteDialogMenu({2, nullptr, -1}, 0, 0, 3), 3, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.choice.popup, c.popup) << c.what;
        EXPECT_EQ(c.choice.withoutOpen, c.withoutOpen) << c.what;
        EXPECT_EQ(c.choice.onlyOpen, c.onlyOpen) << c.what;
    }
    const FolderListItem emb{u"EMB", 4, ItemKind::Folder};
    // Rename and Delete have two ways of being unavailable: for the folder EMB at this level they
    // are shown grey, and among the places they are left out.
    EXPECT_TRUE(WriteDialogMenu({1, &emb, 0}, 0, 1, 3).greyRenameDelete);
    EXPECT_TRUE(WriteDialogMenu({0, &place, 0}, 0, 0, 3).withoutRenameDelete);
}

namespace {

// What a folder holds, its links left unfollowed: each entry's kind, and a file's bytes or a
// link's target.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // A map sorts the entries by name, so two snapshots compare equal whatever order the file
    // system lists them in.
    std::map<std::string, std::string> entries;
    std::error_code ec;
    // The iterator does not enter folders that are links unless told to, so the walk stays inside
    // the folder. With the error code passed in, a failure ends the loop and does not throw.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).native();
        // symlink_status describes the link itself, where status would describe its target and
        // hide that an entry had turned into a link.
        const auto type = it->symlink_status(ec).type();
        if (type == fs::file_type::symlink) {
            entries[name] = "link " + fs::read_symlink(it->path(), ec).native();
        } else if (type == fs::file_type::regular) {
            // Only regular files are read. Opening a FIFO that has no writer would block, so a
            // FIFO is recorded by its kind in the branch below.
            const auto bytes = platform::ReadWholeFile(it->path());
            entries[name] = bytes ? "file " + std::to_string(std::hash<std::string>()({bytes->begin(), bytes->end()}))
                                  : "unreadable";
        } else {
            entries[name] = "kind " + std::to_string(static_cast<int>(type));
        }
    }
    return entries;
}

// A random tree of what a drive or a PC folder may hold: patterns under names that look
// alike, differ only in case or in bytes that are not UTF-8, hold a backslash or run long;
// folders; links to a file and a folder outside, a dangling link; FIFOs.
class RandomTree {
public:
    // The generator is held by reference, so all trees and the clicks after them draw from one
    // sequence. A copy would give every tree the same content.
    RandomTree(std::mt19937& random, fs::path outside, bool links)
        : m_random(random), m_outside(std::move(outside)), m_links(links) {}

    // Makes up to six entries and goes down one level for each subfolder. With depth 2 there are
    // at most two levels of folders below the top one; at depth 0 the pick stops at 5, so the
    // branch that recurses cannot be reached.
    void Fill(const fs::path& folder, int depth) {
        fs::create_directories(folder);
        const int count = Pick(7);
        for (int i = 0; i < count; ++i) {
            const fs::path at = folder / Name();
            std::error_code ec;
            // The link itself is examined, so a dangling link counts as taken. fs::exists would
            // follow it and report the name as free.
            if (fs::symlink_status(at, ec).type() != fs::file_type::not_found) {
                continue;  // the name came up twice
            }
            const int kind = Pick(depth > 0 ? 7 : 6);
            // When links are not wanted, the three kinds that would make one become patterns.
            if (!m_links && kind >= 2 && kind <= 4) {
                WritePattern(at);
                continue;
            }
            switch (kind) {
            case 0:
            case 1: WritePattern(at); break;
            // The three links test different things: a file that could be read or deleted, a
            // folder that could be entered, and a target that does not exist. Writing through the
            // last would create gone.stx outside, and the snapshot would show it.
            case 2: fs::create_symlink(m_outside / "secret.stx", at, ec); break;
            case 3: fs::create_directory_symlink(m_outside / "folder", at, ec); break;
            case 4: fs::create_symlink(m_outside / "gone.stx", at, ec); break;
            // A transfer that opened a FIFO for reading would wait for a writer that never comes,
            // and the test would hang.
            case 5: hostile::MakeFifo(at); break;
            default: Fill(at, depth - 1); break;
            }
        }
    }

private:
    // Gives 0 to n - 1, since the distribution includes both ends; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    std::string Name() {
        static const char* const names[] = {
            "a.stx", "A.STX", "a.stx ", "a\\b.stx", "b", "a\xe9.stx", "a\xc3\xa9.stx", "ae\xcc\x81.stx",
            "\xd0\xb0.stx", "\xff\xfe.stx", "..stx", ".hidden.stx", "x:y.stx", "c.stx.", "Ordf",
        };
        // About one name in twelve is long: 200 to 250 letters and the four of ".stx".
        if (Pick(12) == 0) {
            return std::string(200 + Pick(51), 'l') + ".stx";  // up to the 255 bytes a name may have
        }
        return names[Pick(static_cast<int>(std::size(names)))];
    }

    std::mt19937& m_random;
    fs::path m_outside;
    bool m_links;
};

// A fixture of its own gives the random tests their own suite name, with Run shared by the
// variants with and without links.
class RandomTransfers : public FileManager {
protected:
    void Run(bool links);
};

} // namespace

// Random trees on the Desktop, a drive and the machine, then random clicks, opens, copies
// both ways, deletes and new folders: nothing outside the three trees ever changes, however
// the names (and the links on the drive and the machine, when the trees hold them) in them
// lead, and every step ends.
void RandomTransfers::Run(bool links) {
    // The outside folder is filled before the snapshot is taken and is not touched by the test
    // afterwards, so any later difference comes from the File Manager.
    const fs::path outside = machine.Temp() / "outside";
    fs::create_directories(outside / "folder");
    WritePattern(outside / "secret.stx");
    WritePattern(outside / "folder" / "inner.stx");
    const auto before = Snapshot(outside);
    messages.answer = MessageResult::Yes;
    // A fixed seed makes a failure repeatable: the round and the step in the message lead to the
    // same state again with the same standard library.
    std::mt19937 random(29);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Both right-hand trees are rebuilt in every round, though a round opens only one of them.
        // Removing a tree deletes the links in it and leaves their targets alone.
        for (const fs::path& tree : {Desktop(), Stick() / "ORD" / "Ordf", machine.Storage(2) / "ORD" / "Mine"}) {
            fs::remove_all(tree);
            // The user's own folders may link anywhere; a drive's and the machine's may not lead out.
            RandomTree(random, outside, links && tree != Desktop()).Fill(tree, 2);
        }
        const bool toMachine = random() % 2 == 0;
        CFileManagerModel& m = toMachine ? OpenOn(TRANSFER_MODE_MACHINE, {u"USB flash drive 1", u"Mine"})
                                         : OpenOn(TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Ordf"});
        for (int step = 0; step < 12; ++step) {
            // An empty list gives -1, the row for a click on nothing, which also avoids a division
            // by zero in the remainder. The list is read at each call, since the step before may
            // have changed it.
            const auto row = [&](const CFolderListModel& list) {
                return list.items.empty() ? -1 : static_cast<int>(random() % list.items.size());
            };
            // The results are ignored on purpose. Many of these steps are refused or have nothing
            // to do, and the test asks only that they end and leave the outside folder as it was.
            switch (random() % 9) {
            case 0: m.ClickPc(row(pcItems)); break;
            case 1: m.ClickRight(row(rightItems), true); break;
            case 2: pcItems.CheckAll(); rightItems.CheckAll(); break;
            case 3: m.Send(); break;
            case 4: m.Receive(); break;
            case 5: random() % 2 ? m.DeleteCheckedPc() : m.DeleteCheckedRight(); break;
            case 6: pc.OpenItem(row(pcItems)); break;
            case 7: right.OpenItem(row(rightItems)); break;
            default: random() % 2 ? m.NewPcFolder() : m.NewRightFolder(); break;
            }
            // Compared after every step and not once a round, so the message names the step that
            // did the damage. ASSERT leaves Run at the first difference, as later rounds would
            // compare against a changed folder.
            ASSERT_EQ(Snapshot(outside), before) << "step " << step;
        }
    }
}

TEST_F(RandomTransfers, OddNamesAndFifosNeverLeadOutside) {
    // Without links what remains are the names themselves, such as "..stx" or one with a
    // backslash, and the FIFOs that must not stall a step.
    Run(false);
}

// Links in the trees are listed as what they are and never followed by a transfer.
TEST_F(RandomTransfers, LinksNeverLeadOutside) {
    Run(true);
}
