/*
 * Counts the processors open to this process and estimates how many are free for more work.
 */
#include "platform/Processors.h"

#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace platform {

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int IdleProcessors() {
    const int usable = UsableProcessors();
    double load = 0;
    if (::getloadavg(&load, 1) != 1) {
        return usable;
    }
    // With 8 usable and a load of 2.6, the load rounds to 3 and 5 are idle.
    return std::max(1, usable - static_cast<int>(std::lround(load)));
}

} // namespace platform
