#include "Brodaline/views/LoMetricMapping.h"

#include <cmath>

#include "embroidery/EmbMath.h"

CLoMetricMapping::CLoMetricMapping(double pixelsPerMm)
    : m_pixelsPerMm(std::isfinite(pixelsPerMm) && pixelsPerMm > 0 ? pixelsPerMm : kScreenPixelsPerMm) {}

int CLoMetricMapping::PixelsPerInch() const {
    return EmbRound(m_pixelsPerMm * 25.4);
}

int CLoMetricMapping::ToPixels(int units) const {
    return EmbRound(units * m_pixelsPerMm / 10.0);
}

int CLoMetricMapping::ToUnits(int pixels) const {
    return EmbRound(pixels * 10.0 / m_pixelsPerMm);
}
