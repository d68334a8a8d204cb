#pragma once

#include <numbers>

// Degrees to radians as every shape layout turns them: degrees * pi / 180.
constexpr double OrdRadians(double degrees) { return degrees * std::numbers::pi / 180; }
