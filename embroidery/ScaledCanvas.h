#pragma once

#include <cmath>

#include "embroidery/Canvas.h"

// Hands the renderer's device units on to another canvas scaled by a factor (rounded half
// away from zero), so a design of any size can be drawn straight at a picture's size.
class CScaledCanvas : public CCanvas {
public:
    CScaledCanvas(CCanvas& to, double scale) : m_to(to), m_scale(scale) {}

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override { return m_to.SelectPen(pen); }
    void MoveTo(int x, int y) override { m_to.MoveTo(Scaled(x), Scaled(y)); }
    void LineTo(int x, int y) override { m_to.LineTo(Scaled(x), Scaled(y)); }

private:
    int Scaled(int v) const { return static_cast<int>(std::lround(v * m_scale)); }

    CCanvas& m_to;
    double m_scale;
};
