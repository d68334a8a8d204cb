#pragma once

#include <string>
#include <vector>

#include "embroidery/Canvas.h"

constexpr int CANVAS_OP_PEN = 0;
constexpr int CANVAS_OP_MOVE = 1;
constexpr int CANVAS_OP_LINE = 2;

// One call made on a recording canvas.
struct tagCanvasOp {
    int m_kind = CANVAS_OP_MOVE;
    int m_x = 0;
    int m_y = 0;
    tagCanvasPen m_pen;  // for CANVAS_OP_PEN

    bool operator==(const tagCanvasOp&) const = default;
};

// A canvas that draws nothing and keeps every call in order, for exact comparisons.
class CRecordingCanvas : public CCanvas {
public:
    tagCanvasPen SelectPen(const tagCanvasPen& pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    // The calls as text, one a line: "pen 0x0000ff 1 solid", "move 3 -4", "line 5 6".
    std::string Describe() const;

    std::vector<tagCanvasOp> m_ops;
    tagCanvasPen m_pen;  // the pen now selected
};
