#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Brodaline/shapeconv/OrdPatternPoint.h"
#include "Brodaline/shapeconv/OrdPreviewZoom.h"

class CRasterCanvas;

// The Invert dialog without its window: the two mirror flags, one pass of the pattern as it
// will be laid with the mirrors being tried, and the vertical scrolling of its line drawing.
// One pixel is two swing units across and two feed units down; the pattern starts 20 pixels
// below the top, in the middle of the drawing.
class COrdMirrorPreview {
public:
    // The caller's STX bytes (not owned; null when it has none).
    void SetStx(const std::uint8_t* stx, std::size_t size);
    // The parsed pattern with these mirrors; no points without STX bytes or a parsed pattern.
    void RebuildMirror(int widthMirror, int lengthMirror);
    // The drawing area in pixels: the canvas is as wide and seven times as high; the bar
    // starts at the top.
    void SetArea(int width, int height);

    // Number of points, -1 when there are none.
    int PointCount() const { return m_points.empty() ? -1 : static_cast<int>(m_points.size()); }
    const std::vector<OrdPatternPoint>& Points() const { return m_points; }
    // Point i in canvas pixels.
    std::pair<int, int> PixelOf(const OrdPatternPoint& point) const;
    // The bar is enabled only when the area is lower than the deepest point drawn.
    bool ScrollEnabled() const;
    void Scroll(OrdScrollCode code, int thumb = 0);
    // The visible part of the canvas: white, the pattern as a black polyline.
    void Paint(CRasterCanvas& area) const;

    int m_widthMirror = 0;
    int m_lengthMirror = 0;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    int m_areaHeight = 0;
    OrdScrollBar m_bar;

private:
    const std::uint8_t* m_stx = nullptr;
    std::size_t m_stxSize = 0;
    std::vector<OrdPatternPoint> m_points;
};
