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
    // A copy owns its pixels, also the copy of a band.
    CRasterCanvas(const CRasterCanvas& other);
    CRasterCanvas(CRasterCanvas&& other) noexcept;
    CRasterCanvas& operator=(const CRasterCanvas& other);
    CRasterCanvas& operator=(CRasterCanvas&& other) noexcept;
    ~CRasterCanvas() override = default;

    // A canvas as wide as the given one that draws into its rows from top up to but not
    // including bottom (its row 0 is their first), with an origin, pen and current point of its
    // own. Lines are clipped to those rows exactly as to the whole buffer, so bands drawn side
    // by side give the pixels of the whole. The given canvas must outlive the band and keep its
    // size; the band's Pixels() is empty.
    static CRasterCanvas RowsOf(CRasterCanvas& canvas, int top, int bottom);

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
    // The first pixel of the buffer, a band's too.
    const std::uint32_t* Data() const { return m_data; }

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

    CRasterCanvas(int width, int height, std::uint32_t* rows);
    std::size_t Count() const { return static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height); }
    void CopySettings(const CRasterCanvas& other);

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    // The pixels drawn into: the vector's, or a band's rows of another canvas.
    std::uint32_t* m_data = nullptr;
    bool m_band = false;
    int m_originX = 0;
    int m_originY = 0;
    bool m_yUp = true;
    tagCanvasPen m_pen;
    int m_curX = 0;
    int m_curY = 0;
};
