/*
 * Run publishes a round of tasks under the mutex, wakes the helpers and then takes tasks itself.
 * Caller and helpers draw indices through TakeTask, which drops the lock while a task runs. The
 * round ends when the unfinished count reaches zero, not when the last index is handed out.
 */
#include "Brodaline/views/PaintWorkers.h"

#include <algorithm>

CPaintWorkers::CPaintWorkers(int threads) : m_threads(std::max(threads, 1)) {}

CPaintWorkers::~CPaintWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // The helpers use the mutex and conditions of this object, so they must have ended before the
    // members are destroyed.
    for (std::thread& helper : m_helpers) {
        helper.join();
    }
}

void CPaintWorkers::Run(int count, const std::function<void(int)>& task) {
    if (count <= 0) {
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (count > 1 && m_helpers.empty() && m_threads > 1) {
        for (int i = 1; i < m_threads; ++i) {
            m_helpers.emplace_back([this] { Help(); });
        }
    }
    m_task = &task;
    m_count = count;
    m_next = 0;
    m_unfinished = count;
    ++m_round;
    if (count > 1) {
        m_wake.notify_all();
    }
    while (TakeTask(lock)) {
    }
    // Helpers may still be inside their last tasks, and they call through m_task, which points to
    // the caller's function.
    m_done.wait(lock, [this] { return m_unfinished == 0; });
    m_task = nullptr;
}

bool CPaintWorkers::TakeTask(std::unique_lock<std::mutex>& lock) {
    if (!m_task || m_next >= m_count) {
        return false;
    }
    const int index = m_next++;
    const std::function<void(int)>& task = *m_task;
    lock.unlock();
    task(index);
    lock.lock();
    if (--m_unfinished == 0) {
        m_done.notify_all();
    }
    return true;
}

void CPaintWorkers::Help() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Rounds count from 1, so a helper started during a Run joins that round at once. One that
    // wakes after its end finds no task and waits again.
    std::uint64_t seen = 0;
    while (true) {
        m_wake.wait(lock, [&] { return m_stop || m_round != seen; });
        if (m_stop) {
            return;
        }
        seen = m_round;
        while (TakeTask(lock)) {
        }
    }
}
