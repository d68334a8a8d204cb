#pragma once
// Satin columns along a pen stroke, laid out as the lettering generator sews them: between two
// rungs it spreads its stitches evenly along two rails, straight or circular (a circle through
// a first, middle and last rail point), as many as the rails' mean length allows at the chosen
// density. So a column is best written as few, long pieces whose rails follow the stroke's
// edges closely: the stitches then keep their spacing and turn gradually round curves.

#include <vector>

#include "tools/stitchfonts/Geometry.h"

namespace stitchfonts {

// One rung across a column: its point on rail A and on rail B (whole font units once laid).
struct Rung {
    Vec a, b;
};

// A piece of a column after the rung before it: straight rails to `end`, or circular rails
// through `mid` to `end`.
struct ColumnPiece {
    bool arc = false;
    Rung mid;
    Rung end;
};

struct SatinColumn {
    Rung start;
    std::vector<ColumnPiece> pieces;
    // Every rung in sewing order (the middle rungs of arcs included).
    std::vector<Rung> Rungs() const;
};

struct ColumnOptions {
    double cornerDegrees = 50;   // a stroke turning more at one point has a corner there
    double mitreDegrees = 100;   // corners up to this turn are mitred, sharper ones split
    double longestMitre = 28;    // nor is a corner mitred whose rung would be longer (or longer
                                 // than 1.2 times the width, where that is more)
    double tolerance = 0.9;      // how far the sewn rails may stray from the stroke's edges
};

// The columns of a stroke of the given width at each point. A closed stroke (first point
// repeated at the end) gives columns that close on themselves. Corners turning up to
// mitreDegrees keep one column with a mitred rung; sharper ones end the column just past the
// corner and start another. On the inside of a curve tighter than half the width the column
// moves outwards, keeping its width, so that no stitch crosses the one before it.
std::vector<SatinColumn> LayColumns(const Polyline& centre, const std::vector<double>& widths,
                                    const ColumnOptions& options = {});

} // namespace stitchfonts
