/*
 * Copies a raster canvas, one 32-bit value a pixel, into a new image or an existing bitmap. Both
 * take red from the lowest byte, then green and blue, and drop the top byte: 0x00332211 gives
 * 0x11, 0x22, 0x33.
 */
#include "Brodaline/shapeconv/wx/OrdRasterImage.h"

#include <wx/rawbmp.h>

#include "embroidery/RasterCanvas.h"

wxImage ImageOfRaster(const CRasterCanvas& canvas) {
    // The false skips clearing the buffer, since the loop overwrites it.
    wxImage image(canvas.Width(), canvas.Height(), false);
    unsigned char* rgb = image.GetData();
    for (std::uint32_t c : canvas.Pixels()) {
        *rgb++ = static_cast<unsigned char>(c);
        *rgb++ = static_cast<unsigned char>(c >> 8);
        *rgb++ = static_cast<unsigned char>(c >> 16);
    }
    return image;
}

bool WriteRasterToBitmap(const CRasterCanvas& canvas, wxBitmap& bitmap) {
    if (!bitmap.IsOk() || bitmap.GetWidth() != canvas.Width() || bitmap.GetHeight() != canvas.Height()) {
        return false;
    }
    wxNativePixelData data(bitmap);
    if (!data) {
        return false;
    }
    const std::uint32_t* source = canvas.Pixels().data();
    wxNativePixelData::Iterator row(data);
    for (int y = 0; y < canvas.Height(); ++y) {
        wxNativePixelData::Iterator p = row;
        for (int x = 0; x < canvas.Width(); ++x, ++p) {
            const std::uint32_t c = *source++;
            p.Red() = static_cast<unsigned char>(c);
            p.Green() = static_cast<unsigned char>(c >> 8);
            p.Blue() = static_cast<unsigned char>(c >> 16);
        }
        // Moves on from the row's start, since bitmap rows may be padded or stored bottom up.
        row.OffsetY(data, 1);
    }
    return true;
}
