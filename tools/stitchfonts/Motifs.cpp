#include "tools/stitchfonts/Motifs.h"

#include <algorithm>

#include <cmath>
#include <functional>

#include "tools/stitchfonts/PenStrokes.h"

namespace stitchfonts {

namespace {

constexpr double kPi = 3.141592653589793;

// A shape in the unit box (0..1 across, 0..1 up), as strokes (widths in the box's height).
using Shape = std::vector<Stroke>;

Polyline Closed(Polyline p) {
    p.push_back(p.front());
    return p;
}

Polyline Heart(Vec c, double r) {
    Polyline p;
    for (int k = 0; k <= 32; ++k) {
        const double t = 2 * kPi * k / 32 + kPi;   // start and end at the left lobe
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back({c.x + x / 17 * r, c.y + (y + 2) / 17 * r});
    }
    return p;
}

Polyline Star(Vec c, double r, int points, double inner, double turn = kPi / 2) {
    Polyline p;
    for (int k = 0; k <= 2 * points; ++k) {
        const double a = turn + kPi * k / points;
        const double rr = (k % 2 == 0) ? r : r * inner;
        p.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return p;
}

Polyline Polygon(Vec c, double r, int sides, double turn) {
    Polyline p;
    for (int k = 0; k <= sides; ++k) {
        const double a = turn + 2 * kPi * k / sides;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

// A leaf: a satin column along its midrib, swelling from the base and narrowing to the tip.
Stroke Leaf(Vec base, Vec tip, double bulge) {
    Stroke leaf;
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        leaf.pts.push_back(Lerp(base, tip, t));
        leaf.widths.push_back(2 * bulge * std::sin(3.141592653589793 * (0.08 + 0.84 * t)));
    }
    return leaf;
}

// A leaf's outline for running stitches: out along one side of the midrib to the tip and back
// along the other, as wide as the satin leaf.
Stroke LeafOutline(Vec base, Vec tip, double bulge) {
    const Stroke leaf = Leaf(base, tip, bulge);
    const Vec n = Normal(Unit(tip - base));
    Stroke out;
    for (std::size_t i = 0; i < leaf.pts.size(); ++i) out.pts.push_back(leaf.pts[i] + n * (leaf.widths[i] / 2));
    for (std::size_t i = leaf.pts.size(); i-- > 0;) out.pts.push_back(leaf.pts[i] - n * (leaf.widths[i] / 2));
    out.pts.push_back(out.pts.front());
    return out;
}

// A filled heart for satin: a column up the middle as wide as the heart, and a round lobe on
// either side of the top.
std::vector<Stroke> FilledHeart(Vec c, double r) {
    Stroke body;   // from the top down to the point
    for (int k = 10; k >= 0; --k) {
        const double t = k / 10.0;
        body.pts.push_back({c.x, c.y - r + t * 1.3 * r});
        body.widths.push_back(std::max(0.05 * r, 1.9 * r * (1 - std::pow(1 - t, 1.7))));
    }
    std::vector<Stroke> out{body};
    for (int side : {-1, 1}) out.push_back(RoundDot({c.x + side * 0.45 * r, c.y + 0.3 * r}, 1.0 * r));
    return out;
}

// A filled star for satin: a kite along each arm, widest where the arms meet and pointed at
// the middle and at the tip.
std::vector<Stroke> FilledStar(Vec c, double r, int points, double inner, double turn) {
    std::vector<Stroke> out;
    const double waist = r * inner * std::cos(kPi / points);        // where the arm is widest
    const double broad = 2 * r * inner * std::sin(kPi / points);
    for (int k = 0; k < points; ++k) {
        const double a = turn + 2 * kPi * k / points;
        const Vec d{std::cos(a), std::sin(a)};
        Stroke arm;
        for (int j = 0; j <= 10; ++j) {
            const double along = r * j / 10.0;
            arm.pts.push_back(c + d * along);
            const double w = along < waist ? broad * along / waist : broad * (r - along) / (r - waist);
            arm.widths.push_back(std::max(0.03 * r, w));
        }
        out.push_back(std::move(arm));
    }
    return out;
}

// A filled diamond for satin: one column across it from its left corner to its right.
Stroke FilledDiamond(Vec c, double r) {
    Stroke s;
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        s.pts.push_back({c.x - r + 2 * r * t, c.y});
        s.widths.push_back(std::max(0.04, 2 * r * (1 - std::abs(2 * t - 1))));
    }
    return s;
}

// A filled triangle pointing along +x (or -x when flipped) for satin: one column from the
// middle of its base to its tip.
Stroke FilledTriangle(Vec c, double a, bool flipped) {
    Stroke s;
    const double dir = flipped ? -1 : 1;
    for (int k = 0; k <= 6; ++k) {
        const double t = k / 6.0;
        s.pts.push_back({c.x + dir * a * (2 * t - 1), c.y});
        s.widths.push_back(std::max(0.04, 2 * a * (1 - t)));
    }
    return s;
}

Polyline Wave(int periods, double amp, double phase = 0) {
    Polyline p;
    const int n = 16 * periods;
    for (int k = 0; k <= n; ++k) {
        const double t = static_cast<double>(k) / n;
        p.push_back({t, 0.5 + amp * std::sin(2 * kPi * periods * t + phase)});
    }
    return p;
}

Polyline Zigzag(int teeth, double amp) {
    Polyline p{{0, 0.5}};
    for (int k = 0; k < teeth; ++k) {
        p.push_back({(k + 0.25) / teeth, 0.5 + amp});
        p.push_back({(k + 0.75) / teeth, 0.5 - amp});
    }
    p.push_back({1, 0.5});
    return p;
}

Polyline Scallop(int bumps, double amp, bool up) {
    Polyline p;
    for (int b = 0; b < bumps; ++b) {
        for (int k = (b == 0 ? 0 : 1); k <= 10; ++k) {
            const double t = k / 10.0;
            p.push_back({(b + t) / bumps, 0.5 + (up ? 1 : -1) * amp * std::sin(kPi * t)});
        }
    }
    return p;
}

// A motif family: the shape for a variant number.
using Family = std::function<Shape(int variant)>;

Stroke S(Polyline p) { return Stroke{std::move(p), {}, false}; }
// A running-stitch travel line.
Stroke Travel(Vec a, Vec b) { return Stroke{{a, b}, {}, true}; }

// A closed figure that starts at its left between travel lines on the centre line. The needle
// runs along the figure's first half to its rightmost point (hidden under the figure, sewn
// next), sews the figure round from there and leaves from its right, never across it.
Shape Framed(Polyline figure) {
    std::size_t right = 0;
    for (std::size_t i = 0; i + 1 < figure.size(); ++i) {
        if (figure[i].x > figure[right].x) right = i;
    }
    Polyline under(figure.begin(), figure.begin() + static_cast<std::ptrdiff_t>(right) + 1);
    Polyline loop(figure.begin() + static_cast<std::ptrdiff_t>(right), figure.end() - 1);
    loop.insert(loop.end(), figure.begin(), figure.begin() + static_cast<std::ptrdiff_t>(right) + 1);
    return {Travel({0, 0.5}, figure.front()), Stroke{std::move(under), {}, true}, S(std::move(loop)),
            Travel(figure[right], {1, 0.5})};
}

// Filled figures between travel lines from the motif's left to the first and from the last
// to its right.
Shape Filled(std::vector<Stroke> figure) {
    Shape out{Travel({0, 0.5}, figure.front().pts.front())};
    const Vec last = figure.back().pts.back();
    for (Stroke& s : figure) out.push_back(std::move(s));
    out.push_back(Travel(last, {1, 0.5}));
    return out;
}

// The motif families; satin motifs get filled figures and rounded turns where a running
// stitch draws outlines and points.
std::vector<Family> Families(bool satin) {
    return {
        [satin](int v) {
            // A satin zigzag keeps its turns mild enough to mitre: fewer, flatter teeth.
            if (satin) return Shape{S(v % 2 == 0 ? Zigzag(1, 0.25 + 0.07 * (v / 3 % 3)) : Zigzag(2, 0.2))};
            return Shape{S(Zigzag(1 + v % 3, 0.22 + 0.08 * (v / 3 % 3)))};
        },
        [](int v) { return Shape{S(Wave(1 + v % 2, 0.18 + 0.09 * (v / 2 % 3)))}; },
        [](int v) { return Shape{S(Scallop(1 + v % 2, 0.35 + 0.05 * (v / 2 % 2), v / 4 % 2 == 0))}; },
        [satin](int v) {
            const double r = 0.3 + 0.05 * (v % 3);
            if (satin) return Filled({FilledDiamond({0.5, 0.5}, r)});
            return Framed(Closed({{0.5 - r, 0.5}, {0.5, 0.5 - r}, {0.5 + r, 0.5}, {0.5, 0.5 + r}}));
        },
        [](int v) {
            const Polyline c = CirclePoints({0.5, 0.5}, 0.28 + 0.06 * (v % 3), 20, kPi);
            return Framed(c);
        },
        [satin](int v) {
            const double r = 0.36 + 0.05 * (v % 3);
            if (satin) return Filled(FilledHeart({0.5, 0.5}, r * 0.95));
            Polyline h = Heart({0.5, 0.48}, r);
            if (v / 3 % 2 == 1) for (Vec& p : h) p.y = 1 - p.y;
            return Framed(h);
        },
        [satin](int v) {
            const double r = 0.4 + 0.04 * (v % 2);
            const int points = 5 + v / 2 % 2;
            if (satin) return Filled(FilledStar({0.5, 0.5}, r, points, 0.45, kPi / 2));
            return Framed(Star({0.5, 0.5}, r, points, 0.45, kPi));
        },
        [](int v) {
            const double a = 0.3 + 0.05 * (v % 3);
            return Shape{S({{0, 0.5}, {0.5 - a, 0.5}}), S({{0.5 - a, 0.5}, {0.5 + a, 0.5}}),
                         S({{0.5, 0.5 - a}, {0.5, 0.5 + a}}), S({{0.5 + a, 0.5}, {1, 0.5}})};
        },
        [satin](int v) {
            const bool up = v % 2 == 0;
            const double tilt = 0.15 * (v / 2 % 3);
            const Vec base{0.3, 0.5}, tip{0.7 + tilt, up ? 0.95 : 0.05};
            Stroke leaf = satin ? Leaf(base, tip, 0.19) : LeafOutline(base, tip, 0.19);
            return Shape{S({{0, 0.5}, base}), leaf, S({base, {1, 0.5}})};
        },
        [satin](int v) {
            const double a = 0.3 + 0.07 * (v % 3);
            if (satin) return Filled({FilledTriangle({0.5, 0.5}, a, v / 3 % 2 == 1)});
            Polyline tri = v / 3 % 2 == 1 ? Closed({{0.5 - a, 0.5}, {0.5 + a, 0.5 - a}, {0.5 + a, 0.5 + a}})
                                          : Closed({{0.5 - a, 0.5 - a}, {0.5 + a, 0.5}, {0.5 - a, 0.5 + a}});
            return Framed(tri);
        },
        [](int v) {
            const double a = 0.25 + 0.05 * (v % 3);
            return Framed(Closed({{0.5 - a, 0.5 - a}, {0.5 + a, 0.5 - a}, {0.5 + a, 0.5 + a}, {0.5 - a, 0.5 + a}}));
        },
        [](int v) {
            const double a = 0.35 + 0.05 * (v % 2);
            const bool right = v / 2 % 2 == 0;
            Polyline chevron = right ? Polyline{{0.5 - a / 2, 0.5 + a}, {0.5 + a / 2, 0.5}, {0.5 - a / 2, 0.5 - a}}
                                     : Polyline{{0.5 + a / 2, 0.5 + a}, {0.5 - a / 2, 0.5}, {0.5 + a / 2, 0.5 - a}};
            return Shape{S({{0, 0.5}, {1, 0.5}}), S(chevron)};
        },
        [](int v) {
            // A meander (key) of one or two turns.
            const double h = 0.35 + 0.05 * (v % 2);
            return Shape{S({{0, 0.5}, {0, 0.5 - h}, {0.25, 0.5 - h}, {0.25, 0.5 + h}, {0.75, 0.5 + h}, {0.75, 0.5 - h},
                           {1, 0.5 - h}, {1, 0.5}})};
        },
        [satin](int v) {
            // A flower: petals round the centre.
            const int petals = 4 + v % 3;
            Shape s{S({{0, 0.5}, {0.5, 0.5}})};
            for (int k = 0; k < petals; ++k) {
                const double a = 2 * kPi * k / petals + kPi;
                const Vec d{std::cos(a), std::sin(a)};
                const Vec base = Vec{0.5, 0.5} + d * 0.08, tip = Vec{0.5, 0.5} + d * 0.44;
                s.push_back(satin ? Leaf(base, tip, 0.12) : LeafOutline(base, tip, 0.12));
            }
            s.push_back(satin ? RoundDot({0.5, 0.5}, 0.18) : S(CirclePoints({0.5, 0.5}, 0.07, 12, kPi)));
            s.push_back(S({{0.5, 0.5}, {1, 0.5}}));
            return s;
        },
    };
}

StrokeGlyph ShapeGlyph(const Shape& shape, double width, double height, bool travelRuns) {
    StrokeGlyph g;
    g.advance = width;
    for (const Stroke& in : shape) {
        const Polyline& p = in.pts;
        Stroke s;
        for (Vec v : p) s.pts.push_back({v.x * width, v.y * height});
        for (double w : in.widths) s.widths.push_back(w * height);
        s.run = in.run || (travelRuns && p.size() == 2 && std::abs(p[0].y - 0.5) < 1e-9 && std::abs(p[1].y - 0.5) < 1e-9);
        g.strokes.push_back(std::move(s));
    }
    return g;
}

std::vector<StrokeGlyph> Motifs(int count, double height, bool narrow, bool satin) {
    const std::vector<Family> families = Families(satin);
    std::vector<StrokeGlyph> out;
    for (int v = 0; static_cast<int>(out.size()) < count; ++v) {
        for (std::size_t f = 0; f < families.size() && static_cast<int>(out.size()) < count; ++f) {
            const double width = height * (narrow ? 0.8 + 0.2 * (v % 3) : 1.0 + 0.25 * (v % 2));
            Shape shape = families[f](v);
            if (v / 6 % 2 == 1) {
                for (Stroke& p : shape) for (Vec& q : p.pts) q.y = 1 - q.y;   // the mirrored set
            }
            out.push_back(ShapeGlyph(shape, width, height, true));
        }
    }
    return out;
}

} // namespace

std::vector<StrokeGlyph> BorderMotifs(int count, double height) { return Motifs(count, height, false, true); }
std::vector<StrokeGlyph> NormalSewMotifs(int count, double height) { return Motifs(count, height, true, false); }

int MonogramFrameCount() { return 10; }

StrokeGlyph MonogramFrame(int n, double width, double height, Vec centre) {
    StrokeGlyph g;
    const double r = std::max(width, height) / 2;
    const double rx = width / 2, ry = height / 2;
    auto add = [&](Polyline p) { g.AddPolyline(std::move(p)); };
    auto ellipse = [&](double ax, double ay, int seg) {
        Polyline p;
        for (int k = 0; k <= seg; ++k) {
            const double a = -kPi / 2 + 2 * kPi * k / seg;
            p.push_back({centre.x + ax * std::cos(a), centre.y + ay * std::sin(a)});
        }
        return p;
    };
    switch (n) {
    case 1: add(ellipse(r, r, 48)); break;                                           // circle
    case 2: add(Polygon(centre, r * 1.25, 4, -kPi / 2)); break;                      // diamond
    case 3: {                                                                         // shield
        Polyline p{{centre.x, centre.y - ry * 2.0}};
        for (int k = 1; k <= 10; ++k) {
            const double t = k / 10.0;
            p.push_back({centre.x + rx * 1.15 * std::sin(kPi / 2 * std::sqrt(t)), centre.y - ry * 2.0 + ry * 2.3 * t});
        }
        p.push_back({centre.x + rx * 1.15, centre.y + ry * 1.1});
        p.push_back({centre.x + rx * 0.4, centre.y + ry * 1.0});
        p.push_back({centre.x, centre.y + ry * 1.2});
        p.push_back({centre.x - rx * 0.4, centre.y + ry * 1.0});
        p.push_back({centre.x - rx * 1.15, centre.y + ry * 1.1});
        for (int k = 10; k >= 1; --k) {
            const double t = k / 10.0;
            p.push_back({centre.x - rx * 1.15 * std::sin(kPi / 2 * std::sqrt(t)), centre.y - ry * 2.0 + ry * 2.3 * t});
        }
        p.push_back(p.front());
        add(p);
        break;
    }
    case 4: {                                                                         // wreath
        // Two branches on either side, open at the top: a thin stem with leaves along it,
        // pointing upwards and alternately out and in. The needle runs out along each leaf's
        // midrib and sews the leaf back to the stem, so that a branch is sewn in one go: the
        // left one upwards, the right one down from the top.
        const double rr = r * 1.05;
        constexpr int kLeaves = 8;
        for (int side : {-1, 1}) {
            auto angle = [&](double t) { return -kPi / 2 + side * (0.12 + (kPi - 0.5) * t); };
            auto at = [&](double t) { return Vec{centre.x + rr * std::cos(angle(t)), centre.y + rr * std::sin(angle(t))}; };
            auto stem = [&](double from, double to) {
                Stroke s;
                const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(to - from) * 30)));
                for (int k = 0; k <= steps; ++k) {
                    s.pts.push_back(at(from + (to - from) * k / steps));
                    s.widths.push_back(r * 0.045);
                }
                return s;
            };
            std::vector<double> stops{0};
            for (int k = 0; k < kLeaves; ++k) stops.push_back((k + 0.6) / (kLeaves + 0.2));
            stops.push_back(1);
            if (side > 0) std::reverse(stops.begin(), stops.end());
            for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
                g.strokes.push_back(stem(stops[i], stops[i + 1]));
                if (i + 2 == stops.size()) break;
                const double t = stops[i + 1];
                const int k = static_cast<int>(std::lround(t * (kLeaves + 0.2) - 0.6));
                const Vec on = at(t);
                const Vec along{-side * std::sin(angle(t)), side * std::cos(angle(t))};
                const Vec radial{std::cos(angle(t)), std::sin(angle(t))};
                const Vec tip = on + Unit(along * 0.8 + radial * (k % 2 == 0 ? 1.0 : -0.8)) * (r * 0.3);
                g.AddRun({on, tip});
                g.strokes.push_back(Leaf(tip, on, r * 0.085));
            }
        }
        break;
    }
    case 5: add(Polygon(centre, r * 1.35, 4, kPi / 4)); break;                      // square
    case 6: add(Polygon(centre, r * 1.12, 8, kPi / 8)); break;                       // octagon
    case 7: add(Polygon(centre, r * 1.18, 6, 0)); break;                             // hexagon
    case 8: add(ellipse(rx * 1.35, ry * 1.2, 48)); break;                           // oval
    case 9: {                                                                         // scalloped circle
        Polyline p;
        const int bumps = 12;
        for (int k = 0; k <= bumps * 8; ++k) {
            const double a = -kPi / 2 + 2 * kPi * k / (bumps * 8);
            const double rr = r * (1.0 + 0.08 * std::abs(std::sin(bumps * (a + kPi / 2) / 2)));
            p.push_back({centre.x + rr * std::cos(a), centre.y + rr * std::sin(a)});
        }
        add(p);
        break;
    }
    default: add(ellipse(r, r, 48)); add(ellipse(r * 1.15, r * 1.15, 48)); break;   // double circle
    }
    return g;
}

int PictureCharacterCount() { return 8; }

StrokeGlyph PictureCharacter(int n, double size) {
    StrokeGlyph g;
    g.advance = size * 1.1;
    const Vec c{g.advance / 2, size * 0.45};
    const double r = size * 0.42;
    switch (n) {
    case 0: g.AddPolyline(Closed(Heart(c, r))); break;
    case 1: g.AddPolyline(Star(c, r, 5, 0.42)); break;
    case 2: {   // a note
        g.AddPolyline(CirclePoints({c.x - r * 0.35, c.y - r * 0.6}, r * 0.28, 12));
        g.AddLine({c.x - r * 0.07, c.y - r * 0.6}, {c.x - r * 0.07, c.y + r * 0.9});
        g.AddPolyline({{c.x - r * 0.07, c.y + r * 0.9}, {c.x + r * 0.45, c.y + r * 0.55}, {c.x + r * 0.45, c.y + r * 0.2}});
        break;
    }
    case 3: {   // the postal mark
        g.AddLine({c.x - r * 0.7, c.y + r * 0.8}, {c.x + r * 0.7, c.y + r * 0.8});
        g.AddLine({c.x - r * 0.7, c.y + r * 0.35}, {c.x + r * 0.7, c.y + r * 0.35});
        g.AddLine({c.x, c.y + r * 0.35}, {c.x, c.y - r * 0.9});
        break;
    }
    case 4: g.AddPolyline(CirclePoints(c, r, 32, kPi / 2)); break;                          // circle
    case 5: {   // a smiling face
        g.AddPolyline(CirclePoints(c, r, 32, kPi / 2));
        g.AddDot({c.x - r * 0.35, c.y + r * 0.25});
        g.AddDot({c.x + r * 0.35, c.y + r * 0.25});
        g.AddPolyline(ArcPoints(c, r * 0.55, -kPi * 0.8, -kPi * 0.2, 8));
        break;
    }
    case 6: {   // a flower
        for (int k = 0; k < 5; ++k) {
            const double a = kPi / 2 + 2 * kPi * k / 5;
            g.strokes.push_back(Leaf(c, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, r * 0.22));
        }
        break;
    }
    default: {  // a diamond
        g.AddPolyline(Polygon(c, r, 4, kPi / 2));
        break;
    }
    }
    return g;
}

} // namespace stitchfonts
