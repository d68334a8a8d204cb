#pragma once

#include "embroidery/Canvas.h"

typedef struct _cairo cairo_t;

// The stitch renderer's canvas over a cairo context, so that a chart's stitches are vector
// lines in the PDF: device units are the context's user units (the caller sets the mapping),
// a pen's width is taken in the same units.
class CCairoCanvas : public CCanvas {
public:
    explicit CCairoCanvas(cairo_t* cr) : m_cr(cr) {}
    ~CCairoCanvas() override;

    tagCanvasPen SelectPen(const tagCanvasPen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    void Stroke();

    cairo_t* m_cr;
    tagCanvasPen m_pen;
    bool m_open = false;       // a path is being collected
    bool m_continues = false;  // the next line goes on from the path's last point
    int m_x = 0;
    int m_y = 0;
};
