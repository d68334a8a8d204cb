// The Write a Design dialog without its window, against the machine stand-in and drives
// played by folders: its buttons by depth, the name shown, writing to a drive (the replace
// question asked of the folder itself, the old file kept whole until the new one is), the
// checks of the machine's state before a send, the 60-pattern limit of the built-in memory,
// and where it opens.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "DLL/Sendora/MachineStatus.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/WriteDesignModel.h"
#include "platform/FileIO.h"
#include "tests/sendora/HeadlessHost.h"
#include "tests/sendora/ListTexts.h"
#include "tests/sendora/ScriptedMessages.h"
#include "tests/sendora/StandInMachine.h"

namespace fs = std::filesystem;
using platform::MessageResult;

namespace {

// Plays the host that asks the user for a new name. It records each name it was asked with and
// returns the prepared answer, which is no name until a test sets one.
struct RenameAnswer : IWriteDesignHost {
    std::optional<std::u16string> AskNewName(const std::u16string& name) override {
        asked.push_back(name);
        return answer;
    }
    std::vector<std::u16string> asked;
    std::optional<std::u16string> answer;
};

// The model is driven as the dialog would drive it: Make prepares the request, the model's Open
// fills the list, the fixture's Open walks down by the text of a row, and Write acts on the folder
// reached. Drive E: is a folder in the machine's temporary area, so results can be read straight
// from disk. Questions and errors go to messages, which replies from its prepared answers.
class WriteDesign : public ::testing::Test {
protected:
    WriteDesign() { drives.Add(u'E', u"STICK", Stick()); }

    fs::path Stick() const { return machine.Temp() / "stick"; }
    std::string Read(const fs::path& p) const {
        const auto bytes = platform::ReadWholeFile(p);
        // A file that is missing gives a text of its own, so it cannot be mistaken for one that
        // exists but is empty.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
    }

    // A dialog on the image "IMAGE" named `name`.
    CWriteDesignModel& Make(int mode, std::u16string name = u"Rose.ovz", std::u16string start = {},
                            int kind = FOLDER_LIST_DESIGNS, bool deep = false, bool withDevice = true) {
        // The returned reference holds until the next Make, which destroys the model. The list,
        // its items and the messages are shared by the models of one test, so what an earlier
        // model left there is still present.
        WriteDesignRequest r;
        if (mode != TRANSFER_MODE_DRIVES && withDevice) {
            int status = 0;
            r.device = MachineComm().GetConnectedDevice(0, -1, &status);
        }
        // The span owns nothing and points into the fixture's image, as the request also points to
        // location and check. These must outlive the model, which they do because model is
        // declared last and so destroyed first.
        r.image = std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
        r.fileName = std::move(name);
        r.listKind = kind;
        r.machineEnabled = mode != TRANSFER_MODE_DRIVES;
        // The state of the machine is checked for designs alone; a request for stitch patterns
        // goes without it.
        r.statusCheck = r.machineEnabled && kind == FOLDER_LIST_DESIGNS;
        r.startFolder = std::move(start);
        r.location = r.machineEnabled ? &location : nullptr;
        r.checkAndSelect = &check;
        r.mode = mode;
        r.deepFolders = deep;
        // The old model is destroyed before the new one is built. With the assignment alone, both
        // would exist for a moment on the same list.
        model.reset();
        model = std::make_unique<CWriteDesignModel>(r, list, rename);
        return *model;
    }
    // Gives -1 when no row has this text, which a test can use to show that an entry is not
    // listed.
    int Row(std::u16string_view text) const { return RowOf(items, text); }
    bool Open(std::u16string_view text) { return list.OpenItem(Row(text)); }

    StandInMachine machine;
    TestDrives drives;
    ScriptedMessages messages;
    HeadlessHost host;
    RenameAnswer rename;
    // The list model takes references to items and host, so both are declared ahead of it.
    CFolderListModel items;
    CMacUsbListModel list{items, host};
    std::string image = "IMAGE";
    int location = 1;
    int check = 1;
    std::unique_ptr<CWriteDesignModel> model;
};

} // namespace

TEST_F(WriteDesign, ButtonsFollowTheDepth) {
    machine.Folders("ORD/(UserST)");
    machine.Folders("ORD", 2);
    // The depth is a level and not the number of rows opened: the drive is level 2 after one step,
    // the built-in memory level 1. Without deep folders a drive allows a new folder at level 2 and
    // writing at level 3, never both at once. With deep folders both are allowed at either level.
    const struct {
        bool deep;
        int kind;
        int mode;
        std::vector<std::u16string> path;
        int depth;
        WriteDesignButtons buttons;  // open, up, new, write
    } cases[] = {
        {false, FOLDER_LIST_DESIGNS, TRANSFER_MODE_DRIVES, {}, 0, {false, false, false, false}},
        {false, FOLDER_LIST_DESIGNS, TRANSFER_MODE_DRIVES, {u"STICK (E:)"}, 2, {false, true, true, false}},
        {false, FOLDER_LIST_DESIGNS, TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Embf"}, 3, {false, true, false, true}},
        {true, FOLDER_LIST_DESIGNS, TRANSFER_MODE_DRIVES, {u"STICK (E:)"}, 2, {false, true, true, true}},
        {true, FOLDER_LIST_DESIGNS, TRANSFER_MODE_DRIVES, {u"STICK (E:)", u"Embf"}, 3, {false, true, true, true}},
        {true, FOLDER_LIST_STX, TRANSFER_MODE_MACHINE, {u"Built-in"}, 1, {false, true, false, true}},
        {false, FOLDER_LIST_STX, TRANSFER_MODE_MACHINE, {u"USB flash drive 1"}, 2, {false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " deep " << c.deep << " kind " << c.kind);
        CWriteDesignModel& m = Make(c.mode, u"Rose.ovz", {}, c.kind, c.deep);
        ASSERT_TRUE(m.Open());
        for (const auto& step : c.path) {
            ASSERT_TRUE(Open(step));
        }
        EXPECT_EQ(list.Depth(), c.depth);
        EXPECT_EQ(m.Buttons(), c.buttons);
    }
    // A click on a place or folder enables "Open" alone; a click on nothing updates the
    // buttons, and every update leaves "Open" disabled.
    CWriteDesignModel& m = Make(TRANSFER_MODE_DRIVES);
    ASSERT_TRUE(m.Open());
    // Click tells the caller what to do and does not do it: after EnableOpen the model's own
    // buttons still have "Open" off, so the window has to enable it.
    EXPECT_EQ(m.Click(0, false), ClickEffect::EnableOpen);
    EXPECT_FALSE(m.Buttons().open);
    EXPECT_EQ(m.Click(-1, false), ClickEffect::UpdateButtons);
    EXPECT_FALSE(m.Buttons().open);
}

TEST_F(WriteDesign, TheNameShownIsTrimmedWithItsExtensionInLowerCase) {
    // The last dot divides the name. " Rose .OVZ" loses the blanks on both sides of Rose and its
    // extension becomes .ovz, while in a.b.OVM+ the part a.b is kept as it is. Without a dot there
    // is no extension to change.
    EXPECT_EQ(CWriteDesignModel::ShownFileName(u" Rose .OVZ"), u"Rose.ovz");
    EXPECT_EQ(CWriteDesignModel::ShownFileName(u"Rose"), u"Rose");
    EXPECT_EQ(CWriteDesignModel::ShownFileName(u"a.b.OVM+"), u"a.b.ovm+");

    CWriteDesignModel& m = Make(TRANSFER_MODE_DRIVES, u"Rose");
    m.Rename();
    EXPECT_TRUE(rename.asked.empty()) << "a name without a dot is not renamed";
    CWriteDesignModel& n = Make(TRANSFER_MODE_DRIVES, u"Rose.OVZ");
    // The host is asked with the part before the dot alone, here Rose. The answer Tulip then gets
    // the old extension back in lower case, which gives Tulip.ovz, so a rename cannot change the
    // type of the file.
    rename.answer = u"Tulip";
    n.Rename();
    EXPECT_EQ(rename.asked, std::vector<std::u16string>{u"Rose"});
    EXPECT_EQ(n.FileName(), u"Tulip.ovz");
}

TEST_F(WriteDesign, WritesIntoTheDefaultFolderMadeWhenTheDriveWasOpened) {
    CWriteDesignModel& m = Make(TRANSFER_MODE_DRIVES);
    ASSERT_TRUE(m.Open());
    ASSERT_TRUE(Open(u"STICK (E:)"));
    EXPECT_TRUE(fs::is_directory(Stick() / "EMB" / "Embf"));
    ASSERT_TRUE(Open(u"Embf"));
    ASSERT_TRUE(m.Write());
    EXPECT_EQ(Read(Stick() / "EMB" / "Embf" / "Rose.ovz"), "IMAGE");
    // The chosen folder is given as a path of the PC with its drive letter, not as the place on
    // disk that plays the drive. It is set by the write that succeeded.
    EXPECT_EQ(m.ChosenFolder(), u"E:\\EMB\\Embf");
    EXPECT_TRUE(messages.shown.empty());
    // Nothing but the file: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Stick() / "EMB" / "Embf"), fs::directory_iterator()), 1);
}

TEST_F(WriteDesign, AFileOnTheDriveIsReplacedOnlyAfterAskingEvenWhenTheListDoesNotShowIt) {
    fs::create_directories(Stick() / "EMB" / "Embf");
    // The start folder takes the dialog straight to level 3, so no row has to be opened first.
    CWriteDesignModel& m = Make(TRANSFER_MODE_DRIVES, u"Design.OVM", u"E:\\EMB\\Embf");
    ASSERT_TRUE(m.Open());
    EXPECT_EQ(list.CurrentFolder(), u"E:\\EMB\\Embf");
    EXPECT_EQ(list.Depth(), 3);
    // The file is made after Open, so the list has no row for it and only a look into the folder
    // itself can find it. Its name differs from Design.OVM in case, and the two must still count
    // as the same file.
    std::ofstream(Stick() / "EMB" / "Embf" / "design.ovm") << "OLD";  // came after the listing
    messages.answers = {MessageResult::No};
    EXPECT_FALSE(m.Write());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"design.ovm already exists.\nDo you want to replace it?");
    EXPECT_EQ(messages.shown[0].caption, u"Save As");
    EXPECT_EQ(Read(Stick() / "EMB" / "Embf" / "design.ovm"), "OLD");
    // The refusal is not remembered: the second Write asks again and needs an answer of its own.
    messages.answers = {MessageResult::Yes};
    EXPECT_TRUE(m.Write());
    EXPECT_EQ(Read(Stick() / "EMB" / "Embf" / "design.ovm"), "IMAGE") << "the file asked about is the one replaced";
    EXPECT_FALSE(fs::exists(Stick() / "EMB" / "Embf" / "Design.ovm"));
}

TEST_F(WriteDesign, AWriteTheDriveRefusesIsToldWithThePathAndTheOldEntryStays) {
    // A folder in the place of the file makes the write fail even after the user agreed to replace
    // it. The first message is then the question and the second the error.
    fs::create_directories(Stick() / "EMB" / "Embf" / "Rose.ovz");  // a folder of that name
    CWriteDesignModel& m = Make(TRANSFER_MODE_DRIVES, u"Rose.ovz", u"E:\\EMB\\Embf");
    ASSERT_TRUE(m.Open());
    messages.answers = {MessageResult::Yes};
    EXPECT_FALSE(m.Write());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].caption, u"Error");
    EXPECT_NE(messages.shown[1].text.find(u"E:\\EMB\\Embf\\Rose.ovz"), std::u16string::npos);
    EXPECT_TRUE(fs::is_directory(Stick() / "EMB" / "Embf" / "Rose.ovz"));
    // A failed write leaves the chosen folder empty, so a caller cannot take it for the place of a
    // written file.
    EXPECT_TRUE(m.ChosenFolder().empty());
}

TEST_F(WriteDesign, TheMachinesStateAndScreenMapToTheirRefusals) {
    const struct {
        int state;
        int result;
    } states[] = {{0, 0}, {1, 0x8002}, {2, 0x8001}, {3, 0x8002}, {4, 0x8003}, {5, 0x8002}, {6, 0x8002},
                  {7, 0x8004}, {8, 0x8005}, {9, 0x8002}, {10, 0x8000}, {255, 0x8000}};
    for (const auto& s : states) {
        EXPECT_EQ(MachineStateRefusal(s.state), s.result) << "state " << s.state;
    }
    const struct {
        int screen;
        int result;
    } screens[] = {{0, 0}, {1, 0x8006}, {2, 0x8008}, {3, 0x8009}, {4, 0x800A}, {5, 0x800C}, {6, 0x800B},
                   {7, 0x8000}, {200, 0x8000}};
    for (const auto& s : screens) {
        EXPECT_EQ(MachineScreenRefusal(s.screen), s.result) << "screen " << s.screen;
    }
}

TEST_F(WriteDesign, ASendChecksTheMachineFirstAndSelectsTheFileAfter) {
    machine.Folders("EMB/Spring");
    const struct {
        std::string settings;
        std::vector<MessageResult> answers;
        std::u16string message;  // empty: sent
    } cases[] = {
        {"\"State\"=dword:4", {}, LoadSendoraString(IDS_MACHINE_ERROR_BASE + 3)},
        {"\"Screen\"=dword:3", {}, LoadSendoraString(IDS_MACHINE_ERROR_BASE + 9)},
        {"\"SewingMode\"=dword:1", {MessageResult::No}, LoadSendoraString(IDS_CHANGE_TO_EMBROIDERY)},
        {"\"SewingMode\"=dword:0", {MessageResult::Yes}, LoadSendoraString(IDS_CHANGE_TO_EMBROIDERY)},
        {"\"SewingMode\"=dword:2", {}, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        machine.Settings(c.settings);
        // A file left by an earlier round would bring up the replace question and would also make
        // the later check for the file true without a send.
        fs::remove(machine.Storage() / "EMB" / "Spring" / "Rose.ovz");
        CWriteDesignModel& m = Make(TRANSFER_MODE_MACHINE);
        ASSERT_TRUE(m.Open());
        ASSERT_TRUE(Open(u"Built-in"));
        ASSERT_TRUE(Open(u"Spring"));
        // Cleared after the folders have been opened, so the first message recorded is the one
        // Write shows.
        messages.shown.clear();
        messages.answers.assign(c.answers.begin(), c.answers.end());
        const bool sent = m.Write();
        // Without a prepared answer the file is sent exactly when no message is expected. With
        // one, it is sent when the answer is Yes.
        EXPECT_EQ(sent, c.answers.empty() ? c.message.empty() : c.answers[0] == MessageResult::Yes);
        EXPECT_EQ(machine.Has("EMB/Spring/Rose.ovz"), sent);
        if (!c.message.empty()) {
            ASSERT_FALSE(messages.shown.empty());
            EXPECT_EQ(messages.shown[0].text, c.message);
        }
        if (sent) {
            EXPECT_EQ(machine.Read("EMB/Spring/Rose.ovz"), "IMAGE");
            EXPECT_EQ(m.ChosenFolder(), u"\\\\EMB\\Spring");
            EXPECT_EQ(location, 1);
            const auto selected = platform::ReadWholeFile(machine.Folder() / "selected");
            ASSERT_TRUE(selected);
            EXPECT_EQ(std::string(selected->begin(), selected->end()), "1 \\\\EMB\\Spring\\Rose.ovz");
        }
    }
}

TEST_F(WriteDesign, AnyRowOfTheSameNameOnTheMachineIsAskedAbout) {
    // The row matches Rose.ovz although it differs in case and is a folder, because the name alone
    // decides. The question shows the name as the machine has it.
    machine.Folders("EMB/Spring/ROSE.OVZ");  // a folder, not a design, of the name
    CWriteDesignModel& m = Make(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(m.Open());
    ASSERT_TRUE(Open(u"Built-in"));
    ASSERT_TRUE(Open(u"Spring"));
    messages.answers = {MessageResult::No};
    EXPECT_FALSE(m.Write());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"ROSE.OVZ already exists.\nDo you want to replace it?");
    EXPECT_EQ(messages.shown[0].caption, u"Save As");
    EXPECT_TRUE(fs::is_directory(machine.Storage() / "EMB" / "Spring" / "ROSE.OVZ"));
    EXPECT_FALSE(machine.Has("EMB/Spring/Rose.ovz")) << "nothing was sent";
}

TEST_F(WriteDesign, AStatusThatCannotBeReadStopsTheSendWithAMessage) {
    machine.Folders("EMB/Spring");
    CWriteDesignModel& m = Make(TRANSFER_MODE_MACHINE);
    ASSERT_TRUE(m.Open());
    ASSERT_TRUE(Open(u"Built-in"));
    ASSERT_TRUE(Open(u"Spring"));
    // The machine disappears only after its folders were opened, so the first call to notice is
    // the status check in Write. The user gets one message and no second one from a send tried
    // anyway.
    fs::remove_all(machine.Folder());  // the machine goes
    EXPECT_FALSE(m.Write());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, LoadSendoraString(IDS_RECONNECT_USB));
}

TEST_F(WriteDesign, TheBuiltInMemoryTakesSixtyPatterns) {
    // With 59 patterns present, the first write is number 60 and goes through. The next would be
    // number 61 and is refused before anything is sent.
    for (int i = 0; i < 59; ++i) {
        machine.Put("ORD/(UserST)/p" + std::to_string(i) + ".stx");
    }
    check = 0;
    CWriteDesignModel& m = Make(TRANSFER_MODE_MACHINE, u"Zig.stx", {}, FOLDER_LIST_STX, true);
    ASSERT_TRUE(m.Open());
    ASSERT_TRUE(Open(u"Built-in"));
    ASSERT_EQ(items.items.size(), 59u);
    EXPECT_TRUE(m.Write());
    // Lists the folder again to show that the machine itself now holds 60 patterns, before a new
    // model is opened on the full memory.
    ASSERT_TRUE(list.ListMachineFolder(1, u"\\\\ORD\\(UserST)", 1));
    ASSERT_EQ(items.items.size(), 60u);
    CWriteDesignModel& n = Make(TRANSFER_MODE_MACHINE, u"Wave.stx", {}, FOLDER_LIST_STX, true);
    ASSERT_TRUE(n.Open());
    ASSERT_TRUE(Open(u"Built-in"));
    EXPECT_FALSE(n.Write());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Exceeding maximum CS.");
    EXPECT_FALSE(machine.Has("ORD/(UserST)/Wave.stx"));
}

TEST_F(WriteDesign, OpensWhereItWroteLastOnlyWhileThatFolderIsThere) {
    machine.Folders("EMB/Spring");
    CWriteDesignModel& m = Make(TRANSFER_MODE_BOTH, u"Rose.ovz", u"\\\\EMB\\Spring");
    ASSERT_TRUE(m.Open());
    EXPECT_EQ(list.CurrentFolder(), u"\\\\EMB\\Spring");
    EXPECT_EQ(list.Depth(), 3);
    // A start folder that no longer exists is not an error: the dialog opens at the top level
    // without a message.
    CWriteDesignModel& n = Make(TRANSFER_MODE_BOTH, u"Rose.ovz", u"\\\\EMB\\Gone");
    ASSERT_TRUE(n.Open());
    EXPECT_EQ(list.Depth(), 0) << "a folder that is gone is forgotten";
    // A path that names no drive is no folder of the PC here.
    CWriteDesignModel& o = Make(TRANSFER_MODE_DRIVES, u"Rose.ovz", u"/etc");
    ASSERT_TRUE(o.Open());
    EXPECT_EQ(list.Depth(), 0);
    EXPECT_TRUE(messages.shown.empty());
    // Nothing to write to: told what to connect, and the dialog does not open.
    drives.Remove(u'E');
    CWriteDesignModel& p = Make(TRANSFER_MODE_DRIVES);
    EXPECT_FALSE(p.Open());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Connect USB flash drive to the PC.");
}

TEST_F(WriteDesign, AStartFolderOnAnyDriveOfThePcIsKeptUnlessTheMachineIsAlone) {
    const fs::path disk = machine.Temp() / "disk";
    fs::create_directories(disk / "Designs" / "Roses");
    // This drive is a fixed one, unlike the stick, so it has no row among the places. The start
    // folder is accepted even so when drives take part in the mode, and a dialog for the machine
    // alone starts at level 0 instead.
    drives.AddFixed(u'C', u"/", disk);
    for (const int mode : {TRANSFER_MODE_DRIVES, TRANSFER_MODE_BOTH, TRANSFER_MODE_MACHINE}) {
        SCOPED_TRACE(mode);
        CWriteDesignModel& m = Make(mode, u"Rose.ovz", u"C:\\Designs\\Roses");
        ASSERT_TRUE(m.Open());
        if (mode == TRANSFER_MODE_MACHINE) {
            EXPECT_EQ(list.Depth(), 0);
            continue;
        }
        EXPECT_EQ(list.CurrentFolder(), u"C:\\Designs\\Roses");
        EXPECT_EQ(list.Depth(), 3);
        EXPECT_EQ(list.Places().selected, 0) << "its drive has no row of the places box";
        EXPECT_TRUE(m.Buttons().write);
        ASSERT_TRUE(m.Write());
        EXPECT_EQ(Read(disk / "Designs" / "Roses" / "Rose.ovz"), "IMAGE");
        EXPECT_EQ(m.ChosenFolder(), u"C:\\Designs\\Roses");
        // Removed so that the next mode does not find the file and ask about replacing it, which
        // would break the final check that no message was shown.
        fs::remove(disk / "Designs" / "Roses" / "Rose.ovz");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WriteDesign, DeletingOnADriveTakesTheCompanionAndLinksAreNotListed) {
    const fs::path folder = Stick() / "EMB" / "Embf";
    fs::create_directories(folder / "Old");
    std::ofstream(folder / "Rose.ovm") << "x";
    std::ofstream(folder / "Rose.ovt") << "x";
    fs::create_directories(machine.Temp() / "elsewhere");
    std::ofstream(machine.Temp() / "elsewhere" / "keep.ovm") << "x";
    // The link points to a folder outside the drive that holds a design. It gets no row, so the
    // dialog offers no way to open or delete through it.
    fs::create_directory_symlink(machine.Temp() / "elsewhere", folder / "Link");
    CWriteDesignModel& m = Make(TRANSFER_MODE_DRIVES, u"Rose.ovz", u"E:\\EMB\\Embf", FOLDER_LIST_DESIGNS, true);
    ASSERT_TRUE(m.Open());
    messages.answers = {MessageResult::No};
    m.Delete(Row(u"Rose.ovm"));
    EXPECT_TRUE(fs::exists(folder / "Rose.ovm"));
    // Two answers are ready because the delete covers two files: Rose.ovm and its companion
    // Rose.ovt, which has the same name with another extension. After the No before this, both
    // were still there.
    messages.answers = {MessageResult::Yes, MessageResult::Yes};
    m.Delete(Row(u"Rose.ovm"));
    EXPECT_FALSE(fs::exists(folder / "Rose.ovm"));
    EXPECT_FALSE(fs::exists(folder / "Rose.ovt"));
    EXPECT_EQ(Row(u"Link"), -1) << "a link on a drive is not listed, so nothing reaches through it";
    EXPECT_TRUE(fs::exists(machine.Temp() / "elsewhere" / "keep.ovm"));
}
