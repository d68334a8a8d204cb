#pragma once

#include <optional>

namespace platform {

// A local calendar time, to the second.
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Where date stamps come from. Code that writes a time takes a Clock, so a test can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    // The local time now; nullopt when it cannot be had.
    virtual std::optional<LocalDateTime> Now() const = 0;
};

// The machine's local time.
const Clock& SystemClock();

// Always the same time (or none).
class FixedClock : public Clock {
public:
    explicit FixedClock(std::optional<LocalDateTime> time) : m_time(time) {}
    std::optional<LocalDateTime> Now() const override { return m_time; }

private:
    std::optional<LocalDateTime> m_time;
};

} // namespace platform
