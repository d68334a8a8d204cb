#include "Brodaline/shapeconv/wx/OrdRasterImage.h"

#include "embroidery/RasterCanvas.h"

wxImage ImageOfRaster(const CRasterCanvas& canvas) {
    wxImage image(canvas.Width(), canvas.Height(), false);
    unsigned char* rgb = image.GetData();
    for (std::uint32_t c : canvas.Pixels()) {
        *rgb++ = static_cast<unsigned char>(c);
        *rgb++ = static_cast<unsigned char>(c >> 8);
        *rgb++ = static_cast<unsigned char>(c >> 16);
    }
    return image;
}
