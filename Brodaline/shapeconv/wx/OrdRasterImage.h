#pragma once

#include <wx/image.h>

class CRasterCanvas;

// The pixels of a raster canvas as an image, to be drawn once per paint.
wxImage ImageOfRaster(const CRasterCanvas& canvas);
