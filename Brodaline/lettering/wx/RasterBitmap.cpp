/*
 * Turns packed pixel values into a bitmap by way of wxImage, which stores three bytes per pixel in
 * red, green, blue order.
 */
#include "Brodaline/lettering/wx/RasterBitmap.h"

#include <algorithm>

#include <wx/image.h>

wxBitmap PixelsToBitmap(const std::vector<std::uint32_t>& pixels, int width, int height) {
    // An image needs a positive size, so zero or negative dimensions become 1.
    width = std::max(1, width);
    height = std::max(1, height);
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (std::size_t i = 0; i < pixels.size() && i < static_cast<std::size_t>(width) * height; ++i) {
        const std::uint32_t p = pixels[i];  // 0x00BBGGRR
        // For example, 0x00336699 is stored as 0x99, 0x66, 0x33.
        rgb[3 * i] = static_cast<unsigned char>(p & 0xFF);
        rgb[3 * i + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<unsigned char>((p >> 16) & 0xFF);
    }
    return wxBitmap(image);
}
