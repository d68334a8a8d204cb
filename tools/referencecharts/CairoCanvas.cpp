/*
 * Gathers the lines drawn with one pen into a single cairo path and strokes it when the pen
 * changes or the canvas is destroyed. Connected lines thus get round joins. The cairo context has
 * to outlive the canvas.
 */
#include "tools/referencecharts/CairoCanvas.h"

#include <cairo.h>

CCairoCanvas::~CCairoCanvas() {
    Stroke();
}

void CCairoCanvas::Stroke() {
    if (m_open) {
        cairo_set_source_rgb(m_cr, (m_pen.m_color & 0xFF) / 255.0, ((m_pen.m_color >> 8) & 0xFF) / 255.0,
                             ((m_pen.m_color >> 16) & 0xFF) / 255.0);
        cairo_set_line_width(m_cr, m_pen.m_width);
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(m_cr);
        m_open = false;
        m_continues = false;
    }
}

tagCanvasPen CCairoCanvas::SelectPen(const tagCanvasPen& pen) {
    // Must come before m_pen changes, since the gathered lines belong to the old pen.
    Stroke();
    const tagCanvasPen previous = m_pen;
    m_pen = pen;
    return previous;
}

void CCairoCanvas::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
    // The path stays open; the next line merely starts a new subpath.
    m_continues = false;
}

void CCairoCanvas::LineTo(int x, int y) {
    if (!m_open) {
        cairo_new_path(m_cr);
        m_open = true;
        m_continues = false;
    }
    if (!m_continues) {
        cairo_move_to(m_cr, m_x, m_y);
        m_continues = true;
    }
    cairo_line_to(m_cr, x, y);
    m_x = x;
    m_y = y;
}
