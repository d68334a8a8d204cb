// The progress bar of the transfer dialog and when the dialog ends.
#include <gtest/gtest.h>

#include "DLL/Sendora/TransferProgress.h"
#include "DLL/Sendora/TransferTypes.h"

namespace {

using End = CTransferProgress::End;

// Ticks until the progress asks to end (at most `limit` ticks).
End TickToEnd(CTransferProgress& p, int limit = 10000) {
    for (int i = 0; i < limit; ++i) {
        if (const End e = p.Tick(); e != End::None) {
            return e;
        }
    }
    return End::None;
}

} // namespace

TEST(TransferProgress, TheBarCreepsAtMostOneStepAheadOfTheWork) {
    CTransferProgress p;
    p.Start(3);
    EXPECT_EQ(p.High(), 60);
    EXPECT_TRUE(p.TimerRunning());
    for (int i = 0; i < 100; ++i) {
        p.Tick();
    }
    EXPECT_EQ(p.Position(), 20);  // waits at the end of the step that runs
    p.Step(0);
    EXPECT_EQ(p.Target(), 40);
    p.Step(2);  // the last step: the target stays until the result comes
    EXPECT_EQ(p.Target(), 40);
    EXPECT_EQ(p.Finish(0), End::None);
    EXPECT_EQ(TickToEnd(p), End::Ok);
    EXPECT_EQ(p.Position(), 60);
}

TEST(TransferProgress, EachResultEndsTheDialogItsWay) {
    const struct {
        int result;
        bool started;
        End atFinish;
        End atBarEnd;
    } cases[] = {
        {TransferResult::Success, true, End::None, End::Ok},
        {TransferResult::Success, false, End::OkAfterPause, End::None},
        {TransferResult::PartialSend, true, End::None, End::Cancel},
        {TransferResult::PartialRename, true, End::None, End::Cancel},
        {TransferResult::CreateFolderFailed, true, End::None, End::Cancel},
        {TransferResult::PartialSend, false, End::Cancel, End::None},
        {TransferResult::MachineFull, true, End::Cancel, End::None},
        {TransferResult::Cancelled, true, End::Cancel, End::None},
        {TransferResult::LibraryMissing, false, End::Cancel, End::None},
    };
    for (const auto& c : cases) {
        CTransferProgress p;
        if (c.started) {
            p.Start(2);
        }
        EXPECT_EQ(p.Finish(c.result), c.atFinish) << c.result;
        if (c.atFinish == End::None) {
            EXPECT_EQ(TickToEnd(p), c.atBarEnd) << c.result;
            EXPECT_EQ(p.Position(), p.High()) << c.result;
        }
        EXPECT_EQ(p.Result(), c.result);
    }
    CTransferProgress jump;
    EXPECT_EQ(jump.Finish(0), End::OkAfterPause);
    EXPECT_EQ(jump.Position(), 100);
}
