// The helpers of a large repaint: every task runs once per round, on several threads, round
// after round, and the object ends its helpers.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Brodaline/views/PaintWorkers.h"

TEST(PaintWorkers, EveryTaskRunsOnceARoundOnSeveralThreads) {
    for (int threads : {1, 2, 4}) {
        CPaintWorkers workers(threads);
        EXPECT_EQ(workers.Threads(), threads);
        std::set<std::thread::id> seen;
        for (int round = 0; round < 50; ++round) {
            const int count = 1 + round % 9;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::mutex mutex;
            workers.Run(count, [&](int task) {
                runs[static_cast<std::size_t>(task)].fetch_add(1);
                // Long enough for the helpers to take their share.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                std::lock_guard<std::mutex> lock(mutex);
                seen.insert(std::this_thread::get_id());
            });
            for (int task = 0; task < count; ++task) {
                ASSERT_EQ(runs[static_cast<std::size_t>(task)].load(), 1) << round << ", task " << task;
            }
        }
        EXPECT_LE(static_cast<int>(seen.size()), threads);
        if (threads > 1) {
            EXPECT_GT(seen.size(), 1u) << threads;
        }
    }
}

TEST(PaintWorkers, NothingToDoAndOneThreadRunOnTheCaller) {
    CPaintWorkers workers(0);  // at least the caller
    EXPECT_EQ(workers.Threads(), 1);
    int runs = 0;
    workers.Run(0, [&](int) { ++runs; });
    EXPECT_EQ(runs, 0);
    const std::thread::id caller = std::this_thread::get_id();
    workers.Run(3, [&](int) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ++runs;
    });
    EXPECT_EQ(runs, 3);
}
