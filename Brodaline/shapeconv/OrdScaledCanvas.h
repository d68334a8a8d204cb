#pragma once

#include "embroidery/Canvas.h"

// Hands the renderer's design units on to another canvas at a scale of any size: each point
// is multiplied by the pixels per unit and rounded half away from zero. The dialog previews
// draw through it at their zoom level in the 0.1 mm mapping. A line whose ends fall on the
// same pixel draws nothing on the target (its end point is left out) and is not passed on, so
// a zoomed-out preview of a dense design costs little.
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
    int m_x = 0;  // the current point on the target
    int m_y = 0;
};
