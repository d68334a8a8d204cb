/*
 * Limits a computed byte count to between 0 and 64 MiB.
 */
#include "Brodaline/shapeconv/OrdPositions.h"

#include <algorithm>
#include <cmath>

std::size_t OrdCapacityBytes(double bytes) {
    // The negated test also sends NaN to 0.
    if (!(bytes > 0)) {
        return 0;
    }
    return static_cast<std::size_t>(std::min(bytes, 64.0 * 1024 * 1024));
}
