#include "Brodaline/shapeconv/OrdPositions.h"

#include <algorithm>
#include <cmath>

int OrdTenths(double mm) {
    const double v = std::trunc(mm * 10);
    if (!(v == v)) {
        return 0;
    }
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

std::size_t OrdCapacityBytes(double bytes) {
    if (!(bytes > 0)) {
        return 0;
    }
    return static_cast<std::size_t>(std::min(bytes, 64.0 * 1024 * 1024));
}
