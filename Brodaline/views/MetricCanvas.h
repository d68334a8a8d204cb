#pragma once

#include "embroidery/Canvas.h"

// Draws in 0.1 mm units, y up, on a canvas of device pixels: a logical point (x, y) lands
// on ((x - originX) * p / 10, (y - originY) * p / 10) device units, p being the device's
// pixels per millimetre, rounded half away from zero. Pen widths are scaled the same way,
// never below one pixel. Screens pass their own resolution; tests a fixed one.
//
// At a resolution of an even whole number of pixels per inch (the screen's 96 among them) the
// points are mapped in integers, with the same results; runs of lines go to the device whole.
class CMetricCanvas : public CCanvas {
public:
    CMetricCanvas(CCanvas& device, double pixelsPerMm);

    // The logical point that lands on the device origin (a window origin).
    void SetLogicalOrigin(int x, int y) {
        m_originX = x;
        m_originY = y;
    }
    // Logical units (0.1 mm) to device pixels, rounded half away from zero.
    static int ToPixels(long long units, double pixelsPerMm);
    // The same at an even whole number of pixels per inch, in integers: round(units * perInch /
    // 254). There n = units * perInch is even, so n / 254 is never a half and rounding it is the
    // floor of (n + 127) / 254; n is lifted above zero by a multiple of 254 for an unsigned
    // division, which needs no correction for the sign.
    static int ToPixelsPerInch(long long units, int perInch) {
        // |units| stays below 2^33 and perInch below 2^14: the product fits, below the lift.
        constexpr unsigned long long kLift = 254ULL << 48;
        const unsigned long long n = static_cast<unsigned long long>(units * perInch + 127) + kLift;
        const long long q = static_cast<long long>(n / 254) - static_cast<long long>(kLift / 254);
        return static_cast<int>(q < kIntMin ? kIntMin : q > kIntMax ? kIntMax : q);
    }
    // The even whole number of pixels per inch (at most 9600) whose pixels per millimetre are
    // exactly pixelsPerMm, or 0. At such a resolution ToPixelsPerInch equals ToPixels for every
    // int difference of units: units * perInch / 254 is never a half (units * perInch would be
    // an odd multiple of 127) and lies at least 1/508 from one, far beyond the error of the
    // double's three roundings.
    static int WholePixelsPerInch(double pixelsPerMm);

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void PolylineTo(const tagCanvasPoint* points, std::size_t count) override;

private:
    static constexpr long long kIntMin = -2147483648LL, kIntMax = 2147483647LL;

    int Map(long long units) const {
        return m_perInch != 0 ? ToPixelsPerInch(units, m_perInch) : ToPixels(units, m_pixelsPerMm);
    }
    int DeviceX(int x) const { return Map(static_cast<long long>(x) - m_originX); }
    int DeviceY(int y) const { return Map(static_cast<long long>(y) - m_originY); }

    CCanvas& m_device;
    double m_pixelsPerMm;
    int m_perInch;
    int m_originX = 0;
    int m_originY = 0;
    tagCanvasPen m_pen;
};
