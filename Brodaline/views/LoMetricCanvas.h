#pragma once

#include "Brodaline/views/LoMetricMapping.h"
#include "embroidery/Canvas.h"

class CRasterCanvas;

// Draws in logical 0.1 mm units (y up) on a raster of screen pixels: the logical point (x, y)
// lands on pixel (viewport x + pixels of x, viewport y - pixels of y). Pen widths are logical
// too and never thinner than one pixel. The raster's origin and direction are set for it.
class CLoMetricCanvas : public CCanvas {
public:
    CLoMetricCanvas(CRasterCanvas& raster, const CLoMetricMapping& mapping, int viewportX, int viewportY);

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    CRasterCanvas& m_raster;
    CLoMetricMapping m_mapping;
    tagCanvasPen m_pen;
};
