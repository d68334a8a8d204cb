/*
 * Keeps a small picture as one flat array, row after row, so pixel (x, y) sits at y * m_width + x.
 * Single-pixel calls check their bounds through Inside, while FillRect clips once and then writes
 * directly; the line calls go through it. Both AND operations end in AndPixel, so whatever falls
 * outside the picture is dropped there.
 */
#include "Brodaline/lettering/PadPixels.h"

#include <algorithm>

// Negative sizes become 0, which gives an empty picture. m_pixels must stay declared after the two
// sizes because its length is computed from them.
CPadPixels::CPadPixels(int width, int height, COLORREF color)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), color) {}

COLORREF CPadPixels::Pixel(int x, int y) const {
    return Inside(x, y) ? m_pixels[static_cast<std::size_t>(y) * m_width + x] : 0;
}

void CPadPixels::SetPixel(int x, int y, COLORREF color) {
    if (Inside(x, y)) m_pixels[static_cast<std::size_t>(y) * m_width + x] = color;
}

void CPadPixels::AndPixel(int x, int y, COLORREF color) {
    if (Inside(x, y)) m_pixels[static_cast<std::size_t>(y) * m_width + x] &= color;
}

void CPadPixels::Fill(COLORREF color) { std::fill(m_pixels.begin(), m_pixels.end(), color); }

// Clipping leaves an empty range for a negative width or height, so nothing is drawn. With x = -2
// and width = 5, columns 0 to 2 are filled.
void CPadPixels::FillRect(int x, int y, int width, int height, COLORREF color) {
    const int left = std::max(0, x), right = std::min(m_width, x + width);
    const int top = std::max(0, y), bottom = std::min(m_height, y + height);
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) m_pixels[static_cast<std::size_t>(row) * m_width + col] = color;
    }
}

void CPadPixels::HorizontalLine(int x0, int x1, int y, COLORREF color) { FillRect(x0, y, x1 - x0, 1, color); }

void CPadPixels::VerticalLine(int x, int y0, int y1, COLORREF color) { FillRect(x, y0, 1, y1 - y0, color); }

void CPadPixels::AndPicture(const CPadPixels& picture, int x, int y) {
    for (int row = 0; row < picture.m_height; ++row) {
        for (int col = 0; col < picture.m_width; ++col) AndPixel(x + col, y + row, picture.Pixel(col, row));
    }
}

// A buffer shorter than width * height draws nothing. An odd last row or column has no partner and
// is left out: a width of 5 gives 2 pixels.
void CPadPixels::AndShrinkHalf(const std::vector<std::uint32_t>& pixels, int width, int height, int x, int y) {
    if (width < 0 || height < 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    const auto at = [&](int col, int row) { return pixels[static_cast<std::size_t>(row) * width + col]; };
    for (int row = 0; row + 1 < height; row += 2) {
        for (int col = 0; col + 1 < width; col += 2) {
            AndPixel(x + col / 2, y + row / 2, at(col, row) & at(col + 1, row) & at(col, row + 1) & at(col + 1, row + 1));
        }
    }
}
