/*
 * Runs the worker's loop and its handshake with the owner. The stop and work flags change under
 * one mutex before the condition variable is notified, so a signal cannot slip in between the
 * worker's test and its wait.
 */
#include "platform/ThreadCtrl.h"

#include <system_error>

CThreadCtrl::~CThreadCtrl() {
    Stop();
}

bool CThreadCtrl::Start() {
    if (m_thread.joinable()) {
        return false;
    }
    {
        // Clears what an earlier run or a SignalWork before the start left behind.
        std::lock_guard lock(m_mutex);
        m_bWaiting = false;
        m_eventStop = false;
        m_eventWork = false;
    }
    try {
        m_thread = std::thread(&CThreadCtrl::ThreadProc, this);
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock lock(m_mutex);
    m_waiting.wait(lock, [this] { return m_bWaiting.load(); });
    return true;
}

void CThreadCtrl::Stop() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_eventWork = false;
        m_eventStop = true;
    }
    m_signal.notify_all();
    // Joined without holding the mutex, because the worker needs it to wake up and to leave.
    m_thread.join();
    std::lock_guard lock(m_mutex);
    m_eventStop = false;
    m_bWaiting = false;
}

void CThreadCtrl::SignalWork() {
    {
        std::lock_guard lock(m_mutex);
        m_eventWork = true;
    }
    m_signal.notify_all();
}

bool CThreadCtrl::StopRequested() const {
    std::lock_guard lock(m_mutex);
    return m_eventStop;
}

void CThreadCtrl::ThreadProc() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_bWaiting = true;
        m_waiting.notify_all();
        m_signal.wait(lock, [this] { return m_eventStop || m_eventWork; });
        m_bWaiting = false;
        if (m_eventStop) {
            return;
        }
        m_eventWork = false;
        // DoWork runs unlocked, so the owner can signal and StopRequested can take the mutex.
        lock.unlock();
        DoWork();
        lock.lock();
    }
}
