/*
 * Measures, moves and joins glyphs by the points of their strokes alone; scaling goes through Map,
 * and stroke widths stay as they are.
 */
#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

Box StrokeGlyph::InkBox() const {
    Box b;
    for (const Stroke& s : strokes) {
        for (Vec v : s.pts) b.Add(v);
    }
    return b;
}

void StrokeGlyph::Map(const std::function<Vec(Vec)>& f) {
    for (Stroke& s : strokes) {
        for (Vec& v : s.pts) v = f(v);
    }
}

void StrokeGlyph::ScaleAbout(Vec centre, double sx, double sy) {
    Map([=](Vec v) { return Vec{centre.x + (v.x - centre.x) * sx, centre.y + (v.y - centre.y) * sy}; });
}

void StrokeGlyph::Append(const StrokeGlyph& other, double dx, double dy) {
    // Taken by value, so the shift leaves the other glyph as it was, while widths and the run flag
    // come along.
    for (Stroke s : other.strokes) {
        for (Vec& v : s.pts) v = {v.x + dx, v.y + dy};
        strokes.push_back(std::move(s));
    }
}

} // namespace stitchfonts
