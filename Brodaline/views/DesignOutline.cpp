/*
 * Turns a stitched design into contour polylines. The design is drawn on a temporary raster, its
 * non-white pixels become a filled map, and the traced edge cells of that map are converted back
 * to layout units. One resolution is chosen up front and serves both the drawing and the way back,
 * so the two must keep sharing it.
 */
#include "Brodaline/views/DesignOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/MetricCanvas.h"
#include "Brodaline/views/PrintOutline.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/RasterCanvas.h"

namespace {

// The pen the silhouette is drawn with, 0.1 mm.
constexpr int kSilhouettePen = 7;

} // namespace

// Solves cells = area * p * p for p, the largest resolution that fits the limit. A side under 1 mm
// counts as 1 mm, so an empty box does not divide by zero.
double OutlineResolution(long long width, long long height, double pixelsPerMm) {
    const double mm2 = std::max(1.0, static_cast<double>(width) / 10.0) * std::max(1.0, static_cast<double>(height) / 10.0);
    const double most = std::sqrt(static_cast<double>(kMaxOutlineCells) / mm2);
    return std::clamp(most, 0.01, pixelsPerMm);
}

std::vector<std::vector<tagCanvasPoint>> TraceDesignOutline(const CEmbData& design, int x, int y, const EmbRect& box,
                                                            double pixelsPerMm) {
    const long long width = static_cast<long long>(box.right) - box.left;
    const long long height = static_cast<long long>(box.top) - box.bottom;
    // The negated comparison also turns away a NaN resolution, which a plain test for <= 0 would
    // let through.
    if (width < 0 || height < 0 || !(pixelsPerMm > 0)) {
        return {};
    }
    // A border of the pen's width and one pixel keeps the silhouette off the raster's edges.
    const int margin = kSilhouettePen + static_cast<int>(std::ceil(10.0 / pixelsPerMm));
    // The margin counts on both sides: at 10 pixels per mm it is 7 + 1 = 8 units, so each
    // dimension grows by 16.
    const double p = OutlineResolution(width + 2 * margin, height + 2 * margin, pixelsPerMm);
    const long long left = static_cast<long long>(x) + box.left - margin;
    const long long top = static_cast<long long>(y) + box.top + margin;
    const int columns = CMetricCanvas::ToPixels(width + 2 * margin, p) + 1;
    const int rows = CMetricCanvas::ToPixels(height + 2 * margin, p) + 1;

    std::vector<std::uint8_t> filled;
    {
        // The raster lives only in this block, so its pixels are freed before the outline map is
        // built.
        CRasterCanvas raster(columns, rows);
        CMetricCanvas canvas(raster, p);
        canvas.SetLogicalOrigin(static_cast<int>(left), static_cast<int>(top));
        CDrawCtrl renderer;
        renderer.m_applyTransform = false;
        renderer.m_fadeColor = 0x000000;
        renderer.m_fadePercent = 100;
        renderer.m_penWidth = kSilhouettePen;
        renderer.DrawData(&design, &canvas, 100, x, y);
        filled.reserve(raster.Pixels().size());
        for (std::uint32_t pixel : raster.Pixels()) {
            filled.push_back((pixel & 0xFFFFFF) != 0xFFFFFF ? 1 : 0);
        }
    }
    tagOutlineMap map = ExtractOutline(filled, columns, rows);
    filled = {};
    std::vector<std::vector<tagCanvasPoint>> lines = TraceOutline(map);
    const double unitsPerPixel = 10.0 / p;
    for (auto& line : lines) {
        for (tagCanvasPoint& point : line) {
            // Traced cells are numbered one higher than pixels. At 5 pixels per mm a pixel is 2
            // units, so cell 4 lies 6 units from the left edge. Rows run down while layout y runs
            // up, hence the subtraction below.
            point.m_x = static_cast<int>(left + std::lround((point.m_x - 1) * unitsPerPixel));
            point.m_y = static_cast<int>(top - std::lround((point.m_y - 1) * unitsPerPixel));
        }
    }
    return lines;
}
