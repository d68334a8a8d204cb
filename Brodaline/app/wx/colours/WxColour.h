#pragma once

#include <wx/colour.h>

#include "embroidery/ColorData.h"

// A colour value of the core as a wx colour.
inline wxColour ToWxColour(COLORREF color) {
    return wxColour(ColorRefRed(color), ColorRefGreen(color), ColorRefBlue(color));
}
