#include "Brodaline/views/wx/RasterBitmap.h"

#include <wx/image.h>

#include "embroidery/RasterCanvas.h"

namespace {

wxImage RasterToImage(const CRasterCanvas& picture) {
    wxImage image(picture.Width(), picture.Height(), false);
    unsigned char* rgb = image.GetData();
    for (std::uint32_t pixel : picture.Pixels()) {
        *rgb++ = static_cast<unsigned char>(pixel & 0xFF);
        *rgb++ = static_cast<unsigned char>((pixel >> 8) & 0xFF);
        *rgb++ = static_cast<unsigned char>((pixel >> 16) & 0xFF);
    }
    return image;
}

} // namespace

wxBitmap RasterToBitmap(const CRasterCanvas& picture) {
    return wxBitmap(RasterToImage(picture));
}

wxBitmap RasterToBitmap(const CRasterCanvas& picture, int width, int height) {
    wxImage image = RasterToImage(picture);
    if (width > 0 && height > 0 && (width != image.GetWidth() || height != image.GetHeight())) {
        image.Rescale(width, height, wxIMAGE_QUALITY_BILINEAR);
    }
    return wxBitmap(image);
}
