#pragma once

#include <cmath>

#include "embroidery/Canvas.h"

// Draws on another canvas with every point multiplied by a factor (rounded half away from
// zero): the pixels of 0.1 mm on the screen, as a device context in a 0.1 mm mapping mode
// would do, or whatever brings a design of any size straight to a picture's size.
class CScaledCanvas : public CCanvas {
public:
    CScaledCanvas(CCanvas& target, double pixelsPerUnit) : m_target(target), m_scale(pixelsPerUnit) {}

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override { return m_target.SelectPen(pen); }
    void MoveTo(int x, int y) override { m_target.MoveTo(Scale(x), Scale(y)); }
    void LineTo(int x, int y) override { m_target.LineTo(Scale(x), Scale(y)); }

private:
    int Scale(int v) const { return static_cast<int>(std::lround(v * m_scale)); }

    CCanvas& m_target;
    double m_scale;
};
