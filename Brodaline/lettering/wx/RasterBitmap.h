#pragma once

#include <wx/bitmap.h>

class CRasterCanvas;

// A pixel buffer of the core renderer as a bitmap, to be drawn in one blit.
wxBitmap RasterToBitmap(const CRasterCanvas& raster);
