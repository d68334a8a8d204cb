/*
 * Turns shapes into strokes by way of pixel pictures. One route renders a font character, thins it
 * to its skeleton and keeps the local width at each point; the other inks existing strokes with a
 * round pen and takes the boundaries of the ink as new strokes. Both come back from pixels with y
 * down to font units with y up, so the way back must use the same scale and origin as the picture.
 */
#include "tools/stitchfonts/ShapeTracing.h"

#include <cmath>

namespace stitchfonts {

StrokeGlyph CentreLineGlyph(const COutlineFont& font, char32_t ch, double em, int ppem, double widthScale) {
    StrokeGlyph out;
    COutlineFont::Picture pic;
    if (!font.Render(ch, ppem, pic)) return out;
    const double u = em / ppem;
    out.advance = pic.advance * u;
    for (const SkeletonPath& path : TraceSkeleton(pic.image)) {
        Stroke s;
        for (std::size_t i = 0; i < path.pts.size(); ++i) {
            s.pts.push_back({(path.pts[i].x - pic.originX) * u, (pic.originY - path.pts[i].y) * u});
            s.widths.push_back(2 * path.radius[i] * u * widthScale);
        }
        // Smooth the widths: the pixel distances step by whole pixels.
        std::vector<double> w = s.widths;
        // Reads the old widths and writes to the copy, so a smoothed value does not feed the next
        // one: widths 4, 8, 4 give 6 in the middle. The two end points keep their own width.
        for (std::size_t i = 1; i + 1 < w.size(); ++i) w[i] = (s.widths[i - 1] + 2 * s.widths[i] + s.widths[i + 1]) / 4;
        s.widths = w;
        out.strokes.push_back(std::move(s));
    }
    return out;
}

namespace {

// A stroke glyph inked with a round pen into a picture, and the way back to font units.
struct Inked {
    CBitImage image;
    Box box;
    double margin = 0;
    double ppu = 1;
    Vec FromPixel(Vec p) const { return {p.x / ppu + box.minX - margin, box.maxY + margin - p.y / ppu}; }
};

Inked Ink(const StrokeGlyph& glyph, double penWidth, double ppu) {
    Inked out;
    out.box = glyph.InkBox();
    out.ppu = ppu;
    // Leaves half a pen and four pixels blank beyond the ink: with pen 2 at 10 pixels per unit the
    // margin is 24 pixels and the pen reaches 10 of them.
    out.margin = penWidth + 4 / ppu;
    const int w = static_cast<int>(std::ceil((out.box.Width() + 2 * out.margin) * ppu));
    const int h = static_cast<int>(std::ceil((out.box.Height() + 2 * out.margin) * ppu));
    auto toPixel = [&](Vec v) { return Vec{(v.x - out.box.minX + out.margin) * ppu, (out.box.maxY + out.margin - v.y) * ppu}; };
    out.image = CBitImage(w, h);
    const double r = penWidth / 2 * ppu;
    for (const Stroke& s : glyph.strokes) {
        if (s.pts.size() == 1) out.image.DrawThickLine(toPixel(s.pts[0]), toPixel(s.pts[0]), r * 1.1);
        for (std::size_t i = 1; i < s.pts.size(); ++i) out.image.DrawThickLine(toPixel(s.pts[i - 1]), toPixel(s.pts[i]), r);
    }
    return out;
}

} // namespace

StrokeGlyph HollowGlyph(const StrokeGlyph& glyph, double penWidth, double pixelsPerUnit) {
    StrokeGlyph out;
    out.advance = glyph.advance;
    if (glyph.InkBox().Empty()) return out;
    const Inked inked = Ink(glyph, penWidth, pixelsPerUnit);
    for (const Polyline& loop : TraceContours(inked.image)) {
        Polyline p;
        for (Vec v : loop) p.push_back(inked.FromPixel(v));
        // The pixel steps smoothed away (each point averaged with its neighbours round the loop).
        for (int pass = 0; pass < 3 && p.size() > 4; ++pass) {
            const std::size_t n = p.size() - 1;   // the first point is repeated at the end
            Polyline q(p.size());
            // The indices wrap over the n distinct points and leave out the repeated last one,
            // which would otherwise count twice; q[n] then closes the loop again.
            for (std::size_t i = 0; i < n; ++i) q[i] = (p[(i + n - 1) % n] + p[i] * 2 + p[(i + 1) % n]) * 0.25;
            q[n] = q[0];
            p = std::move(q);
        }
        if (PolylineLength(p) > penWidth) out.AddPolyline(std::move(p));
    }
    return out;
}

} // namespace stitchfonts
