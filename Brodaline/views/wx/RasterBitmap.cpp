/*
 * Turns a core raster into a wxBitmap, at its own size by writing the pixels directly, or at a
 * wanted size through a wxImage that can be rescaled.
 */
#include "Brodaline/views/wx/RasterBitmap.h"

#include <wx/image.h>

#include "Brodaline/shapeconv/wx/OrdRasterImage.h"
#include "embroidery/RasterCanvas.h"

// Straight into the bitmap's own pixels, without an image between.
wxBitmap RasterToBitmap(const CRasterCanvas& picture) {
    wxBitmap bitmap(picture.Width(), picture.Height(), 24);
    if (!WriteRasterToBitmap(picture, bitmap)) {
        return wxBitmap(ImageOfRaster(picture));
    }
    return bitmap;
}

wxBitmap RasterToBitmap(const CRasterCanvas& picture, int width, int height) {
    wxImage image = ImageOfRaster(picture);
    // A zero or negative width or height leaves the picture at its own size.
    if (width > 0 && height > 0 && (width != image.GetWidth() || height != image.GetHeight())) {
        image.Rescale(width, height, wxIMAGE_QUALITY_BILINEAR);
    }
    return wxBitmap(image);
}
