#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A worker thread that waits for one of two signals, stop or work, and runs one work step
// (DoWork, on the worker thread) per work signal. The owner starts it, hands over an item by
// filling the derived worker's fields and calling SignalWork, and stops it before it goes
// away. Both background workers (the design browser's thumbnails and the transfer library's
// machine operations) derive from it.
//
// The work signal is cleared before DoWork runs, so signals that arrive while DoWork runs
// cause exactly one more call; the stop signal wins over pending work at the next wait.
//
// A derived worker must call Stop() in its own destructor: by the time this base destructor
// runs, the derived DoWork no longer exists.
class CThreadCtrl {
public:
    CThreadCtrl() = default;
    virtual ~CThreadCtrl();
    CThreadCtrl(const CThreadCtrl&) = delete;
    CThreadCtrl& operator=(const CThreadCtrl&) = delete;

    // Starts the thread and returns once it waits for its first signal; false when a thread
    // runs already or none could be started.
    bool Start();
    // Asks the thread to end, also while DoWork runs, and waits until it has ended. The
    // pending work signal is dropped. Does nothing when no thread runs.
    void Stop();
    // Hands over one work item (the derived worker's fields must be filled first).
    void SignalWork();

    bool IsRunning() const { return m_thread.joinable(); }
    // True exactly while the thread is blocked waiting for a signal.
    bool IsWaiting() const { return m_bWaiting.load(); }

protected:
    // One work step on the worker thread.
    virtual void DoWork() = 0;
    // True once Stop has been asked for; a long DoWork may poll it and return early.
    bool StopRequested() const;

private:
    void ThreadProc();

    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_signal;   // stop or work set
    std::condition_variable m_waiting;  // the thread reached a wait
    bool m_eventStop = false;
    bool m_eventWork = false;
    std::atomic<bool> m_bWaiting{false};
};
