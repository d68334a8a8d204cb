#include "Brodaline/views/wx/RasterBitmap.h"

#include <wx/image.h>
#include <wx/rawbmp.h>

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

// Straight into the bitmap's own pixels, without an image between.
wxBitmap RasterToBitmap(const CRasterCanvas& picture) {
    wxBitmap bitmap(picture.Width(), picture.Height(), 24);
    wxNativePixelData data(bitmap);
    if (!data) {
        return wxBitmap(RasterToImage(picture));
    }
    wxNativePixelData::Iterator row(data);
    const std::uint32_t* from = picture.Pixels().data();
    for (int y = 0; y < picture.Height(); ++y) {
        wxNativePixelData::Iterator p = row;
        for (int x = 0; x < picture.Width(); ++x, ++p) {
            const std::uint32_t pixel = *from++;
            p.Red() = static_cast<unsigned char>(pixel & 0xFF);
            p.Green() = static_cast<unsigned char>((pixel >> 8) & 0xFF);
            p.Blue() = static_cast<unsigned char>((pixel >> 16) & 0xFF);
        }
        row.OffsetY(data, 1);
    }
    return bitmap;
}

wxBitmap RasterToBitmap(const CRasterCanvas& picture, int width, int height) {
    wxImage image = RasterToImage(picture);
    if (width > 0 && height > 0 && (width != image.GetWidth() || height != image.GetHeight())) {
        image.Rescale(width, height, wxIMAGE_QUALITY_BILINEAR);
    }
    return wxBitmap(image);
}
