#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

class CRasterCanvas;

// The pixels of a raster canvas as an image, to be drawn once per paint.
wxImage ImageOfRaster(const CRasterCanvas& canvas);

// Writes the pixels of a raster canvas into a bitmap of its size (kept between paints, so no
// buffer is allocated per paint); false when the bitmap cannot be written.
bool WriteRasterToBitmap(const CRasterCanvas& canvas, wxBitmap& bitmap);
