#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class BinaryReader;
class BinaryWriter;
}

// A colour as 0x00BBGGRR: red in the low byte.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeColorRef(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ColorRefRed(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int ColorRefGreen(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColorRefBlue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Brand number that marks a tick layer for the renderer.
constexpr int COLOR_BRAND_TICK = 254;
constexpr int COLOR_NAME_BYTES = 32;
constexpr int COLOR_DATA_BYTES = 40;

// One thread colour: the row of the built-in charts and the custom colour of a layer, a
// lettering node or the custom colour file. Stored as 40 bytes: red, green, blue, brand
// number, int32 thread code, 32-byte NUL-padded 8-bit name. The first four bytes read as a
// COLORREF only when the brand is 0, so colours are always taken byte by byte.
struct tagColorData {
    std::uint8_t m_red = 0;
    std::uint8_t m_green = 0;
    std::uint8_t m_blue = 0;
    std::uint8_t m_brand = 0;
    std::int32_t m_threadCode = 0;
    char m_name[COLOR_NAME_BYTES] = {};

    // Red, green and blue without the brand byte.
    constexpr COLORREF Rgb() const { return MakeColorRef(m_red, m_green, m_blue); }
    // The name up to its first NUL (at most 32 bytes).
    std::string_view Name() const;
    // Cuts the text to 31 bytes and pads with NULs.
    void SetName(std::string_view text);

    bool operator==(const tagColorData&) const = default;
};
static_assert(sizeof(tagColorData) == COLOR_DATA_BYTES);

// The 40-byte stored form, field by field.
tagColorData ReadColorData(platform::BinaryReader& reader);
void WriteColorData(platform::BinaryWriter& writer, const tagColorData& color);
