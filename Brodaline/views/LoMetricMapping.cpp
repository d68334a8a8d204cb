/*
 * Converts between 0.1 mm units and pixels from one stored resolution, which the constructor
 * ensures is positive and finite, so ToUnits can divide by it.
 */
#include "Brodaline/views/LoMetricMapping.h"

#include <cmath>

#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/EmbMath.h"

CLoMetricMapping::CLoMetricMapping(double pixelsPerMm)
    : m_pixelsPerMm(std::isfinite(pixelsPerMm) && pixelsPerMm > 0 ? pixelsPerMm : kScreenPixelsPerMm) {}

int CLoMetricMapping::PixelsPerInch() const {
    return EmbRound(m_pixelsPerMm * 25.4);
}

int CLoMetricMapping::ToPixels(int units) const {
    return CMetricCanvas::ToPixels(units, m_pixelsPerMm);
}

// At 96 pixels per inch one pixel is 2.65 units and gives 3.
int CLoMetricMapping::ToUnits(int pixels) const {
    return EmbRound(pixels * 10.0 / m_pixelsPerMm);
}
