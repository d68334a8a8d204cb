#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>

class CRasterCanvas;

// A picture drawn by the core renderer as a bitmap of the same size; when a size is given,
// scaled to it (the picture stretched, as the lists show thumbnails). An empty picture gives a
// bitmap of one pixel.
wxBitmap RasterToBitmap(const CRasterCanvas& picture);
wxBitmap RasterToBitmap(const CRasterCanvas& picture, int width, int height);
// Pixels of 0x00BBGGRR, rows top down, as a bitmap (at least one pixel each way).
wxBitmap PixelsToBitmap(const std::vector<std::uint32_t>& pixels, int width, int height);
