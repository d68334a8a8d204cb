#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that help one caller through a set of tasks: Run hands out task indices to the
// caller's own thread and the helpers until every task is done, then returns. The helpers are
// started with the first Run that needs them and wait for the next Run between them; they end
// with the object.
class CPaintWorkers {
public:
    // threads: how many threads run the tasks, the caller's included (at least 1).
    explicit CPaintWorkers(int threads);
    ~CPaintWorkers();
    CPaintWorkers(const CPaintWorkers&) = delete;
    CPaintWorkers& operator=(const CPaintWorkers&) = delete;

    int Threads() const { return m_threads; }
    // Runs task(0) .. task(count - 1), each once, on this thread and the helpers; returns when
    // all have returned. A task must not throw.
    void Run(int count, const std::function<void(int)>& task);

private:
    void Help();
    // Takes the next task of the current round under the lock; false when none is left.
    bool TakeTask(std::unique_lock<std::mutex>& lock);

    int m_threads;
    std::vector<std::thread> m_helpers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_task = nullptr;
    int m_count = 0;
    int m_next = 0;
    int m_unfinished = 0;
    std::uint64_t m_round = 0;
    bool m_stop = false;
};
