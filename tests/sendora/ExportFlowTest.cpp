// The export checks: bad arguments give -1 and open nothing, the folder buffer is read and
// written within its size, and the machine modes need the machine library.
#include <cstdlib>

#include <gtest/gtest.h>

#include "DLL/Sendora/ExportFlow.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/TransferTypes.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/support/RecordingMessages.h"

namespace {

const std::uint8_t kImage[] = {1, 2, 3};

// The mode keeps its default, which needs neither a location nor a machine, so a test can spoil or
// add one field at a time. The image and the name have static storage, so their pointers stay
// valid after the return.
WriteSendArgs GoodArgs() {
    WriteSendArgs a;
    a.image = kImage;
    a.byteCount = sizeof kImage;
    a.fileName = u"Rose.ovm";
    return a;
}

// A runner that records its request and answers with a result and a folder.
struct FakeDialog {
    int result = 1;
    std::u16string folder;
    int runs = 0;
    WriteDesignRequest seen;
    WriteDesignRunner Runner() {
        // The lambda holds this, so the FakeDialog must outlive the runner. The request is copied
        // with its pointers as they are: a device in it stays open, and the test has to close it.
        return [this](WriteDesignRequest& r) {
            ++runs;
            seen = r;
            return WriteDesignOutcome{result, folder};
        };
    }
};

} // namespace

TEST(ExportFlow, BadArgumentsReturnMinusOneAndOpenNothing) {
    RecordingMessages messages;
    FakeDialog dialog;
    const struct {
        const char* name;
        WriteSendArgs args;
    } cases[] = {
        {"no image", [] { auto a = GoodArgs(); a.image = nullptr; return a; }()},
        {"byte count 0", [] { auto a = GoodArgs(); a.byteCount = 0; return a; }()},
        {"no name", [] { auto a = GoodArgs(); a.fileName = nullptr; return a; }()},
        {"mode 3", [] { auto a = GoodArgs(); a.mode = 3; return a; }()},
        {"mode -1", [] { auto a = GoodArgs(); a.mode = -1; return a; }()},
        {"machine mode without a location", [] { auto a = GoodArgs(); a.mode = 1; return a; }()},
    };
    // The flag selects the export: true is the STX one. Both must reject each case before the
    // runner is called, which the run count of 0 confirms.
    for (const auto& c : cases) {
        EXPECT_EQ(RunWriteSendExport(c.args, false, dialog.Runner()), -1) << c.name;
        EXPECT_EQ(RunWriteSendExport(c.args, true, dialog.Runner()), -1) << c.name;
    }
    EXPECT_EQ(RunManageStxExport(nullptr, 0, 3, [](ManageStxRequest&) { return 1; }), -1);
    EXPECT_EQ(dialog.runs, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ExportFlow, TheChosenFolderIsCopiedOnlyWhenItFitsTheBuffer) {
    FakeDialog dialog;
    // 259 characters and the terminating zero make 260 units of two bytes, exactly 520 bytes. With
    // 518 bytes the zero no longer fits, and then nothing is copied, not even a shortened folder.
    dialog.folder = std::u16string(259, u'f');
    struct Case {
        std::uint32_t bytes;
        bool copied;
    };
    for (const Case c : {Case{520, true}, Case{518, false}}) {
        // The filler shows whether the buffer was touched: its first unit for the text, its last
        // for the terminating zero.
        std::u16string buffer(260, u'o');
        auto args = GoodArgs();
        args.folderBuffer = buffer.data();
        args.folderBufferBytes = c.bytes;
        EXPECT_EQ(RunWriteSendExport(args, false, dialog.Runner()), 1);
        EXPECT_EQ(buffer[0], c.copied ? u'f' : u'o') << c.bytes;
        EXPECT_EQ(buffer[259], c.copied ? u'\0' : u'o') << c.bytes;
    }
    dialog.result = 2;
    // Ten units are far too few for the 259 characters, so the buffer stays as it was, while the
    // dialog's result of 2 is still passed back.
    std::u16string buffer(10, u'\0');
    auto args = GoodArgs();
    args.folderBuffer = buffer.data();
    args.folderBufferBytes = 20;
    EXPECT_EQ(RunWriteSendExport(args, false, dialog.Runner()), 2);
    EXPECT_EQ(buffer[0], u'\0');
}

TEST(ExportFlow, TheStartingFolderIsReadWithinTheBuffersSize) {
    // No terminating zero inside the buffer: the read stops at its size.
    char16_t unterminated[4] = {u'/', u'm', u'n', u't'};
    EXPECT_EQ(ReadFolderBuffer(unterminated, sizeof unterminated), u"/mnt");
    // Five bytes hold two whole characters; the odd byte is dropped.
    EXPECT_EQ(ReadFolderBuffer(unterminated, 5), u"/m");
    EXPECT_EQ(ReadFolderBuffer(nullptr, 520), u"");

    FakeDialog dialog;
    auto args = GoodArgs();
    args.folderBuffer = unterminated;
    // Six bytes are three characters, so the dialog must start in /mn although the array goes on.
    args.folderBufferBytes = 6;
    RunWriteSendExport(args, true, dialog.Runner());
    EXPECT_EQ(dialog.seen.startFolder, u"/mn");
    EXPECT_EQ(dialog.seen.listKind, 1);
    EXPECT_FALSE(dialog.seen.machineEnabled);
    EXPECT_EQ(dialog.seen.location, nullptr);
}

TEST(ExportFlow, WithoutADialogTheExportsReturnMinusOne) {
    // The arguments are good, so the missing runner alone causes the -1.
    EXPECT_EQ(RunWriteSendExport(GoodArgs(), false, nullptr), -1);
    EXPECT_EQ(RunManageStxExport(nullptr, 0, 0, nullptr), -1);
}

TEST(ExportFlow, AnUnsupportedMachineIsToldAndHandedOnInBothMachineModes) {
    StandInMachine machine;
    machine.Settings("\"Supported\"=dword:0");
    RecordingMessages messages;
    FakeDialog dialog;
    int location = 2;
    const int check = 1;
    auto args = GoodArgs();
    args.location = &location;
    // The status check and the check-and-select value are both set, so that their absence from the
    // STX request further down means they were dropped.
    args.checkAndSelect = &check;
    args.statusCheck = 1;
    for (const int mode : {TRANSFER_MODE_MACHINE, TRANSFER_MODE_BOTH}) {
        SCOPED_TRACE(mode);
        // The count starts afresh for each mode: one message from the first export, a second from
        // the STX one and a third from the manage export make the 3 checked at the end.
        messages.shown.clear();
        args.mode = mode;
        EXPECT_EQ(RunWriteSendExport(args, false, dialog.Runner()), 1);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, u"This application does not support the connected machine.");
        EXPECT_EQ(messages.shown[0].caption, u"Confirm");
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Information);
        ASSERT_NE(dialog.seen.device, nullptr) << "the dialog opens with the machine that answered";
        // A type query that answers 0 shows that the device is still open when the export has
        // returned. The export leaves closing to whoever received the device, hence the
        // CloseDevice after each run.
        EXPECT_EQ(MachineComm().GetMachineType(dialog.seen.device, nullptr), 0);
        MachineComm().CloseDevice(dialog.seen.device);
        EXPECT_TRUE(dialog.seen.machineEnabled);
        EXPECT_TRUE(dialog.seen.statusCheck);
        EXPECT_EQ(dialog.seen.location, &location);
        EXPECT_EQ(dialog.seen.checkAndSelect, &check);

        // The STX export ignores the status check and the check-and-select value.
        EXPECT_EQ(RunWriteSendExport(args, true, dialog.Runner()), 1);
        ASSERT_NE(dialog.seen.device, nullptr);
        MachineComm().CloseDevice(dialog.seen.device);
        EXPECT_FALSE(dialog.seen.statusCheck);
        EXPECT_EQ(dialog.seen.checkAndSelect, nullptr);

        CorvlinkDevice managed = nullptr;
        EXPECT_EQ(RunManageStxExport(nullptr, 0, mode,
                                     [&](ManageStxRequest& r) {
                                         // The request is only lent to the callback, so the device
                                         // is kept in an outer variable to be checked and closed
                                         // afterwards.
                                         managed = r.device;
                                         return 2;
                                     }),
                  2);
        ASSERT_NE(managed, nullptr);
        MachineComm().CloseDevice(managed);
        EXPECT_EQ(messages.shown.size(), 3u);
    }

    // A supported machine is handed on without a word.
    machine.Settings("\"Supported\"=dword:1");
    // The three messages of the last round must go first. The mode is still TRANSFER_MODE_BOTH
    // from the end of the loop, so a machine is still asked for.
    messages.shown.clear();
    EXPECT_EQ(RunWriteSendExport(args, false, dialog.Runner()), 1);
    EXPECT_NE(dialog.seen.device, nullptr);
    EXPECT_TRUE(messages.shown.empty());
    MachineComm().CloseDevice(dialog.seen.device);
}

// Without the machine library, the machine modes fail and the drive mode works. Run in a
// process of its own, where nothing has bound the library yet.
TEST(ExportFlowDeathTest, MachineModesNeedTheMachineLibrary) {
    // The threadsafe style runs the test program anew for the child, so a library bound by an
    // earlier test is not inherited, as it would be after a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failed expectation inside the child would not reach the parent, so the outcomes are folded
    // into the exit code. The empty module folder leaves no machine library to find, and one run
    // of the dialog means that only the drive mode got that far.
    EXPECT_EXIT(
        {
            TempFolder empty;
            CSendoraApp::Get().SetModuleFolder(empty.Path());
            FakeDialog dialog;
            int location = 1;
            auto args = GoodArgs();
            args.location = &location;
            const bool drives = RunWriteSendExport(args, false, dialog.Runner()) == 1;
            args.mode = TRANSFER_MODE_MACHINE;
            const bool machine = RunWriteSendExport(args, false, dialog.Runner()) == -1;
            args.mode = TRANSFER_MODE_BOTH;
            const bool both = RunWriteSendExport(args, false, dialog.Runner()) == -1;
            const bool manage = RunManageStxExport(nullptr, 0, 1, [](ManageStxRequest&) { return 1; }) == -1;
            std::exit(drives && machine && both && manage && dialog.runs == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
