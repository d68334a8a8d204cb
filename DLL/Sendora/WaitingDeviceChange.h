#pragma once

#include <cstdint>

// A device change that came while a command of a dialog ran (a transfer among it): it waits
// until the command has ended, so that the rows the command works on and the device its
// transfer uses stay as they were.
class CWaitingDeviceChange {
public:
    void Add(bool machine, std::uint32_t driveMask) {
        m_waiting = true;
        m_machine = m_machine || machine;
        m_driveMask |= driveMask;
    }
    bool Waiting() const { return m_waiting; }
    // Adds what waited to a change handled now, and forgets it.
    void TakeInto(bool& machine, std::uint32_t& driveMask) {
        machine = machine || m_machine;
        driveMask |= m_driveMask;
        *this = CWaitingDeviceChange();
    }

private:
    bool m_waiting = false;
    bool m_machine = false;
    std::uint32_t m_driveMask = 0;
};
