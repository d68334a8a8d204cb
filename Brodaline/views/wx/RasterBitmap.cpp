#include "Brodaline/views/wx/RasterBitmap.h"

#include <wx/rawbmp.h>

#include "embroidery/RasterCanvas.h"

wxBitmap RasterToBitmap(const CRasterCanvas& raster) {
    const int width = raster.Width(), height = raster.Height();
    if (width <= 0 || height <= 0) {
        return wxBitmap();
    }
    wxBitmap bitmap(width, height, 24);
    wxNativePixelData data(bitmap);
    if (!data) {
        return wxBitmap();
    }
    const std::uint32_t* from = raster.Pixels().data();
    wxNativePixelData::Iterator row(data);
    for (int y = 0; y < height; ++y) {
        wxNativePixelData::Iterator p = row;
        for (int x = 0; x < width; ++x, ++p, ++from) {
            const std::uint32_t c = *from;
            p.Red() = static_cast<unsigned char>(c & 0xFF);
            p.Green() = static_cast<unsigned char>((c >> 8) & 0xFF);
            p.Blue() = static_cast<unsigned char>((c >> 16) & 0xFF);
        }
        row.OffsetY(data, 1);
    }
    return bitmap;
}
