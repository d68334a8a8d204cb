/*
 * Hands out the local time from a replaceable clock, with a system clock built on first use to
 * fall back on.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {

DateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

namespace {
const Clock* g_clock = nullptr;
} // namespace

const Clock& CurrentClock() {
    static const SystemClock system;
    return g_clock ? *g_clock : system;
}

void SetCurrentClock(const Clock* clock) {
    g_clock = clock;
}

} // namespace platform
