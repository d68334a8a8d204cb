#pragma once

#include "embroidery/Canvas.h"

// Hands the renderer's design units on to another canvas at a scale of any size: each point
// is multiplied by the pixels per unit and rounded half away from zero. The dialog previews
// draw through it at their zoom level in the 0.1 mm mapping.
class COrdScaledCanvas : public CCanvas {
public:
    COrdScaledCanvas(CCanvas& target, double pixelsPerUnit) : m_target(target), m_scale(pixelsPerUnit) {}

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override { return m_target.SelectPen(pen); }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    int Scale(int v) const;

    CCanvas& m_target;
    double m_scale;
};
