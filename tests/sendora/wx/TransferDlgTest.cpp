// The transfer progress dialog runs real transfers against the machine stand-in: a complete
// send, a partial one, a cancel in the middle of twenty files, and a dialog never run.
#include <chrono>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/TransferTypes.h"
#include "DLL/Sendora/wx/TransferDlg.h"
#include "tests/sendora/StandInMachine.h"
#include "tests/sendora/wx/ModalScript.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/wx/GuiTest.h"

using namespace std::chrono_literals;
namespace TR = TransferResult;

namespace {

std::u16string FileName(int i) {
    std::u16string name = u"Design";
    for (char c : std::to_string(i)) {
        name.push_back(static_cast<char16_t>(c));
    }
    return name + u".ovm";
}

// Counts regular files directly in the folder and does not look into subfolders. The folder must
// exist, or the iterator throws.
int FilesIn(const std::filesystem::path& folder) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        n += e.is_regular_file();
    }
    return n;
}

// A failed ASSERT leaves only this helper, and the test itself goes on. The bytes are gone once it
// returns, yet "ovm" is expected on the machine later, so the dialog must hold its own copy.
void AddFiles(CTransferDlg& dialog, int count) {
    const std::uint8_t bytes[] = {'o', 'v', 'm'};
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(dialog.AddDataItem(FileName(i), bytes, sizeof bytes));
    }
}

} // namespace

TEST(TransferDialog, TwentyFilesCancelledMidwayEndAsCancelled) {
    StandInMachine machine;
    machine.Folders("EMB/Spring");
    machine.Settings("\"HoldAfter\"=dword:10");  // the eleventh file waits for "release"
    CTransferDlg dialog(machine.Device(), 1, u"\\\\EMB\\Spring", TRANSFER_SEND, nullptr);
    dialog.SetItemPause(0ms);
    AddFiles(dialog, 20);
    const int result = RunModalWith<CTransferDlg>(dialog, [&](CTransferDlg& d) {
        // Ten stored files mean that the next one is the held one, so the cancel falls at a known
        // point and not wherever the worker happens to be.
        ASSERT_TRUE(guitest::WaitFor([&] { return FilesIn(machine.Storage() / "EMB" / "Spring") == 10; }));
        Snap(&d, "sendora_transfer_progress");
        guitest::Key(WXK_ESCAPE);
        // The request must be in before the file is released; otherwise the worker could go on to
        // the twelfth file.
        ASSERT_TRUE(guitest::WaitFor([&] { return d.CancelRequested(); }));
        EXPECT_TRUE(d.IsModal());  // it waits for the worker to stop
        std::ofstream(machine.Folder() / "release") << "go";
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    EXPECT_EQ(dialog.Result(), TR::Cancelled);  // never reported as a success
    // A file already under way is finished and not broken off, so 10 stored files and the held one
    // make 11.
    EXPECT_EQ(dialog.Items().size(), 11u);      // the held file went through, then the cancel
    EXPECT_EQ(dialog.DroppedNames().size(), 9u);
    // Index 11 is the twelfth file, the first that was not begun; with the eight after it that
    // makes 9 dropped.
    EXPECT_EQ(dialog.DroppedNames().front(), FileName(11));
    EXPECT_EQ(FilesIn(machine.Storage() / "EMB" / "Spring"), 11);
}

TEST(TransferDialog, ACompleteSendRunsTheBarToItsEndAndEndsWithOk) {
    StandInMachine machine;
    machine.Folders("EMB");
    CTransferDlg dialog(machine.Device(), 1, u"\\\\EMB", TRANSFER_SEND, nullptr);
    dialog.SetItemPause(0ms);
    AddFiles(dialog, 3);
    EXPECT_EQ(dialog.GetTitle(), "Send Designs");
    const int result = RunModalWith<CTransferDlg>(dialog, [](CTransferDlg& d) {
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDOK);
    EXPECT_EQ(dialog.Result(), TR::Success);
    // The bar ends at 60 for three files, which comes to 20 for each.
    EXPECT_EQ(dialog.Progress().Position(), 60);
    EXPECT_EQ(dialog.Items().size(), 3u);
    EXPECT_EQ(machine.Read("EMB/Design2.ovm"), "ovm");
}

TEST(TransferDialog, APartialSendFinishesTheBarAndReportsTheMachinesText) {
    StandInMachine machine;
    machine.Folders("EMB");
    // The value is written in decimal, and 32775 is 0x8007. It is tied to one file name, so the
    // files before and after it are accepted.
    machine.Settings("", "\"Design1.ovm\"=dword:32775");  // 0x8007 for the second file only
    RecordingMessages messages;
    CTransferDlg dialog(machine.Device(), 1, u"\\\\EMB", TRANSFER_SEND, nullptr);
    dialog.SetItemPause(0ms);
    AddFiles(dialog, 3);
    const int result = RunModalWith<CTransferDlg>(dialog, [](CTransferDlg& d) {
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    // A partial send returns the same code as a cancel, so a caller has to look at Result() to
    // tell them apart.
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    EXPECT_EQ(dialog.Result(), TR::PartialSend);
    // The bar still runs to its end, because each file was tried, even though one was refused.
    EXPECT_EQ(dialog.Progress().Position(), dialog.Progress().High());
    EXPECT_EQ(dialog.DroppedNames(), std::vector<std::u16string>{FileName(1)});
    // The file after the refused one arrived, so a single refusal does not stop the transfer.
    EXPECT_TRUE(machine.Has("EMB/Design2.ovm"));

    ShowCommunicationError(&dialog, dialog.Result());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"The machine failed to save the file.");
    EXPECT_EQ(messages.shown[0].caption, u"Communication Error");
}

TEST(TransferDialog, AnAbortingResultClosesAtOnce) {
    StandInMachine machine;
    machine.Folders("EMB");
    machine.Settings("\"Full\"=dword:1");
    CTransferDlg dialog(machine.Device(), 1, u"\\\\EMB", TRANSFER_SEND, nullptr);
    dialog.SetItemPause(0ms);
    AddFiles(dialog, 2);
    const int result = RunModalWith<CTransferDlg>(dialog, [](CTransferDlg& d) {
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsModal(); }));
    });
    EXPECT_EQ(result, SENDORA_IDCANCEL);
    EXPECT_EQ(dialog.Result(), TR::MachineFull);
    // Unlike a partial send, a full machine ends the work early, and the bar stops short of its
    // end.
    EXPECT_LT(dialog.Progress().Position(), dialog.Progress().High());
    // Both names are dropped, so nothing counts as sent once the machine reports that it is full.
    EXPECT_EQ(dialog.DroppedNames().size(), 2u);
}

TEST(TransferDialog, ItemsBelongToTheirOperationsAndAreDroppedWhenNeverRun) {
    StandInMachine machine;
    const std::uint8_t bytes[] = {1};
    {
        // This dialog is destroyed with two names queued and no run, which must work without a
        // transfer being started.
        CTransferDlg erase(machine.Device(), 1, u"\\\\EMB", TRANSFER_ERASE, nullptr);
        // An erase takes names alone, and both data and renames are refused.
        EXPECT_FALSE(erase.AddDataItem(u"a.ovm", bytes, 1));
        EXPECT_FALSE(erase.AddRenameItem(u"a.ovm", u"b.ovm"));
        EXPECT_TRUE(erase.AddNameItem(u"a.ovm"));
        EXPECT_TRUE(erase.AddNameItem(u"b.ovm"));
        EXPECT_EQ(erase.GetTitle(), "Delete Designs");
    }
    CTransferDlg send(machine.Device(), 1, u"\\\\EMB", TRANSFER_SEND, nullptr);
    // A send is the other way round: it needs content, so a bare name, data of length 0 and a file
    // that does not exist are all refused when they are added.
    EXPECT_FALSE(send.AddNameItem(u"a.ovm"));
    EXPECT_FALSE(send.AddDataItem(u"a.ovm", bytes, 0));
    EXPECT_FALSE(send.AddFileItem(u"/nonexistent/a.ovm"));
    EXPECT_TRUE(send.AddDataItem(u"a.ovm", bytes, 1));
    // Closed before its work began: the items are dropped as cancelled.
    send.CallAfter([&] { send.Close(); });
    // The close was queued before the run, so it is handled inside the modal loop, and Run must
    // still return.
    EXPECT_EQ(send.Run(), SENDORA_IDCANCEL);
    EXPECT_EQ(send.Result(), TR::Cancelled);
    // An item that was never begun is not listed as done, only as dropped.
    EXPECT_TRUE(send.Items().empty());
    EXPECT_EQ(send.DroppedNames(), std::vector<std::u16string>{u"a.ovm"});
    EXPECT_FALSE(machine.Has("EMB/a.ovm"));
}
