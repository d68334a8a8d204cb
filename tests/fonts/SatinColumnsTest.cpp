// Satin columns as the lettering generator sews them from the compiler's glyphs: they keep
// their width and density round curves, turn tight curves without crossing stitches, mitre
// mild corners and split sharp ones without spikes, and follow the widths they are given.
#include <gtest/gtest.h>

#include "tests/fonts/FontTestSupport.h"
#include "tools/stitchfonts/GlyphStitcher.h"
#include "tools/stitchfonts/PenStrokes.h"

namespace {

using namespace stitchfonts;
using fonttest::Needle;

constexpr double kPi = 3.141592653589793;
constexpr double kWidth = 12;

std::vector<Needle> Sew(const StrokeGlyph& g, const StitchStyle& style) {
    return fonttest::SewGlyph(StitchGlyph(g, style).Bytes());
}

StitchStyle Satin(double width = kWidth) {
    StitchStyle s;
    s.width = width;
    return s;
}

double DistanceToPolyline(const Polyline& p, Vec q) {
    double best = 1e300;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vec ab = p[i + 1] - p[i];
        const double t = std::clamp(Dot(q - p[i], ab) / Dot(ab, ab), 0.0, 1.0);
        best = std::min(best, Length(q - (p[i] + ab * t)));
    }
    return best;
}

int Jumps(const std::vector<Needle>& n) {
    return static_cast<int>(std::count_if(n.begin(), n.end(), [](const Needle& k) { return k.jump; }));
}

// The rungs of a glyph sewn as one satin column: after its jump the needle goes to rail A,
// across to rail B, on to rail A and so on.
std::vector<std::pair<Vec, Vec>> Rungs(const std::vector<Needle>& n) {
    std::vector<std::pair<Vec, Vec>> out;
    for (std::size_t i = 1; i + 1 < n.size(); i += 2) out.push_back({{n[i].x, n[i].y}, {n[i + 1].x, n[i + 1].y}});
    return out;
}

bool Cross(std::pair<Vec, Vec> s, std::pair<Vec, Vec> t) {
    auto side = [](Vec a, Vec b, Vec p) { return stitchfonts::Cross(b - a, p - a); };
    const double d1 = side(s.first, s.second, t.first), d2 = side(s.first, s.second, t.second);
    const double d3 = side(t.first, t.second, s.first), d4 = side(t.first, t.second, s.second);
    return ((d1 > 0.5 && d2 < -0.5) || (d1 < -0.5 && d2 > 0.5)) && ((d3 > 0.5 && d4 < -0.5) || (d3 < -0.5 && d4 > 0.5));
}

TEST(SatinColumns, ARingKeepsItsWidthDirectionAndDensityAllRound) {
    const double radius = 40;
    const Vec centre{60, 60};
    StrokeGlyph ring;
    ring.advance = 120;
    ring.AddPolyline(CirclePoints(centre, radius, 48));
    const std::vector<Needle> n = Sew(ring, Satin());
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(Jumps(n), 1);
    for (const Needle& k : n) {
        const double r = Length(Vec{k.x, k.y} - centre);
        EXPECT_NEAR(r, radius, kWidth / 2 + 1.2) << k.x << ", " << k.y;
    }
    // Every stitch runs across the ring, not along it.
    for (std::size_t i = 1; i + 1 < n.size(); ++i) {
        const Vec a{n[i].x, n[i].y}, b{n[i + 1].x, n[i + 1].y};
        if (Length(b - a) < 1) continue;
        const Vec radial = Unit(Lerp(a, b, 0.5) - centre);
        EXPECT_GT(std::abs(Dot(Unit(b - a), radial)), std::cos(25 * kPi / 180)) << i;
    }
    // As many rungs as the density of 4 units gives on the ring's middle line (the generator
    // rounds each piece's count down, so long pieces lose few).
    const double expected = 2 * kPi * radius / 4;
    EXPECT_NEAR(static_cast<double>(Rungs(n).size()), expected, 0.12 * expected);
}

TEST(SatinColumns, ATurnTighterThanTheColumnMovesItOutwardsWithoutCrossingStitches) {
    // A hairpin: up, round a bend of radius 3, and down again.
    Polyline hairpin{{20, 10}, {20, 60}};
    for (int k = 1; k <= 8; ++k) {
        const double a = kPi - kPi * k / 8;
        hairpin.push_back({23 + 3 * std::cos(a), 60 + 3 * std::sin(a)});
    }
    hairpin.push_back({26, 10});
    StrokeGlyph g;
    g.advance = 50;
    g.AddPolyline(hairpin);
    const std::vector<Needle> n = Sew(g, Satin());
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(Jumps(n), 1);
    const auto rungs = Rungs(n);
    for (std::size_t k = 0; k + 1 < rungs.size(); ++k) {
        EXPECT_FALSE(Cross(rungs[k], rungs[k + 1])) << "rung " << k;
    }
    for (const Needle& k : n) EXPECT_LE(DistanceToPolyline(hairpin, {k.x, k.y}), kWidth + 1.5) << k.x << ", " << k.y;
}

TEST(SatinColumns, ARightAngleIsMitredAndASharpCornerSplitWithoutSpikes) {
    struct Case {
        const char* name;
        Polyline line;
        bool mitred;
    };
    const Case cases[] = {
        {"L", {{20, 80}, {20, 20}, {80, 20}}, true},
        {"V", {{20, 90}, {40, 20}, {60, 90}}, false},
        {"Z", {{20, 80}, {80, 80}, {20, 20}, {80, 20}}, false},
    };
    for (const Case& c : cases) {
        StrokeGlyph g;
        g.advance = 100;
        g.AddPolyline(c.line);
        const std::vector<Needle> n = Sew(g, Satin());
        ASSERT_FALSE(n.empty()) << c.name;
        EXPECT_EQ(Jumps(n), 1) << c.name;
        double longest = 0;
        for (std::size_t i = 1; i + 1 < n.size(); ++i) {
            longest = std::max(longest, Length(Vec{n[i + 1].x - n[i].x, n[i + 1].y - n[i].y}));
        }
        if (c.mitred) {
            // The rung at the corner lies along its bisector, square root of two times as long.
            EXPECT_NEAR(longest, kWidth * std::sqrt(2.0), 2.5) << c.name;
        } else {
            EXPECT_LE(longest, kWidth + 4.5) << c.name;
        }
        // No needle outside the stroke drawn with a pen of the column's width, but for the
        // short run-on of a split column past its corner.
        for (const Needle& k : n) {
            EXPECT_LE(DistanceToPolyline(c.line, {k.x, k.y}), (c.mitred ? 0.71 : 0.6) * kWidth + 1.2)
                << c.name << " " << k.x << ", " << k.y;
        }
    }
}

TEST(SatinColumns, AColumnFollowsTheWidthsItIsGivenAlongAStraightLine) {
    // A leaf along a straight midrib: the widths change while the line does not bend.
    Stroke leaf;
    for (int k = 0; k <= 8; ++k) {
        leaf.pts.push_back({20 + 10.0 * k, 30});
        leaf.widths.push_back(4 + 20 * std::sin(kPi * k / 8));
    }
    StrokeGlyph g;
    g.advance = 120;
    g.strokes.push_back(leaf);
    const std::vector<Needle> n = Sew(g, Satin());
    ASSERT_FALSE(n.empty());
    double widest = 0, atEnds = 0;
    for (auto [a, b] : Rungs(n)) {
        const double w = Length(b - a);
        widest = std::max(widest, w);
        if (a.x < 26 || a.x > 94) atEnds = std::max(atEnds, w);
    }
    EXPECT_NEAR(widest, 24, 2.5);
    EXPECT_LT(atEnds, 14);
}

TEST(PenStrokes, PenLinesBesideAStrokeWidenItAndCurlsBecomeDots) {
    StrokeGlyph g;
    g.AddPolyline({{0, 0}, {60, 0}});
    g.AddPolyline({{10, 5}, {50, 5}});     // a second pen line beside the first
    g.AddPolyline({{0, 40}, {60, 40}});    // a stroke of its own
    PenOptions o;
    o.pen = 8;
    o.gain = 1.5;
    o.reach = 7;
    FoldPenLines(g, o);
    ASSERT_EQ(g.strokes.size(), 2u);
    const Stroke& heavy = g.strokes[0];
    ASSERT_EQ(heavy.widths.size(), heavy.pts.size());
    double widest = 0;
    for (std::size_t i = 0; i < heavy.pts.size(); ++i) {
        if (heavy.pts[i].x > 20 && heavy.pts[i].x < 40) {
            EXPECT_NEAR(heavy.pts[i].y, 2.5, 0.6);
            widest = std::max(widest, heavy.widths[i]);
        }
    }
    EXPECT_NEAR(widest, 8 + 1.5 * 5, 0.6);
    for (double w : g.strokes[1].widths) EXPECT_DOUBLE_EQ(w, 8);

    // A stroke that starts with a small loop (a ball terminal) loses it to a round dot.
    Stroke curly;
    for (Vec v : {Vec{6, 4}, Vec{4, 6}, Vec{6, 8}, Vec{8, 6}, Vec{8, 4}, Vec{6, 3}, Vec{4, 3}, Vec{0, -10}, Vec{-10, -40}}) {
        curly.pts.push_back(v);
        curly.widths.push_back(8);
    }
    StrokeGlyph c;
    c.strokes.push_back(curly);
    CurlsToDots(c);
    ASSERT_EQ(c.strokes.size(), 2u);
    EXPECT_LT(Length(c.strokes[0].pts.front() - c.strokes[0].pts.back()), 16);   // the dot
    EXPECT_EQ(c.strokes[1].pts.back().y, -40);
    EXPECT_LT(c.strokes[1].pts.size(), curly.pts.size());
}

} // namespace
