#include "tools/stitchfonts/GlyphStitcher.h"

#include <algorithm>
#include <cmath>

#include "tools/stitchfonts/PenStrokes.h"
#include "tools/stitchfonts/SatinColumns.h"

namespace stitchfonts {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLongestTravel = 26;   // longest single stitch from one column to the next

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

double DistanceToLine(const Polyline& p, Vec q) {
    double best = Length(q - p.front());
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vec ab = p[i + 1] - p[i];
        const double t = std::clamp(Dot(q - p[i], ab) / std::max(1e-9, Dot(ab, ab)), 0.0, 1.0);
        best = std::min(best, Length(q - (p[i] + ab * t)));
    }
    return best;
}

// The strokes in sewing order starting with `first` (sewn backwards when `reversed`): each
// next stroke is the one whose start (or end, sewn backwards) lies nearest to where the needle
// stands, or, when `travel`, on the stroke sewn last (the needle can run back along it).
// `jumped` is how far the needle jumps.
std::vector<Stroke> GreedyOrder(std::vector<Stroke> strokes, std::size_t first, bool reversed, bool travel,
                                double& jumped) {
    std::vector<Stroke> out{reversed ? Reversed(strokes[first]) : strokes[first]};
    strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(first));
    jumped = 0;
    while (!strokes.empty()) {
        const Stroke& last = out.back();
        const Vec at = last.pts.back();
        auto cost = [&](Vec v) {
            return travel && !last.run && last.pts.size() > 1 && DistanceToLine(last.pts, v) <= 1.5 ? 0.0 : Length(v - at);
        };
        std::size_t best = 0;
        bool reverse = false;
        double bestD = 1e300;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const Stroke& s = strokes[i];
            double d = cost(s.pts.front());
            if (IsClosed(s)) {
                for (Vec v : s.pts) d = std::min(d, Length(v - at));
            }
            if (d < bestD) { bestD = d; best = i; reverse = false; }
            const double e = cost(s.pts.back());
            if (!IsClosed(s) && e < bestD) { bestD = e; best = i; reverse = true; }
        }
        jumped += bestD;
        Stroke next = strokes[best];
        strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(best));
        if (IsClosed(next)) next = RotatedToNearest(next, at);
        out.push_back(reverse ? Reversed(next) : next);
    }
    return out;
}

// The strokes in the order, beginning with any stroke either way round, that needs the
// shortest jumps; running-stitch fonts also travel back along lines they have sewn.
std::vector<Stroke> SewingOrder(std::vector<Stroke> strokes, bool reorder, bool travel) {
    if (!reorder || strokes.size() < 2) return strokes;
    double best = 1e300;
    std::vector<Stroke> order;
    // Every beginning is tried for the strokes of a letter; a glyph of many strokes (a kanji)
    // begins with its first.
    const std::size_t firsts = strokes.size() <= 12 ? strokes.size() : 1;
    for (std::size_t first = 0; first < firsts; ++first) {
        for (bool reversed : {false, true}) {
            if (reversed && IsClosed(strokes[first])) continue;
            double jumped = 0;
            std::vector<Stroke> candidate = GreedyOrder(strokes, first, reversed, travel, jumped);
            if (jumped < best - 1e-9) {
                best = jumped;
                order = std::move(candidate);
            }
        }
    }
    return order;
}

// Simplifies a stroke, keeping each kept point's width.
Stroke Simplified(const Stroke& s, double tolerance) {
    Stroke out;
    out.run = s.run;
    for (std::size_t i : SimplifyIndices(s.pts, tolerance, s.widths.empty() ? nullptr : &s.widths)) {
        out.pts.push_back(s.pts[i]);
        if (!s.widths.empty()) out.widths.push_back(s.widths[i]);
    }
    return out;
}

double WidthAt(const Stroke& s, const StitchStyle& style, std::size_t i, double along, double total) {
    double width = s.widths.empty() ? style.width : s.widths[i];
    if (style.nibDegrees != 0 && s.pts.size() > 1) {
        // A broad nib held at a slant: strokes across its edge are broad, along it thin.
        const Vec before = i > 0 ? Unit(s.pts[i] - s.pts[i - 1]) : Vec{};
        const Vec after = i + 1 < s.pts.size() ? Unit(s.pts[i + 1] - s.pts[i]) : Vec{};
        const double a = style.nibDegrees * kPi / 180;
        const double across = std::abs(Cross(Unit(before + after), Vec{std::cos(a), std::sin(a)}));
        width = style.minWidth + (width - style.minWidth) * across;
    }
    if (style.kind == StitchKind::Taper && total > 0) {
        width = style.minWidth + (width - style.minWidth) * std::sin(kPi * std::clamp(along / total, 0.0, 1.0));
    }
    return std::clamp(width, style.minWidth, style.maxWidth);
}

// The column width at each point of a stroke.
std::vector<double> Widths(const Stroke& s, const StitchStyle& style) {
    std::vector<double> out;
    const double total = PolylineLength(s.pts);
    double along = 0;
    for (std::size_t i = 0; i < s.pts.size(); ++i) {
        if (i > 0) along += Length(s.pts[i] - s.pts[i - 1]);
        out.push_back(WidthAt(s, style, i, along, total));
    }
    return out;
}

Polyline RunPoints(const Polyline& line, double step) {
    const Polyline p = RemoveNearDuplicates(line, std::min(4.0, 0.25 * step));
    Polyline out{p.front()};
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int n = std::max(1, static_cast<int>(std::ceil(Length(p[i] - p[i - 1]) / step)));
        for (int k = 1; k <= n; ++k) out.push_back(Lerp(p[i - 1], p[i], static_cast<double>(k) / n));
    }
    return out;
}

Rung Swapped(Rung r) { return {r.b, r.a}; }

// The column with its rails swapped (the same stitches, each sewn the other way across).
SatinColumn Mirrored(SatinColumn c) {
    c.start = Swapped(c.start);
    for (ColumnPiece& p : c.pieces) {
        p.mid = Swapped(p.mid);
        p.end = Swapped(p.end);
    }
    return c;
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
        m_at = v;
        m_started = true;
    }
    void Ink(Vec v) { ink.Add(v); }

    void Satin(const Stroke& s) {
        const std::vector<double> widths = Widths(s, m_style);
        ColumnOptions options;
        options.mitreDegrees = m_style.mitreDegrees;
        options.longestMitre = m_style.longestMitre;
        for (SatinColumn column : LayColumns(s.pts, widths, options)) {
            if (column.pieces.empty()) continue;
            if (m_started && Length(column.start.b - m_at) < Length(column.start.a - m_at)) column = Mirrored(column);
            Column(column);
        }
    }

    // A column: a single stitch to its start when it lies close to the needle, else a jump.
    void Column(const SatinColumn& c) {
        const double reach = std::min(kLongestTravel, 1.5 * Length(c.start.a - c.start.b) + 4);
        if (m_started && Length(c.start.a - m_at) <= reach) {
            const tagGlyphPoint p = Round(c.start.a);
            m_w.Stitch(p.x, p.y);
        } else {
            Move(c.start.a);
        }
        Rung from = c.start;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const ColumnPiece& p = c.pieces[i];
            const bool first = i == 0;
            if (p.arc && first) {
                m_w.SatinArc(Round(from.a), Round(from.b), Round(p.mid.a), Round(p.mid.b), Round(p.end.a), Round(p.end.b));
            } else if (p.arc) {
                m_w.SatinArcOn(Round(p.mid.a), Round(p.mid.b), Round(p.end.a), Round(p.end.b));
            } else if (first) {
                m_w.Satin(Round(from.a), Round(from.b), Round(p.end.a), Round(p.end.b));
            } else {
                m_w.SatinOn(Round(p.end.a), Round(p.end.b));
            }
            from = p.end;
        }
        for (const Rung& r : c.Rungs()) {
            Ink(r.a);
            Ink(r.b);
        }
        m_at = from.b;
        m_started = true;
    }

    // A running stitch through the stroke's own points (so that curves stay round), long
    // segments cut into stitches of at most runStep, very short ones left out.
    void Run(const Stroke& s) {
        const Polyline p = RunPoints(s.pts, m_style.runStep);
        if (!TravelBack(p.front())) Move(p.front());
        for (std::size_t i = 1; i < p.size(); ++i) {
            Line(p[i]);
            if (m_style.kind == StitchKind::TripleRun && !s.run) {
                Line(p[i - 1]);
                Line(p[i]);
            }
        }
        m_lastRun = s.run ? Polyline{} : p;
    }

    // When a line starts on the line sewn just before (a T or a fork), the needle runs back
    // along that line to it instead of jumping: the stitches fall on stitches already there.
    bool TravelBack(Vec start) {
        if (m_lastRun.size() < 2 || Length(m_lastRun.back() - m_at) > 0.5) return false;
        for (std::size_t i = m_lastRun.size() - 1; i > 0; --i) {
            const Vec a = m_lastRun[i], b = m_lastRun[i - 1];
            const Vec ab = b - a;
            const double t = std::clamp(stitchfonts::Dot(start - a, ab) / std::max(1e-9, stitchfonts::Dot(ab, ab)), 0.0, 1.0);
            if (Length(start - (a + ab * t)) <= 1.5) {
                for (std::size_t k = m_lastRun.size() - 2; k >= i; --k) Line(m_lastRun[k]);
                if (Length(start - m_at) > 0.5) Line(start);
                return true;
            }
        }
        return false;
    }

    void Line(Vec v) {
        const tagGlyphPoint p = Round(v);
        m_w.Line(p.x, p.y);
        Ink(v);
        m_at = v;
    }

    // A dot: a round satin dot, or a few stitches in place for running styles.
    void Dot(Vec c, double width) {
        if (m_style.kind == StitchKind::Satin || m_style.kind == StitchKind::Taper) {
            Satin(RoundDot(c, std::max(width, 6.0)));
            return;
        }
        const double r = std::max(3.0, m_style.width / 4);
        Move(c);
        for (Vec d : {Vec{r, 0}, Vec{0, r}, Vec{-r, 0}, Vec{0, -r}, Vec{0, 0}}) {
            const tagGlyphPoint p = Round(c + d);
            m_w.Stitch(p.x, p.y);
            Ink(c + d);
        }
        m_at = c;
    }

    CGlyphWriter& m_w;
    const StitchStyle& m_style;
    Vec m_at;                // where the needle stands
    bool m_started = false;  // the glyph has sewn something
    Polyline m_lastRun;      // the running line sewn last, while the needle stands at its end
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
    const bool running = style.kind == StitchKind::Run || style.kind == StitchKind::TripleRun;
    strokes = SewingOrder(std::move(strokes), style.reorder, running);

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
