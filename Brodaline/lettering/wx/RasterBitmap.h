#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>

// Pixels of 0x00BBGGRR, rows top down, as a bitmap.
wxBitmap PixelsToBitmap(const std::vector<std::uint32_t>& pixels, int width, int height);
