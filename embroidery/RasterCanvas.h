#pragma once

#include <cstdint>
#include <vector>

#include "embroidery/Canvas.h"

// A canvas that draws into its own pixel buffer (one COLORREF a pixel, rows top down). It
// needs no window system and keeps no state outside the object, so thumbnails, previews
// and printing can draw with it on any thread.
//
// A device point (x, y) lands on pixel (originX + x, originY - y) when y points up (the
// default, as designs have it), else on (originX + x, originY + y). Lines follow the
// midpoint rule; the end point of a line is left out. A pen wider than one pixel draws a
// band of that width with round ends; a dotted pen draws dots as long as the pen is wide,
// two widths apart. Lines are clipped to the buffer before they are walked, so points far
// outside cost nothing.
class CRasterCanvas : public CCanvas {
public:
    CRasterCanvas(int width, int height, COLORREF background = 0xFFFFFF);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Fill(COLORREF color);
    // Fills the pixels from (left, top) up to but not including (right, bottom), clipped.
    void FillRect(int left, int top, int right, int bottom, COLORREF color);
    // Copies every pixel of a layer of the same size that is not `transparent`; a layer of
    // another size is left out.
    void DrawOver(const CRasterCanvas& layer, std::uint32_t transparent);
    // The colour of a pixel; 0 outside the buffer.
    COLORREF Pixel(int x, int y) const;
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

    void SetOrigin(int x, int y);
    void SetYUp(bool yUp) { m_yUp = yUp; }

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void PolylineTo(const tagCanvasPoint* points, std::size_t count) override;

    // A line between two pixels with the selected pen.
    void DrawPixelLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

private:
    void DrawThinSolid(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void DrawShortInside(std::uint32_t* first, std::int64_t dx, std::int64_t dy, std::int64_t adx, std::int64_t ady);
    void DrawShortAcross(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy, std::int64_t adx,
                         std::int64_t ady);
    std::int64_t PixelX(int x) const { return static_cast<std::int64_t>(m_originX) + x; }
    std::int64_t PixelY(int y) const {
        return m_yUp ? static_cast<std::int64_t>(m_originY) - y : static_cast<std::int64_t>(m_originY) + y;
    }
    void DrawWide(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void Span(std::int64_t y, std::int64_t xFrom, std::int64_t xTo);
    void ColumnSpan(std::int64_t x, std::int64_t yFrom, std::int64_t yTo);
    void Dot(std::int64_t cx, std::int64_t cy, std::int64_t w);
    std::int64_t DrawnWidth() const;

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    int m_originX = 0;
    int m_originY = 0;
    bool m_yUp = true;
    tagCanvasPen m_pen;
    int m_curX = 0;
    int m_curY = 0;
};
