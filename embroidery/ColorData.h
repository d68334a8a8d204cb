#pragma once

#include <cstdint>

// One thread colour record of 40 bytes: the row of the built-in charts, and the form of a
// custom colour carried by a colour layer, a lettering node or the custom colour file.
// Byte 3 is the thread brand number (0 in the built-in charts; 254 marks a tick layer).
struct tagColorData {
    std::uint8_t m_red = 0;
    std::uint8_t m_green = 0;
    std::uint8_t m_blue = 0;
    std::uint8_t m_brand = 0;
    std::int32_t m_threadCode = 0;
    char m_name[32] = {};
};
static_assert(sizeof(tagColorData) == 40);
