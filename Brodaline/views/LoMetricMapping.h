#pragma once

// The views' metric mapping: logical units of 0.1 mm with y pointing up, shown on a screen of a
// given resolution. The resolution is handed in (tests use a fixed one), never read here.
class CLoMetricMapping {
public:
    // 96 pixels per inch.
    static constexpr double kScreenPixelsPerMm = 96.0 / 25.4;

    // A resolution that is not a positive finite number gives kScreenPixelsPerMm.
    explicit CLoMetricMapping(double pixelsPerMm = kScreenPixelsPerMm);

    double PixelsPerMm() const { return m_pixelsPerMm; }
    // The same resolution per inch, rounded (the layout controller's selection frames use it).
    int PixelsPerInch() const;

    // A length in 0.1 mm as pixels and back, rounded half away from zero.
    int ToPixels(int units) const;
    int ToUnits(int pixels) const;

    bool operator==(const CLoMetricMapping&) const = default;

private:
    double m_pixelsPerMm;
};
