#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The cancel signal of a machine operation: set by the dialog, waited on by the worker. A
// wait that sees it set also clears it.
class CCancelEvent {
public:
    void Set() {
        {
            std::lock_guard lock(m_mutex);
            m_set = true;
        }
        m_changed.notify_all();
    }
    // Waits up to `timeout` for the signal; true (and cleared) when it came.
    bool Wait(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        const bool seen = m_changed.wait_for(lock, timeout, [this] { return m_set; });
        m_set = false;
        return seen;
    }
    bool IsSet() const {
        std::lock_guard lock(m_mutex);
        return m_set;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};
