#pragma once

#include "embroidery/GlyphWriter.h"
#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

enum class StitchKind {
    Satin,      // a satin column along every stroke
    Taper,      // a satin column that swells from minWidth at the ends to width in the middle
    Run,        // one running stitch along every stroke
    TripleRun,  // a running stitch sewn forth, back and forth again (a bolder line)
};

// How the strokes of a font are sewn.
struct StitchStyle {
    StitchKind kind = StitchKind::Satin;
    double width = 16;        // satin width, font units
    double minWidth = 6;      // narrowest satin (taper ends, traced outlines)
    double maxWidth = 40;     // widest satin of a traced outline
    double runStep = 20;      // running stitch length, font units
    double simplify = 0.8;    // how far a simplified stroke may stray, font units
    bool reorder = true;      // sew the strokes in the order that needs the shortest jumps
    int splitHeight = 150;    // above this height (0.1 mm, sewn) long satin stitches are split
    bool splitAlways = false; // split long satin stitches at every size
    int verticalGap = 10;     // room below the ink in vertical layouts
    double mitreDegrees = 100; // satin corners up to this turn are mitred, sharper ones split,
    double longestMitre = 28;  // as are those whose mitred rung would be longer
    double nibDegrees = 0;     // not 0: widths as a broad nib held at this angle draws them
};

// Sews a stroke glyph into a glyph block: wide coordinates, start point (0, 0) on the
// baseline, the advance of the stroke glyph and extents, height and vertical advance from
// its ink. A glyph without strokes becomes a blank that only advances.
CGlyphWriter StitchGlyph(const StrokeGlyph& glyph, const StitchStyle& style);
// A blank glyph (a space) of the given advance and height.
CGlyphWriter BlankGlyph(double advance, double height);

} // namespace stitchfonts
