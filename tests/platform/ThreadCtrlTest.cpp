#include "platform/ThreadCtrl.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A worker whose DoWork blocks until the test releases it, so a test can signal while a
// work step is known to be running.
class GatedWorker : public CThreadCtrl {
public:
    ~GatedWorker() override { Stop(); }

    void Release() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    // Waits until the n-th work step has begun.
    void WaitUntilInside(int n) {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [&] { return m_entered >= n; });
    }
    void WaitForCalls(int n) {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [&] { return m_calls >= n && !m_inside; });
    }
    int Calls() {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    bool holdEveryCall = true;

protected:
    void DoWork() override {
        std::unique_lock lock(m_mutex);
        m_inside = true;
        ++m_entered;
        m_cv.notify_all();
        // A stop does not notify this condition: poll for it.
        while (!m_cv.wait_for(lock, std::chrono::milliseconds(1),
                              [this] { return m_open || !holdEveryCall || StopRequested(); })) {
        }
        m_open = false;
        m_inside = false;
        ++m_calls;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
    bool m_inside = false;
    int m_calls = 0;
    int m_entered = 0;
};

void WaitUntilWaiting(const CThreadCtrl& w) {
    while (!w.IsWaiting()) {
        std::this_thread::yield();
    }
}

} // namespace

TEST(ThreadCtrl, StartReturnsOnceTheThreadWaitsAndASecondStartIsRefused) {
    GatedWorker w;
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(w.IsRunning());
    EXPECT_TRUE(w.IsWaiting());
    EXPECT_FALSE(w.Start());
    w.Stop();
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(w.Calls(), 0);
}

TEST(ThreadCtrl, TwoSignalsDuringAWorkStepGiveExactlyOneMoreCall) {
    GatedWorker w;
    ASSERT_TRUE(w.Start());
    w.SignalWork();
    w.WaitUntilInside(1);
    w.SignalWork();
    w.SignalWork();
    w.Release();
    w.WaitUntilInside(2);  // the one extra call
    w.Release();
    w.WaitForCalls(2);
    WaitUntilWaiting(w);
    EXPECT_EQ(w.Calls(), 2);
}

TEST(ThreadCtrl, StopWhileAWorkStepRunsEndsTheThread) {
    GatedWorker w;
    ASSERT_TRUE(w.Start());
    w.SignalWork();
    w.WaitUntilInside(1);
    w.Stop();  // the step polls StopRequested and returns
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(w.Calls(), 1);
}

// A worker whose step runs until it is asked to stop; the counts outlive the worker.
class StopOnlyWorker : public CThreadCtrl {
public:
    explicit StopOnlyWorker(std::atomic<int>& entered, std::atomic<int>& sawStop)
        : m_entered(entered), m_sawStop(sawStop) {}
    ~StopOnlyWorker() override { Stop(); }

protected:
    void DoWork() override {
        ++m_entered;
        while (!StopRequested()) {
            std::this_thread::yield();
        }
        ++m_sawStop;
    }

private:
    std::atomic<int>& m_entered;
    std::atomic<int>& m_sawStop;
};

TEST(ThreadCtrl, DestroyingABusyWorkerStopsItsWorkStepAndDropsPendingWork) {
    std::atomic<int> entered{0}, sawStop{0};
    {
        StopOnlyWorker w(entered, sawStop);
        ASSERT_TRUE(w.Start());
        w.SignalWork();
        while (entered.load() == 0) {
            std::this_thread::yield();
        }
        w.SignalWork();  // pending while the step runs: the stop wins over it
    }  // must not hang: the stop is signalled although the thread is not waiting
    EXPECT_EQ(entered.load(), 1);
    EXPECT_EQ(sawStop.load(), 1);
}

TEST(ThreadCtrl, AWorkerCanBeStartedAgainAfterStopAndAnUnstartedOneIsDestroyedAtOnce) {
    {
        GatedWorker never;
        EXPECT_FALSE(never.IsRunning());
    }
    GatedWorker w;
    w.holdEveryCall = false;
    ASSERT_TRUE(w.Start());
    w.Stop();
    ASSERT_TRUE(w.Start());
    w.SignalWork();
    w.WaitForCalls(1);
    EXPECT_EQ(w.Calls(), 1);
}
