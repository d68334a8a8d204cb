/*
 * Maps each logical point to device pixels, relative to the logical origin, and forwards it to the
 * device canvas. The constructor decides once, through WholePixelsPerInch, whether points are
 * mapped in integers or through the double path of ToPixels; pen widths take the double path at
 * every resolution.
 */
#include "Brodaline/views/MetricCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

CMetricCanvas::CMetricCanvas(CCanvas& device, double pixelsPerMm)
    : m_device(device), m_pixelsPerMm(pixelsPerMm), m_perInch(WholePixelsPerInch(pixelsPerMm)) {}

int CMetricCanvas::ToPixels(long long units, double pixelsPerMm) {
    const double v = static_cast<double>(units) * pixelsPerMm / 10.0;
    const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined; a NaN becomes 0.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return std::isnan(r) ? 0 : static_cast<int>(std::clamp(r, lo, hi));
}

int CMetricCanvas::WholePixelsPerInch(double pixelsPerMm) {
    // Written as a negated range so that a NaN also ends here.
    if (!(pixelsPerMm > 0 && pixelsPerMm < 9601 / 25.4)) {
        return 0;
    }
    const long perInch = std::lround(pixelsPerMm * 25.4);
    // The exact comparison admits 96 / 25.4 but not 3.78, which also rounds to 96 per inch yet
    // would map some points differently.
    return perInch % 2 == 0 && perInch / 25.4 == pixelsPerMm ? static_cast<int>(perInch) : 0;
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

void CMetricCanvas::PolylineTo(const tagCanvasPoint* points, std::size_t count) {
    // A fixed buffer avoids an allocation per call: 600 points go out as runs of 256, 256 and 88.
    std::array<tagCanvasPoint, 256> device;
    while (count > 0) {
        const std::size_t n = std::min(count, device.size());
        for (std::size_t i = 0; i < n; ++i) {
            device[i] = {DeviceX(points[i].m_x), DeviceY(points[i].m_y)};
        }
        m_device.PolylineTo(device.data(), n);
        points += n;
        count -= n;
    }
}
