#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

// Watches the folder that plays the machine and reports when it appears (the machine
// arrives) or disappears (it is removed). It polls on its own thread; the report runs there.
class CDeviceWatcher {
public:
    using Report = std::function<void(int change)>;  // CORVLINK_DEVICE_ARRIVAL or _REMOVAL

    CDeviceWatcher(std::filesystem::path machine, std::chrono::milliseconds interval, Report report);
    // Stops the polling and waits for the thread; no report runs after it returns.
    ~CDeviceWatcher();
    CDeviceWatcher(const CDeviceWatcher&) = delete;
    CDeviceWatcher& operator=(const CDeviceWatcher&) = delete;

private:
    void Poll();

    std::filesystem::path m_machine;
    std::chrono::milliseconds m_interval;
    Report m_report;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_present;  // as last seen; the first look is taken when the watch begins
    std::thread m_thread;
};
