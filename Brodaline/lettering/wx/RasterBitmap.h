#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>

class CRasterCanvas;

// A pixel buffer of the core renderer as a bitmap, to be drawn in one blit.
wxBitmap RasterToBitmap(const CRasterCanvas& raster);
// Pixels of 0x00BBGGRR, rows top down, as a bitmap.
wxBitmap PixelsToBitmap(const std::vector<std::uint32_t>& pixels, int width, int height);
