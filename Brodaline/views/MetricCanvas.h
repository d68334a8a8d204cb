#pragma once

#include "embroidery/Canvas.h"

// Draws in 0.1 mm units, y up, on a canvas of device pixels: a logical point (x, y) lands
// on ((x - originX) * p / 10, (y - originY) * p / 10) device units, p being the device's
// pixels per millimetre, rounded half away from zero. Pen widths are scaled the same way,
// never below one pixel. Screens pass their own resolution; tests a fixed one.
class CMetricCanvas : public CCanvas {
public:
    CMetricCanvas(CCanvas& device, double pixelsPerMm) : m_device(device), m_pixelsPerMm(pixelsPerMm) {}

    // The logical point that lands on the device origin (a window origin).
    void SetLogicalOrigin(int x, int y) {
        m_originX = x;
        m_originY = y;
    }
    // Logical units (0.1 mm) to device pixels, rounded half away from zero.
    static int ToPixels(long long units, double pixelsPerMm);

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    int DeviceX(int x) const { return ToPixels(static_cast<long long>(x) - m_originX, m_pixelsPerMm); }
    int DeviceY(int y) const { return ToPixels(static_cast<long long>(y) - m_originY, m_pixelsPerMm); }

    CCanvas& m_device;
    double m_pixelsPerMm;
    int m_originX = 0;
    int m_originY = 0;
    tagCanvasPen m_pen;
};
