#pragma once

namespace platform {

// A calendar time in the local time zone.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const DateTime&) const = default;
};

// Where the program takes the current time from, so that files carrying date stamps can be
// compared byte for byte in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime time) : m_time(time) {}
    DateTime Now() const override { return m_time; }
    void Set(DateTime time) { m_time = time; }

private:
    DateTime m_time;
};

// The clock the program's routines use: the system clock unless another is set.
const Clock& CurrentClock();
// Sets the current clock (not owned); null returns to the system clock.
void SetCurrentClock(const Clock* clock);

} // namespace platform
