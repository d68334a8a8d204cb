#include "tools/stitchfonts/GlyphStitcher.h"

#include <algorithm>
#include <cmath>

namespace stitchfonts {

namespace {

constexpr double kPi = 3.141592653589793;

tagGlyphPoint Round(Vec v) { return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; }

bool IsClosed(const Stroke& s) { return s.pts.size() > 2 && Length(s.pts.front() - s.pts.back()) < 1e-6; }

Stroke Reversed(Stroke s) {
    std::reverse(s.pts.begin(), s.pts.end());
    std::reverse(s.widths.begin(), s.widths.end());
    return s;
}

// A closed stroke started at its point nearest to `from`.
Stroke RotatedToNearest(const Stroke& s, Vec from) {
    std::size_t best = 0;
    for (std::size_t i = 1; i + 1 < s.pts.size(); ++i) {
        if (Length(s.pts[i] - from) < Length(s.pts[best] - from)) best = i;
    }
    Stroke out;
    out.run = s.run;
    const std::size_t n = s.pts.size() - 1;
    for (std::size_t k = 0; k <= n; ++k) {
        out.pts.push_back(s.pts[(best + k) % n]);
        if (!s.widths.empty()) out.widths.push_back(s.widths[(best + k) % n]);
    }
    return out;
}

// The strokes in sewing order: each next stroke is the one whose start (or end, sewn
// backwards) lies nearest to where the needle stands.
std::vector<Stroke> SewingOrder(std::vector<Stroke> strokes, bool reorder) {
    if (!reorder || strokes.size() < 2) return strokes;
    std::vector<Stroke> out{strokes.front()};
    strokes.erase(strokes.begin());
    while (!strokes.empty()) {
        const Vec at = out.back().pts.back();
        std::size_t best = 0;
        bool reverse = false;
        double bestD = 1e300;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const Stroke& s = strokes[i];
            double d = Length(s.pts.front() - at);
            if (IsClosed(s)) {
                for (Vec v : s.pts) d = std::min(d, Length(v - at));
            }
            if (d < bestD) { bestD = d; best = i; reverse = false; }
            const double e = Length(s.pts.back() - at);
            if (!IsClosed(s) && e < bestD) { bestD = e; best = i; reverse = true; }
        }
        Stroke next = strokes[best];
        strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(best));
        if (IsClosed(next)) next = RotatedToNearest(next, at);
        out.push_back(reverse ? Reversed(next) : next);
    }
    return out;
}

// Simplifies a stroke, keeping each kept point's width.
Stroke Simplified(const Stroke& s, double tolerance) {
    Stroke out;
    out.run = s.run;
    for (std::size_t i : SimplifyIndices(s.pts, tolerance)) {
        out.pts.push_back(s.pts[i]);
        if (!s.widths.empty()) out.widths.push_back(s.widths[i]);
    }
    return out;
}

struct Rung {
    Vec a, b;
};

double WidthAt(const Stroke& s, const StitchStyle& style, std::size_t i, double along, double total) {
    if (!s.widths.empty()) return std::clamp(s.widths[i], style.minWidth, style.maxWidth);
    if (style.kind == StitchKind::Taper && total > 0) {
        return style.minWidth + (style.width - style.minWidth) * std::sin(kPi * std::clamp(along / total, 0.0, 1.0));
    }
    return style.width;
}

// The rungs of a satin column: one across each point, two across a sharp corner (one square to
// each side of it), so that the column pivots round the corner instead of crossing itself.
std::vector<Rung> SatinRungs(const Stroke& s, const StitchStyle& style) {
    std::vector<Rung> rungs;
    const Polyline& p = s.pts;
    const double total = PolylineLength(p);
    double along = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i > 0) along += Length(p[i] - p[i - 1]);
        const double half = WidthAt(s, style, i, along, total) / 2;
        const Vec din = i > 0 ? Unit(p[i] - p[i - 1]) : Unit(p[1] - p[0]);
        const Vec dout = i + 1 < p.size() ? Unit(p[i + 1] - p[i]) : din;
        const double turn = std::atan2(std::abs(Cross(din, dout)), Dot(din, dout));
        if (turn < 50 * kPi / 180) {
            const Vec n = Unit(Normal(din) + Normal(dout)) * (1.0 / std::cos(turn / 2));
            rungs.push_back({p[i] + n * half, p[i] - n * half});
        } else {
            rungs.push_back({p[i] + Normal(din) * half, p[i] - Normal(din) * half});
            rungs.push_back({p[i] + Normal(dout) * half, p[i] - Normal(dout) * half});
        }
    }
    return rungs;
}

class Sewer {
public:
    Sewer(CGlyphWriter& w, const StitchStyle& style) : m_w(w), m_style(style) {}

    void Sew(const Stroke& s) {
        if (s.pts.size() == 1) {
            Dot(s.pts.front(), s.widths.empty() ? m_style.width : s.widths.front());
        } else if (!s.run && (m_style.kind == StitchKind::Satin || m_style.kind == StitchKind::Taper)) {
            Satin(s);
        } else {
            Run(s);
        }
    }

    Box ink;

private:
    void Move(Vec v) {
        const tagGlyphPoint p = Round(v);
        m_w.Move(p.x, p.y);
        Ink(v);
    }
    void Ink(Vec v) { ink.Add(v); }

    void Satin(const Stroke& s) {
        const std::vector<Rung> rungs = SatinRungs(s, m_style);
        Move(rungs[0].a);
        for (std::size_t i = 0; i < rungs.size(); ++i) {
            Ink(rungs[i].a);
            Ink(rungs[i].b);
        }
        m_w.Satin(Round(rungs[0].a), Round(rungs[0].b), Round(rungs[1].a), Round(rungs[1].b));
        for (std::size_t i = 2; i < rungs.size(); ++i) m_w.SatinOn(Round(rungs[i].a), Round(rungs[i].b));
    }

    void Run(const Stroke& s) {
        const Polyline p = Resample(s.pts, m_style.runStep);
        Move(p.front());
        for (std::size_t i = 1; i < p.size(); ++i) {
            Line(p[i]);
            if (m_style.kind == StitchKind::TripleRun && !s.run) {
                Line(p[i - 1]);
                Line(p[i]);
            }
        }
    }

    void Line(Vec v) {
        const tagGlyphPoint p = Round(v);
        m_w.Line(p.x, p.y);
        Ink(v);
    }

    // A dot: a short satin block, or a few stitches in place for running styles.
    void Dot(Vec c, double width) {
        if (m_style.kind == StitchKind::Satin || m_style.kind == StitchKind::Taper) {
            const double h = std::max(width, 6.0) / 2;
            Stroke block{{{c.x, c.y - h}, {c.x, c.y + h}}, {width * 0.9, width * 0.9}};
            Satin(block);
            return;
        }
        const double r = std::max(3.0, m_style.width / 4);
        Move(c);
        for (Vec d : {Vec{r, 0}, Vec{0, r}, Vec{-r, 0}, Vec{0, -r}, Vec{0, 0}}) {
            const tagGlyphPoint p = Round(c + d);
            m_w.Stitch(p.x, p.y);
            Ink(c + d);
        }
    }

    CGlyphWriter& m_w;
    const StitchStyle& m_style;
};

} // namespace

CGlyphWriter BlankGlyph(double advance, double height) {
    return CGlyphWriter().Blank().Wide().Advance(static_cast<int>(std::lround(advance)))
        .Height(static_cast<int>(std::lround(height))).End();
}

CGlyphWriter StitchGlyph(const StrokeGlyph& glyph, const StitchStyle& style) {
    if (glyph.Empty()) return BlankGlyph(glyph.advance, 0);
    std::vector<Stroke> strokes;
    for (const Stroke& s : glyph.strokes) {
        Stroke simple = s.pts.size() > 2 ? Simplified(s, style.simplify) : s;
        if (simple.pts.size() == 2 && Length(simple.pts[1] - simple.pts[0]) < 1e-6) simple.pts.resize(1);
        strokes.push_back(std::move(simple));
    }
    strokes = SewingOrder(std::move(strokes), style.reorder);

    CGlyphWriter w;
    w.Wide().Start(0, 0);
    if (style.splitAlways) w.SplitOn();
    Sewer sewer(w, style);
    for (const Stroke& s : strokes) sewer.Sew(s);
    w.End();

    const Box& b = sewer.ink;
    const int advance = static_cast<int>(std::lround(glyph.advance));
    w.Advance(advance)
        .Extents(std::max(0, static_cast<int>(std::lround(-b.minX))),
                 std::max(0, static_cast<int>(std::lround(b.maxX)) - advance))
        .Height(std::max(1, static_cast<int>(std::lround(b.maxY))))
        .VerticalAdvance(std::max(0, static_cast<int>(std::lround(-b.minY))) + style.verticalGap)
        .SplitHeight(style.splitHeight);
    return w;
}

} // namespace stitchfonts
