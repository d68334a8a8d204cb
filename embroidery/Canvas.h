#pragma once

#include <cstddef>

#include "embroidery/ColorData.h"

// Pen styles of a canvas: a solid line or a dotted one.
constexpr int CANVAS_PEN_SOLID = 0;
constexpr int CANVAS_PEN_DOT = 2;

struct tagCanvasPen {
    COLORREF m_color = 0;
    int m_width = 1;
    int m_style = CANVAS_PEN_SOLID;

    bool operator==(const tagCanvasPen&) const = default;
};

struct tagCanvasPoint {
    int m_x = 0;
    int m_y = 0;
};

// What the stitch renderer draws on: a current pen and a current point, in device units.
// LineTo draws from the current point to the given one (the end point itself left out)
// and makes it the current point.
class CCanvas {
public:
    virtual ~CCanvas() = default;

    // Selects a pen and returns the one that was selected before.
    virtual tagCanvasPen SelectPen(const tagCanvasPen& pen) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // LineTo to each point in turn; a canvas may draw the whole run at once.
    virtual void PolylineTo(const tagCanvasPoint* points, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            LineTo(points[i].m_x, points[i].m_y);
        }
    }
};
