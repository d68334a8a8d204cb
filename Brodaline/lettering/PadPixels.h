#pragma once

#include <cstdint>
#include <vector>

#include "embroidery/ColorData.h"

// A picture of the input pads in our own memory (one COLORREF a pixel, rows top down): filled,
// lined and combined by a logical AND, then shown in one blit. Pixels outside are ignored.
class CPadPixels {
public:
    CPadPixels(int width = 0, int height = 0, COLORREF color = 0xFFFFFF);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }
    // The colour of a pixel; 0 outside.
    COLORREF Pixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    void AndPixel(int x, int y, COLORREF color);

    void Fill(COLORREF color);
    // A filled rectangle [x, x + width) x [y, y + height).
    void FillRect(int x, int y, int width, int height, COLORREF color);
    // Lines of one pixel: from x0 to x1 (x1 left out) at y, and from y0 to y1 at x.
    void HorizontalLine(int x0, int x1, int y, COLORREF color);
    void VerticalLine(int x, int y0, int y1, COLORREF color);
    // ANDs another picture onto this one with its top-left corner at (x, y).
    void AndPicture(const CPadPixels& picture, int x, int y);
    // Shrinks a picture twice its size onto this one at (x, y): each pixel becomes the AND of
    // its 2 x 2 pixels, ANDed with what is there, so that thin dark lines survive.
    void AndShrinkHalf(const std::vector<std::uint32_t>& pixels, int width, int height, int x, int y);

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};
