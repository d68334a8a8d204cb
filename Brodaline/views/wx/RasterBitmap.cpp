#include "Brodaline/views/wx/RasterBitmap.h"

#include <algorithm>

#include <wx/image.h>

#include "embroidery/RasterCanvas.h"

namespace {

wxImage PixelsToImage(const std::vector<std::uint32_t>& pixels, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    wxImage image(width, height, true);
    unsigned char* rgb = image.GetData();
    const std::size_t count = std::min(pixels.size(), static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        rgb[3 * i] = static_cast<unsigned char>(p & 0xFF);
        rgb[3 * i + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<unsigned char>((p >> 16) & 0xFF);
    }
    return image;
}

} // namespace

wxBitmap PixelsToBitmap(const std::vector<std::uint32_t>& pixels, int width, int height) {
    return wxBitmap(PixelsToImage(pixels, width, height));
}

wxBitmap RasterToBitmap(const CRasterCanvas& picture) {
    return PixelsToBitmap(picture.Pixels(), picture.Width(), picture.Height());
}

wxBitmap RasterToBitmap(const CRasterCanvas& picture, int width, int height) {
    wxImage image = PixelsToImage(picture.Pixels(), picture.Width(), picture.Height());
    if (width > 0 && height > 0 && (width != image.GetWidth() || height != image.GetHeight())) {
        image.Rescale(width, height, wxIMAGE_QUALITY_BILINEAR);
    }
    return wxBitmap(image);
}
