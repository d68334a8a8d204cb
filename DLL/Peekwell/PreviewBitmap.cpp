/*
 * Keeps a picture as one array of colours, row after row, and clips pixel access and pasting at
 * its edges, so callers may pass positions outside it.
 */
#include "DLL/Peekwell/PreviewBitmap.h"

#include <algorithm>

#include "embroidery/RasterCanvas.h"

// Negative sizes become 0. The array is sized from the two members, which must therefore stay
// declared before it.
CPreviewBitmap::CPreviewBitmap(int width, int height, COLORREF fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

void CPreviewBitmap::Fill(COLORREF color) {
    std::fill(m_pixels.begin(), m_pixels.end(), color);
}

COLORREF CPreviewBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void CPreviewBitmap::SetPixel(int x, int y, COLORREF color) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_pixels[static_cast<std::size_t>(y) * m_width + x] = color;
    }
}

void CPreviewBitmap::Paste(const CRasterCanvas& picture, int x, int y) {
    // Columns of the source that land inside. A picture 10 wide pasted at x = -3 into a bitmap 5
    // wide gives 3 and min(10, 8) = 8, so its columns 3 to 7 land on 0 to 4.
    const int fromX = std::max(0, -x);
    const int toX = std::min(picture.Width(), m_width - x);
    if (fromX >= toX) {
        return;
    }
    const auto& source = picture.Pixels();
    for (int row = std::max(0, -y); row < picture.Height() && row + y < m_height; ++row) {
        const auto from = source.begin() + static_cast<std::ptrdiff_t>(row) * picture.Width();
        std::copy(from + fromX, from + toX,
                  m_pixels.begin() + static_cast<std::ptrdiff_t>(row + y) * m_width + x + fromX);
    }
}
