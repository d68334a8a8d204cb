#pragma once

// The renderer's calls stroked by cairo, for the comparisons with our raster: one path per pen,
// in the raster's pixel coordinates, pixel centres at half units as cairo wants for one-pixel
// lines. A path is stroked when the pen changes and after every `chunk` lines: cairo strokes
// short paths much faster than long self-crossing ones.
#if BRODALINE_HAVE_CAIRO

#include <cairo.h>

#include <vector>

#include "embroidery/ColorData.h"
#include "embroidery/RecordingCanvas.h"

namespace benchcairo {

// ops are in device pixels about (originX, originY), y up when yUp is set.
inline void Stroke(cairo_t* cr, const std::vector<tagCanvasOp>& ops, int originX, int originY, bool yUp, int chunk) {
    auto px = [&](int x) { return originX + x + 0.5; };
    auto py = [&](int y) { return (yUp ? originY - y : originY + y) + 0.5; };
    double cx = 0, cy = 0;
    int lines = 0;
    for (const tagCanvasOp& op : ops) {
        switch (op.m_kind) {
        case CANVAS_OP_PEN:
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, ColorRefRed(op.m_pen.m_color) / 255.0, ColorRefGreen(op.m_pen.m_color) / 255.0,
                                 ColorRefBlue(op.m_pen.m_color) / 255.0);
            cairo_set_line_width(cr, op.m_pen.m_width);
            cairo_move_to(cr, cx, cy);
            break;
        case CANVAS_OP_MOVE:
            cx = px(op.m_x);
            cy = py(op.m_y);
            cairo_move_to(cr, cx, cy);
            break;
        default:
            cx = px(op.m_x);
            cy = py(op.m_y);
            cairo_line_to(cr, cx, cy);
            if (++lines % chunk == 0) {
                cairo_stroke(cr);
                cairo_move_to(cr, cx, cy);
            }
            break;
        }
    }
    cairo_stroke(cr);
}

} // namespace benchcairo

#endif
