#pragma once

#include <cstdint>

// The geometry of one hoop in 0.1 mm: its width and height and its extents from the hoop
// centre towards the left, the top (+y), the right and the bottom (-y).
struct hoop_rect_info {
    std::int32_t width;
    std::int32_t height;
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

inline constexpr int kHoopCodeCount = 50;

// Every hoop the system knows, indexed by hoop code 0..49 (design files name their hoop by
// code, so rows that no machine offers stay in the table).
extern const hoop_rect_info hoop_rect_table[kHoopCodeCount];

inline bool IsValidHoopCode(int code) {
    return code >= 0 && code < kHoopCodeCount;
}
