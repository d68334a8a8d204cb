/*
 * Each call converts its logical coordinates with the mapping and passes them straight on to the
 * raster. The viewport offset and the upward y are not applied here: the constructor gives both to
 * the raster.
 */
#include "Brodaline/views/LoMetricCanvas.h"

#include <algorithm>

#include "embroidery/RasterCanvas.h"

CLoMetricCanvas::CLoMetricCanvas(CRasterCanvas& raster, const CLoMetricMapping& mapping, int viewportX,
                                 int viewportY)
    : m_raster(raster), m_mapping(mapping) {
    m_raster.SetOrigin(viewportX, viewportY);
    m_raster.SetYUp(true);
}

tagCanvasPen CLoMetricCanvas::SelectPen(const tagCanvasPen& pen) {
    const tagCanvasPen previous = m_pen;
    m_pen = pen;
    // Only the raster gets the width in pixels. m_pen stays logical, so the returned pen can be
    // selected again without being scaled twice.
    tagCanvasPen device = pen;
    device.m_width = std::max(1, m_mapping.ToPixels(pen.m_width));
    m_raster.SelectPen(device);
    return previous;
}

void CLoMetricCanvas::MoveTo(int x, int y) {
    m_raster.MoveTo(m_mapping.ToPixels(x), m_mapping.ToPixels(y));
}

void CLoMetricCanvas::LineTo(int x, int y) {
    m_raster.LineTo(m_mapping.ToPixels(x), m_mapping.ToPixels(y));
}
