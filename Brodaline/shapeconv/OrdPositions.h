#pragma once

#include <cstddef>

// A position in mm as whole 0.1 mm, truncated toward zero (held within +-10^9).
int OrdTenths(double mm);

// A byte capacity computed in floating point, held within what a layout can sensibly reserve.
std::size_t OrdCapacityBytes(double bytes);
