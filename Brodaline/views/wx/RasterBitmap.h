#pragma once

#include <wx/bitmap.h>

class CRasterCanvas;

// A picture drawn by the core renderer as a bitmap of the same size; when a size is given,
// scaled to it (the picture stretched, as the lists show thumbnails).
wxBitmap RasterToBitmap(const CRasterCanvas& picture);
wxBitmap RasterToBitmap(const CRasterCanvas& picture, int width, int height);
