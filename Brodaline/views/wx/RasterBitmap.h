#pragma once

#include <wx/bitmap.h>

class CRasterCanvas;

// A 24-bit bitmap of a raster (a COLORREF a pixel, rows top down); empty for an empty raster.
// Always a new bitmap: GTK keeps a copy of a bitmap once drawn that later writes to its pixels
// would not reach.
wxBitmap RasterToBitmap(const CRasterCanvas& raster);
