/*
 * Appends each drawing call to m_ops instead of drawing it, and turns that list into text on
 * request.
 */
#include "embroidery/RecordingCanvas.h"

#include <cstdio>

// Hands back the pen selected before, so a caller can reselect it later; that reselection is
// recorded as well.
tagCanvasPen CRecordingCanvas::SelectPen(const tagCanvasPen& pen) {
    const tagCanvasPen previous = m_pen;
    m_pen = pen;
    m_ops.push_back({CANVAS_OP_PEN, 0, 0, pen});
    return previous;
}

void CRecordingCanvas::MoveTo(int x, int y) { m_ops.push_back({CANVAS_OP_MOVE, x, y, {}}); }

void CRecordingCanvas::LineTo(int x, int y) { m_ops.push_back({CANVAS_OP_LINE, x, y, {}}); }

std::string CRecordingCanvas::Describe() const {
    std::string text;
    char line[64];
    for (const tagCanvasOp& op : m_ops) {
        // A pen style other than dot prints as solid, and a kind that is neither pen nor line
        // prints as move.
        if (op.m_kind == CANVAS_OP_PEN) {
            std::snprintf(line, sizeof line, "pen 0x%06x %d %s\n", static_cast<unsigned>(op.m_pen.m_color),
                          op.m_pen.m_width, op.m_pen.m_style == CANVAS_PEN_DOT ? "dot" : "solid");
        } else {
            std::snprintf(line, sizeof line, "%s %d %d\n", op.m_kind == CANVAS_OP_LINE ? "line" : "move",
                          op.m_x, op.m_y);
        }
        text += line;
    }
    return text;
}
