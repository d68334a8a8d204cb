#pragma once
// Pen strokes made ready for satin columns: the stroke fonts draw a heavy stroke as two or
// three pen lines side by side and end some strokes in a small curl; sewn one by one these
// lines give crossed, doubled satin. Here they become single strokes that carry their width.

#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

struct PenOptions {
    double pen = 10;     // column width of a single pen line, font units
    double reach = 8;    // pen lines this close beside a stroke belong to it
    double gain = 1.5;   // how much each unit of spread between pen lines widens the column
};

// Folds every stroke that runs beside a longer one, within `reach` nearly all along, into it:
// the longer stroke moves to the middle of its pen lines and gets the width pen + gain x their
// spread at each point. Every stroke of the glyph then carries widths.
void FoldPenLines(StrokeGlyph& glyph, const PenOptions& options);

// A stroke that begins or ends in a curl smaller than about twice its width (a ball
// terminal) loses the curl, and a round dot takes its place.
void CurlsToDots(StrokeGlyph& glyph);

// A round dot of the given diameter as a stroke: a centre line across it whose widths follow
// the circle.
Stroke RoundDot(Vec centre, double diameter);

} // namespace stitchfonts
