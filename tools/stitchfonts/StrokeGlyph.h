#pragma once

#include <functional>
#include <vector>

#include "tools/stitchfonts/Geometry.h"

namespace stitchfonts {

// One pen stroke: a polyline, or a single point for a dot. `widths`, when not empty, gives the
// width of a satin column at each point (outlines traced to their centre lines keep the width
// of the shape they came from).
struct Stroke {
    Polyline pts;
    std::vector<double> widths;
    bool run = false;   // always a running stitch (a travel line between motifs)
};

// A glyph as strokes in font units: baseline at y = 0, the start point at x = 0, y up.
struct StrokeGlyph {
    std::vector<Stroke> strokes;
    double advance = 0;

    Box InkBox() const;
    bool Empty() const { return strokes.empty(); }
    void Map(const std::function<Vec(Vec)>& f);
    void Translate(double dx, double dy) { Map([=](Vec v) { return Vec{v.x + dx, v.y + dy}; }); }
    void ScaleAbout(Vec centre, double sx, double sy);
    // Slants the glyph: x grows by k per unit of height.
    void Shear(double k) { Map([=](Vec v) { return Vec{v.x + k * v.y, v.y}; }); }
    void RotateHalfTurn(Vec centre) { ScaleAbout(centre, -1, -1); }
    void Append(const StrokeGlyph& other, double dx = 0, double dy = 0);
    void AddLine(Vec a, Vec b) { strokes.push_back({{a, b}, {}}); }
    void AddDot(Vec c) { strokes.push_back({{c}, {}}); }
    void AddPolyline(Polyline p) { strokes.push_back({std::move(p), {}}); }
    void AddRun(Polyline p) { strokes.push_back({std::move(p), {}, true}); }
};

} // namespace stitchfonts
