#pragma once

#include <cstdint>
#include <vector>

#include "embroidery/ColorData.h"

class CRasterCanvas;

// The panel's off-screen picture: width x height colours 0x00BBGGRR, rows top down. The
// pictures of the previews are pasted into it; the dialog shows a window of it.
class CPreviewBitmap {
public:
    CPreviewBitmap() = default;
    CPreviewBitmap(int width, int height, COLORREF fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Fill(COLORREF color);
    // 0 outside the picture.
    COLORREF Pixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

    // Copies a picture with its top-left corner at (x, y); what falls outside is left out.
    void Paste(const CRasterCanvas& picture, int x, int y);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};
