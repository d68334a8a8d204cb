#pragma once

#include <string>
#include <vector>

#include "embroidery/Canvas.h"

// What one printed page holds, worked out without a printer: the bands of the page image
// with their places on the paper, the lines and circles of the marks, and the texts. All
// paper coordinates are 0.1 mm with y up, the origin at the top-left corner of the printer's
// printable area (the printer mapping of the layout printing).

// A band of the page image copied 1:1 onto the paper. The page image is never made whole:
// each band is drawn on its own raster of one pixel per 0.1 mm (CEmbPrint::RenderStrip).
struct tagPrintStrip {
    int imageX = 0;  // the band's top-left in the page image: x right, y down from the image top
    int imageY = 0;
    int width = 0;   // 0.1 mm, which are also the pixels of its raster
    int height = 0;
    int paperX = 0;  // its top-left on the paper
    int paperY = 0;
};

struct tagPrintLine {
    tagCanvasPoint from;
    tagCanvasPoint to;
    tagCanvasPen pen;
};

// A circle outlined with the pen, not filled.
struct tagPrintCircle {
    tagCanvasPoint centre;
    int radius = 0;
    tagCanvasPen pen;
};

// A line of text in the print font; `at` is the top of the text, at its left end or, when
// centred, at its middle.
struct tagPrintText {
    tagCanvasPoint at;
    std::u16string text;
    bool centred = false;
};

// Drawn in this order: strips, lines, circles, texts.
struct tagPrintPage {
    std::vector<tagPrintStrip> strips;
    std::vector<tagPrintLine> lines;
    std::vector<tagPrintCircle> circles;
    std::vector<tagPrintText> texts;

    bool IsBlank() const { return strips.empty() && lines.empty() && circles.empty() && texts.empty(); }
};

// The paper as the printer reports it, in 0.1 mm: its whole size and where the printable
// area's top-left corner lies on it.
struct tagPrintPaper {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// The print font: a Swiss sans serif whose em is 3.6 mm, weight 200.
constexpr int kPrintFontHeight = 36;
constexpr int kPrintFontWeight = 200;
