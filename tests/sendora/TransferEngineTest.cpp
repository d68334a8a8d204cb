// The communication worker against the machine stand-in: each operation end to end, the
// abort sets, the partial results, cancelling, and the folder delete with its steps.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "DLL/Sendora/CommunicationThread.h"
#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/MachineListBuffer.h"
#include "DLL/Sendora/SendoraApp.h"
#include "platform/DynamicLibrary.h"
#include "DLL/Sendora/TransferTypes.h"
#include "tests/sendora/FolderTree.h"
#include "tests/sendora/StandInMachine.h"

using namespace std::chrono_literals;
namespace TR = TransferResult;
namespace fs = std::filesystem;

namespace {

// Each test gets its own machine, sink and worker, and calls Run one or more times. An outcome can
// be read in four places: the returned code, worker.Items() for the items that stay,
// worker.DroppedNames() for those taken out, and sink.news for the notices in order. The files on
// the machine show what really happened.
class TransferEngine : public ::testing::Test {
protected:
    // The items go in after Setup and before RunNow, and the item pause is set to zero so that a
    // run of several items does not wait between them. The sink is not cleared here, so a test
    // that compares news after a second run has to clear it first.
    int Run(int operation, std::u16string folder, std::vector<CCommunicationData> items = {},
            std::uint16_t location = 1) {
        worker.Setup(machine.Device(), location, std::move(folder), operation);
        worker.Items() = std::move(items);
        worker.SetItemPause(0ms);
        worker.SetSink(&sink);
        return worker.RunNow();
    }
    std::vector<std::u16string> ItemNames() const {
        std::vector<std::u16string> names;
        for (const auto& item : worker.Items()) {
            names.push_back(item.name);
        }
        return names;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // worker goes while the sink and the machine it was given still exist.
    StandInMachine machine;
    RecordingSink sink;
    CCommunicationThread worker;
};

using Names = std::vector<std::u16string>;
using News = std::vector<std::string>;

} // namespace

// A listing takes no items and leaves one, whose bytes are the whole list buffer. That one result
// is why the sink hears "start 1", and no step notice follows. The parsed entries have the folder
// Deep ahead of the file Rose.ovm.
TEST_F(TransferEngine, ListsAFolderAsAMachineListBuffer) {
    machine.Put("EMB/Spring/Rose.ovm");
    machine.Folders("EMB/Spring/Deep");
    EXPECT_EQ(Run(TRANSFER_LIST_FOLDER, u"\\\\EMB\\Spring"), TR::Success);
    ASSERT_EQ(worker.Items().size(), 1u);
    const auto entries = ParseMachineListBuffer(worker.Items()[0].bytes, platform::CodePage::Cp1252);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, u"Deep");
    EXPECT_TRUE(entries[0].IsFolder());
    EXPECT_EQ(entries[1].name, u"Rose.ovm");
    EXPECT_EQ(entries[1].size, 4u);
    EXPECT_EQ(sink.news, (News{"start 1", "done 0"}));
}

TEST_F(TransferEngine, ListingAMissingFolderEndsWithTheMachinesCode) {
    EXPECT_EQ(Run(TRANSFER_LIST_FOLDER, u"\\\\EMB\\Gone"), TR::MachineFolderNotFound);
    EXPECT_TRUE(worker.Items().empty());
}

// The runs build on each other: the file sent first is the one received, renamed, moved along with
// its folder and erased at the end. The result checks are therefore ASSERTs, since a later run
// means nothing once an earlier one has failed.
TEST_F(TransferEngine, SendsReceivesRenamesAndErasesFiles) {
    machine.Folders("EMB/Spring");
    ASSERT_EQ(Run(TRANSFER_SEND, u"\\\\EMB\\Spring", {SendItem(u"Rose.ovm", "rose"), SendItem(u"Iris.ovm", "iris")}),
              TR::Success);
    EXPECT_EQ(machine.Read("EMB/Spring/Rose.ovm"), "rose");
    EXPECT_EQ(sink.news, (News{"start 2", "step 0", "step 1", "done 0"}));

    // The name asked for differs from the stored Rose.ovm in case alone and still finds it. The
    // content comes back in the bytes of the same item.
    ASSERT_EQ(Run(TRANSFER_RECEIVE, u"\\\\EMB\\Spring", {NameItem(u"rose.OVM")}), TR::Success);
    ASSERT_EQ(worker.Items().size(), 1u);
    EXPECT_EQ(std::string(worker.Items()[0].bytes.begin(), worker.Items()[0].bytes.end()), "rose");

    ASSERT_EQ(Run(TRANSFER_RENAME_FILES, u"\\\\EMB\\Spring", {RenameItem(u"Rose.ovm", u"Tulip.ovm")}), TR::Success);
    EXPECT_TRUE(machine.Has("EMB/Spring/Tulip.ovm"));
    EXPECT_FALSE(machine.Has("EMB/Spring/Rose.ovm"));

    // For a folder rename the run's folder is the parent, here EMB, and the item carries the old
    // and the new name of the child.
    ASSERT_EQ(Run(TRANSFER_RENAME_FOLDERS, u"\\\\EMB", {RenameItem(u"Spring", u"Summer")}), TR::Success);
    EXPECT_TRUE(machine.Has("EMB/Summer/Iris.ovm"));

    ASSERT_EQ(Run(TRANSFER_ERASE, u"\\\\EMB\\Summer", {NameItem(u"Iris.ovm"), NameItem(u"Tulip.ovm")}), TR::Success);
    EXPECT_FALSE(machine.Has("EMB/Summer/Iris.ovm"));
    EXPECT_FALSE(machine.Has("EMB/Summer/Tulip.ovm"));
}

TEST_F(TransferEngine, AnItemThatFailsAloneIsDroppedAndThePartialResultReported) {
    machine.Folders("EMB");
    // The numbers after dword: are decimal, so 0x8007 is written as 32768 + 7 = 32775. The second
    // argument of Settings gives a code to a single file name, while the first holds settings of
    // the machine as a whole.
    machine.Settings("", "\"Iris.ovm\"=dword:32775");  // 0x8007, not in the send abort set
    EXPECT_EQ(Run(TRANSFER_SEND, u"\\\\EMB", {SendItem(u"Rose.ovm", "a"), SendItem(u"Iris.ovm", "b"),
                                              SendItem(u"Lily.ovm", "c")}),
              TR::PartialSend);
    EXPECT_TRUE(machine.Has("EMB/Rose.ovm"));
    EXPECT_FALSE(machine.Has("EMB/Iris.ovm"));
    EXPECT_TRUE(machine.Has("EMB/Lily.ovm"));
    EXPECT_EQ(ItemNames(), (Names{u"Rose.ovm", u"Lily.ovm"}));
    EXPECT_EQ(worker.DroppedNames(), (Names{u"Iris.ovm"}));
    // The step number counts the items that stay, not the places in the original list. Iris.ovm is
    // dropped without a step, so Lily.ovm, third of the three, reports step 1.
    EXPECT_EQ(sink.news, (News{"start 3", "step 0", "step 1", "done 32785"}));
}

// Each operation's own partial result, from one item that fails alone.
TEST_F(TransferEngine, EachOperationHasItsPartialResult) {
    machine.Folders("EMB/Spring");
    machine.Put("EMB/Keep.ovm");
    struct Case {
        int operation;
        CCommunicationData failing;
        int partial;
    };
    // Each case fails for a reason of its own: the code set for Bad.ovm, a file that does not
    // exist, or a folder renamed to Keep.ovm, a name already taken by a file. As the failing item
    // is the run's only one, the array must be empty afterwards.
    const Case cases[] = {
        {TRANSFER_SEND, SendItem(u"Bad.ovm", "x"), TR::PartialSend},
        {TRANSFER_RECEIVE, NameItem(u"Missing.ovm"), TR::PartialReceive},
        {TRANSFER_ERASE, NameItem(u"Missing.ovm"), TR::PartialErase},
        {TRANSFER_RENAME_FILES, RenameItem(u"Missing.ovm", u"New.ovm"), TR::PartialRename},
        {TRANSFER_RENAME_FOLDERS, RenameItem(u"Spring", u"Keep.ovm"), TR::PartialRename},
    };
    machine.Settings("", "\"Bad.ovm\"=dword:32785");
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.operation, u"\\\\EMB", {c.failing}), c.partial) << c.operation;
        EXPECT_TRUE(worker.Items().empty()) << c.operation;
    }
}

// A result of the operation's abort set drops the item and every one after it.
TEST_F(TransferEngine, AbortSetsStopTheWholeRun) {
    machine.Folders("EMB");
    struct Case {
        int operation;
        int code;
        bool aborts;
    };
    // The same code can stop one operation and not another. MachineOpeningFile ends a send or an
    // erase but costs a receive just the one item, and TimeOut ends a receive but not an erase. A
    // change to one set must leave the others as they are.
    const Case cases[] = {
        {TRANSFER_SEND, TR::MachineFull, true},     {TRANSFER_SEND, TR::MachineLocked, true},
        {TRANSFER_SEND, TR::MachineOpeningFile, true}, {TRANSFER_SEND, TR::MachineBusy3, false},
        {TRANSFER_RECEIVE, TR::TimeOut, true},      {TRANSFER_RECEIVE, TR::MachineOpeningFile, false},
        {TRANSFER_ERASE, TR::MachineOpeningFile, true}, {TRANSFER_ERASE, TR::TimeOut, false},
        {TRANSFER_ERASE, TR::MachineNoUsbDrive, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAbortResult(c.operation, c.code), c.aborts) << c.operation << " " << c.code;
        // Both files are put back for each case because an erase takes them away. First.ovm gets
        // the code and Second.ovm none, so the second file shows whether the run went on.
        machine.Put("EMB/First.ovm");
        machine.Put("EMB/Second.ovm");
        machine.Settings("", "\"First.ovm\"=dword:" + std::to_string(c.code));
        auto item = [&](const char16_t* name) {
            return c.operation == TRANSFER_SEND ? SendItem(name, "x") : NameItem(name);
        };
        const int result = Run(c.operation, u"\\\\EMB", {item(u"First.ovm"), item(u"Second.ovm")});
        // An abort returns the machine's own code and drops both items. Otherwise the result is
        // the partial code of the operation and First.ovm alone is dropped, so the count is 2 or
        // 1.
        EXPECT_EQ(result, c.aborts ? c.code : PartialResultOf(c.operation)) << c.operation << " " << c.code;
        EXPECT_EQ(worker.DroppedNames().size(), c.aborts ? 2u : 1u) << c.operation << " " << c.code;
        // ClearItems empties the dropped names as well as the items, so the count of the next case
        // starts from nothing.
        worker.ClearItems();
    }
}

TEST_F(TransferEngine, AFullMachineRefusesTheFirstFileAndNothingMoreIsSent) {
    machine.Folders("EMB");
    machine.Settings("\"Full\"=dword:1");
    EXPECT_EQ(Run(TRANSFER_SEND, u"\\\\EMB", {SendItem(u"A.ovm", "a"), SendItem(u"B.ovm", "b")}), TR::MachineFull);
    EXPECT_EQ(worker.DroppedNames(), (Names{u"A.ovm", u"B.ovm"}));
    // The run is announced with its two items, but the first is refused, so no step comes between
    // "start 2" and the end. The final code is 0x8010, which is 32784 in decimal.
    EXPECT_EQ(sink.news, (News{"start 2", "done 32784"}));
}

TEST_F(TransferEngine, AMachineThatGoesAwayMidTransferAbortsTheRest) {
    machine.Folders("EMB");
    // The machine takes two files and is then gone. C.ovm meets the lost connection, and because
    // Reconnect belongs to the abort set of a send, D.ovm is dropped with it.
    machine.Settings("\"DisconnectAfter\"=dword:2");
    EXPECT_EQ(Run(TRANSFER_SEND, u"\\\\EMB",
                  {SendItem(u"A.ovm", "a"), SendItem(u"B.ovm", "b"), SendItem(u"C.ovm", "c"), SendItem(u"D.ovm", "d")}),
              TR::Reconnect);
    EXPECT_EQ(ItemNames(), (Names{u"A.ovm", u"B.ovm"}));
    EXPECT_EQ(worker.DroppedNames(), (Names{u"C.ovm", u"D.ovm"}));
    EXPECT_NE(MachineComm().GetMachineType(machine.Device(), nullptr), 0);
}

TEST_F(TransferEngine, UnsafeNamesNeverReachTheMachine) {
    machine.Folders("EMB/Spring");
    machine.Put("EMB/Keep.ovm");
    // Seen from EMB\Spring, the first name means EMB itself. The second goes down into a, up to
    // Spring, up to EMB and ends at EMB\Keep.ovm. Each is dropped as an item that fails alone,
    // hence the partial result and not an abort.
    EXPECT_EQ(Run(TRANSFER_ERASE, u"\\\\EMB\\Spring", {NameItem(u".."), NameItem(u"a\\..\\..\\Keep.ovm")}),
              TR::PartialErase);
    EXPECT_TRUE(machine.Has("EMB/Keep.ovm"));
    EXPECT_EQ(Run(TRANSFER_RENAME_FILES, u"\\\\EMB", {RenameItem(u"Keep.ovm", u"")}), TR::PartialRename);
    EXPECT_TRUE(machine.Has("EMB/Keep.ovm"));
}

TEST_F(TransferEngine, NoOperationReachesOutsideTheMachineThroughALink) {
    // Two trees of the same shape are built, one in the machine's storage and one outside it. One
    // piece of the inner path is then replaced by a link to its twin outside. An operation that
    // follows the link would change the outer tree or bring its content back, and those two
    // effects are what the test looks for. The code the operation returns is not compared.
    const fs::path outside = machine.Temp() / "outside";
    struct Operation {
        const char* what;
        bool onFolder;  // the path ends in the folder Deep, else in the file x.ovm
        std::function<int()> run;
    };
    const Operation operations[] = {
        {"list", true, [&] { return Run(TRANSFER_LIST_FOLDER, u"\\\\EMB\\Spring\\Deep"); }},
        {"read", false, [&] { return Run(TRANSFER_RECEIVE, u"\\\\EMB\\Spring", {NameItem(u"x.ovm")}); }},
        {"write", false, [&] { return Run(TRANSFER_SEND, u"\\\\EMB\\Spring", {SendItem(u"x.ovm", "NEW")}); }},
        {"erase", false, [&] { return Run(TRANSFER_ERASE, u"\\\\EMB\\Spring", {NameItem(u"x.ovm")}); }},
        {"rename file", false,
         [&] { return Run(TRANSFER_RENAME_FILES, u"\\\\EMB\\Spring", {RenameItem(u"x.ovm", u"z.ovm")}); }},
        {"rename folder", true,
         [&] { return Run(TRANSFER_RENAME_FOLDERS, u"\\\\EMB\\Spring", {RenameItem(u"Deep", u"Other")}); }},
        {"new folder", true,
         [&] { return MachineComm().CreateFolder(machine.Device(), 1, u"\\\\EMB\\Spring\\Deep", u"New"); }},
        {"delete folder", true, [&] { return Run(TRANSFER_DELETE_TREE, u"\\\\EMB\\Spring\\Deep"); }},
    };
    for (const char* where : {"start", "middle", "end"}) {
        for (const Operation& op : operations) {
            const std::string what = std::string(op.what) + ", a link at the " + where;
            // Both trees are rebuilt for each operation, since the previous one may have renamed
            // or deleted parts. EMB may be a link left by the round before; remove_all removes
            // such a link itself and does not go through it.
            fs::remove_all(machine.Storage() / "EMB");
            fs::remove_all(outside);
            for (const fs::path& root : {machine.Storage(), outside}) {
                const std::string text = root == outside ? "OUTSIDE" : "INSIDE";
                fs::create_directories(root / "EMB" / "Spring" / "Deep");
                std::ofstream(root / "EMB" / "Spring" / "x.ovm") << text;
                std::ofstream(root / "EMB" / "Spring" / "Deep" / "y.ovm") << text;
            }
            // This file exists in the outer tree alone. A listing carries names and not file
            // contents, so the word OUTSIDE could not give it away, but this name can.
            std::ofstream(outside / "EMB" / "Spring" / "Deep" / "secret.ovm") << "OUTSIDE";
            const fs::path end = op.onFolder ? fs::path("EMB/Spring/Deep") : fs::path("EMB/Spring/x.ovm");
            // For the erase of x.ovm the link is EMB at the start, EMB/Spring in the middle and
            // EMB/Spring/x.ovm at the end. For an operation on a folder the end is EMB/Spring/Deep
            // instead.
            const fs::path link = std::string(where) == "start"    ? fs::path("EMB")
                                  : std::string(where) == "middle" ? fs::path("EMB/Spring")
                                                                   : end;
            // The real entry has to go first, because create_symlink fails on a path that already
            // exists.
            fs::remove_all(machine.Storage() / link);
            fs::create_symlink(outside / link, machine.Storage() / link);
            const auto before = TreeOf(outside);
            // The new-folder case calls the library directly and not through the worker. Without
            // this the items of an earlier operation would be examined as if they were its own.
            worker.ClearItems();
            op.run();
            EXPECT_EQ(TreeOf(outside), before) << what;
            for (const auto& item : worker.Items()) {
                EXPECT_EQ(std::string(item.bytes.begin(), item.bytes.end()).find("OUTSIDE"), std::string::npos)
                    << what;
                for (const auto& entry : ParseMachineListBuffer(item.bytes, platform::CodePage::Cp1252)) {
                    EXPECT_NE(entry.name, u"secret.ovm") << what;
                }
            }
        }
    }
}

TEST_F(TransferEngine, HostResultsForNoItemsAnUnknownOperationAndAMissingLibrary) {
    // With no items the run ends before it is announced: the sink gets the end notice with code 11
    // and no start.
    EXPECT_EQ(Run(TRANSFER_SEND, u"\\\\EMB"), TR::NothingToTransfer);
    EXPECT_EQ(sink.news, (News{"done 11"}));
    EXPECT_EQ(Run(6, u"\\\\EMB", {NameItem(u"A.ovm")}), TR::UnknownOperation);

    // This binding has had no library loaded into it. The item is there so that the run cannot end
    // as one with nothing to transfer, which would hide the answer under test.
    CMachineComm unbound;
    CCommunicationThread lonely(&unbound);
    lonely.Setup(nullptr, 1, u"\\\\EMB", TRANSFER_SEND);
    lonely.Items().push_back(SendItem(u"A.ovm", "a"));
    EXPECT_EQ(lonely.RunNow(), TR::LibraryMissing);
}

TEST_F(TransferEngine, DeletingAFolderTreeCountsItsEntriesAndStepsThroughThem) {
    machine.Put("EMB/Two/a.ovm");
    machine.Put("EMB/Two/b.ovm");
    EXPECT_EQ(Run(TRANSFER_DELETE_TREE, u"\\\\EMB\\Two"), TR::Success);
    // The folder counts as an entry too: two files and Two itself make a total of 3 and steps 0 to
    // 2.
    EXPECT_EQ(sink.news, (News{"start 3", "step 0", "step 1", "step 2", "done 0"}));
    EXPECT_FALSE(machine.Has("EMB/Two"));

    sink.news.clear();
    machine.Put("EMB/Outer/Inner/a.ovm");
    machine.Put("EMB/Outer/Inner/b.ovm");
    EXPECT_EQ(Run(TRANSFER_DELETE_TREE, u"\\\\EMB\\Outer"), TR::Success);
    // With a sub-folder the announced total is 5, while a.ovm, b.ovm, Inner and Outer give four
    // steps, 0 to 3. A listener must not wait for the last step to reach the total.
    EXPECT_EQ(sink.news, (News{"start 5", "step 0", "step 1", "step 2", "step 3", "done 0"}));
    EXPECT_FALSE(machine.Has("EMB/Outer"));
    EXPECT_TRUE(machine.Has("EMB"));
}

TEST_F(TransferEngine, AFolderDeleteStopsOnAnAbortErrorInASubfolder) {
    machine.Put("EMB/Outer/Inner/a.ovm");
    machine.Put("EMB/Outer/z.ovm");
    machine.Settings("", "\"a.ovm\"=dword:32774");  // 0x8006: locked
    // The sub-folder is worked through before the files of its parent, so the abort inside Inner
    // comes while z.ovm is still there. The result is the machine's code itself, not the partial
    // one.
    EXPECT_EQ(Run(TRANSFER_DELETE_TREE, u"\\\\EMB\\Outer"), TR::MachineLocked);
    EXPECT_TRUE(machine.Has("EMB/Outer/z.ovm"));  // nothing after the abort
}

TEST_F(TransferEngine, AFolderDeleteKeepsFoldersWhoseFilesStayAndReportsIt) {
    machine.Put("EMB/Outer/Inner/a.ovm");
    machine.Put("EMB/Outer/z.ovm");
    // The code 0x8013 costs the delete this one file. Inner and Outer are then not empty and
    // remain, but z.ovm beside them is still deleted.
    machine.Settings("", "\"a.ovm\"=dword:32787");  // 0x8013: not in the abort set
    EXPECT_EQ(Run(TRANSFER_DELETE_TREE, u"\\\\EMB\\Outer"), TR::PartialErase);
    EXPECT_TRUE(machine.Has("EMB/Outer/Inner/a.ovm"));
    EXPECT_FALSE(machine.Has("EMB/Outer/z.ovm"));
}

namespace {

// The library entry is a plain function pointer, which can carry no state of its own, so the
// record has to be a global. A test that reads it must clear it first.
std::vector<std::u16string> g_deletedFolders;

// Notes the folder and passes the call on through the shared binding, so the worker still gets the
// machine's real answer.
int RecordedDeleteFolder(CorvlinkDevice device, std::uint16_t location, const char16_t* folder) {
    g_deletedFolders.emplace_back(folder);
    return MachineComm().DeleteFolder(device, location, folder);
}

} // namespace

// A sub-folder that stays does not stop its parent: the parent's own files go, and the parent
// itself is asked of the machine, whose answer is the result.
TEST_F(TransferEngine, ASubFolderThatStaysLeavesTheParentToTheMachinesAnswer) {
    machine.Put("EMB/Outer/Inner/a.ovm");
    machine.Put("EMB/Outer/z.ovm");
    machine.Settings("", "\"a.ovm\"=dword:32787");  // 0x8013: not in the abort set
    // A second binding takes the replaced entry, so the shared one that other tests use is left
    // alone. The entry is replaced after Load, once the library's own functions are in place.
    CMachineComm recording;
    ASSERT_TRUE(recording.Load(CSendoraApp::Get().ModuleFolder() / platform::DynamicLibrary::FileName("Corvlink")));
    recording.DeleteFolder = &RecordedDeleteFolder;
    g_deletedFolders.clear();
    CCommunicationThread recorded(&recording);
    recorded.Setup(machine.Device(), 1, u"\\\\EMB\\Outer", TRANSFER_DELETE_TREE);
    recorded.SetItemPause(0ms);
    recorded.SetSink(&sink);
    EXPECT_EQ(recorded.RunNow(), TR::PartialErase);  // the machine's answer for a folder not empty
    EXPECT_EQ(g_deletedFolders, Names{u"\\\\EMB\\Outer"}) << "the folder whose file stayed is not asked";
    EXPECT_FALSE(machine.Has("EMB/Outer/z.ovm"));
    EXPECT_TRUE(machine.Has("EMB/Outer/Inner/a.ovm"));
}

TEST_F(TransferEngine, AnEntryWhoseNameDoesNotConvertNeverTurnsIntoItsParentFolder) {
    // The machine lists in CP932 and the PC reads CP1252: the lead byte 0x81 of the folder
    // name "、" has no character there, so the name does not convert.
    machine.Settings("\"CodePage\"=dword:932");
    machine.Put("EMB/Outer/Keep.ovm");
    machine.Folders("EMB/Outer/\u3001");
    // If a name that fails to convert were used as empty, the path joined from Outer and that name
    // would be Outer again, and the delete would turn on the folder it is working in. The entry
    // has to count as one that stays, which makes the result partial.
    EXPECT_EQ(Run(TRANSFER_DELETE_TREE, u"\\\\EMB\\Outer"), TR::PartialErase);
    EXPECT_TRUE(machine.Has("EMB/Outer"));
    EXPECT_TRUE(machine.Has("EMB"));
}

TEST_F(TransferEngine, CancellingBetweenItemsDropsTheRestAndReportsCancelled) {
    machine.Folders("EMB");
    // Cancels from inside the notice of step 1, so the request arrives at a known point between
    // two items and does not depend on timing. The base class records the notice first.
    struct CancelAtStep : RecordingSink {
        CCommunicationThread* worker = nullptr;
        void TransferStepDone(int index) override {
            RecordingSink::TransferStepDone(index);
            if (index == 1) {
                worker->Cancel();
            }
        }
    } cancelling;
    cancelling.worker = &worker;
    std::vector<CCommunicationData> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(SendItem(u"F" + std::u16string(1, char16_t(u'0' + i)) + u".ovm", "x"));
    }
    worker.Setup(machine.Device(), 1, u"\\\\EMB", TRANSFER_SEND);
    worker.Items() = std::move(items);
    worker.SetItemPause(0ms);
    worker.SetSink(&cancelling);
    // Unlike RunNow, this uses the worker's own thread: Start brings it up and BeginRun hands it
    // the work. The loop below gives up after ten seconds, so a worker that hangs fails the test
    // and does not block it.
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.BeginRun());
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (worker.IsBusy() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    // Stop comes before the results are read, so the thread no longer changes them. It is also
    // needed because the sink is a local object that ends with this test.
    worker.Stop();
    EXPECT_EQ(worker.LastResult(), TR::Cancelled);
    EXPECT_EQ(ItemNames(), (Names{u"F0.ovm", u"F1.ovm"}));
    EXPECT_EQ(worker.DroppedNames(), (Names{u"F2.ovm", u"F3.ovm", u"F4.ovm"}));
    EXPECT_EQ(cancelling.news.back(), "done 4");
    EXPECT_FALSE(machine.Has("EMB/F2.ovm"));
}

TEST_F(TransferEngine, RemovingItemsOnlyTakesRangesInsideTheArray) {
    worker.Items() = {NameItem(u"a"), NameItem(u""), NameItem(u"c")};
    // The arguments are a first index and a count. Index 3 lies past the three items, 1 + 3
    // reaches past the end, and a count of 0 takes nothing. A range that does not fit is refused
    // whole and not cut to size, so all three items remain.
    worker.RemoveItems(3, 1);
    worker.RemoveItems(1, 3);
    worker.RemoveItems(0, 0);
    EXPECT_EQ(worker.Items().size(), 3u);
    worker.RemoveItems(0, 2);
    EXPECT_EQ(ItemNames(), (Names{u"c"}));
    EXPECT_EQ(worker.DroppedNames(), (Names{u"a"}));  // the empty name is not kept
    worker.ClearItems();
    EXPECT_TRUE(worker.Items().empty());
    EXPECT_TRUE(worker.DroppedNames().empty());
}
