#pragma once

#include <cstdint>

#include <wx/colour.h>

#include "embroidery/ColorData.h"

// A colour value of the core as a wx colour.
inline wxColour ToWxColour(COLORREF color) {
    return wxColour(ColorRefRed(color), ColorRefGreen(color), ColorRefBlue(color));
}

// A colour held as 0x00RRGGBB as a wx colour.
inline wxColour Rgb(std::uint32_t rgb) {
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A wx colour as 0x00RRGGBB.
inline std::uint32_t RgbValue(const wxColour& colour) {
    return static_cast<std::uint32_t>(colour.Red() << 16 | colour.Green() << 8 | colour.Blue());
}
