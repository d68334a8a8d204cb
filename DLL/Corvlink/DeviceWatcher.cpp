/*
 * Polls for a directory on its own thread and reports each change between two looks. The
 * constructor looks once before the thread starts, so a machine already there is not reported.
 */
#include "DLL/Corvlink/DeviceWatcher.h"

#include "DLL/Corvlink/CorvlinkApi.h"

namespace {

bool Present(const std::filesystem::path& machine) {
    std::error_code ec;
    return std::filesystem::is_directory(machine, ec);
}

} // namespace

CDeviceWatcher::CDeviceWatcher(std::filesystem::path machine, std::chrono::milliseconds interval, Report report)
    : m_machine(std::move(machine)), m_interval(interval), m_report(std::move(report)), m_present(Present(m_machine)) {
    m_thread = std::thread(&CDeviceWatcher::Poll, this);
}

CDeviceWatcher::~CDeviceWatcher() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CDeviceWatcher::Poll() {
    std::unique_lock lock(m_mutex);
    // The lock is given up only during the wait, so the destructor can set the stop flag only
    // between looks and reports.
    while (!m_wake.wait_for(lock, m_interval, [this] { return m_stop; })) {
        const bool now = Present(m_machine);
        if (now != m_present) {
            m_present = now;
            m_report(now ? CORVLINK_DEVICE_ARRIVAL : CORVLINK_DEVICE_REMOVAL);
        }
    }
}
