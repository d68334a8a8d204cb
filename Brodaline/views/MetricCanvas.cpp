#include "Brodaline/views/MetricCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

int CMetricCanvas::ToPixels(long long units, double pixelsPerMm) {
    const double v = static_cast<double>(units) * pixelsPerMm / 10.0;
    const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return std::isnan(r) ? 0 : static_cast<int>(std::clamp(r, lo, hi));
}

tagCanvasPen CMetricCanvas::SelectPen(const tagCanvasPen& pen) {
    const tagCanvasPen previous = m_pen;
    m_pen = pen;
    tagCanvasPen device = pen;
    device.m_width = std::max(1, ToPixels(pen.m_width, m_pixelsPerMm));
    m_device.SelectPen(device);
    return previous;
}

void CMetricCanvas::MoveTo(int x, int y) {
    m_device.MoveTo(DeviceX(x), DeviceY(y));
}

void CMetricCanvas::LineTo(int x, int y) {
    m_device.LineTo(DeviceX(x), DeviceY(y));
}
