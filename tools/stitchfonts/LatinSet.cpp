/*
 * Turns Hershey glyphs into Latin and Cyrillic sets and composes the characters those fonts lack
 * out of the ones they have. HersheyLatin and AddHersheyCyrillic first store the converted glyphs,
 * then call ComposeMissing, which measures the capital and small letter heights and passes them to
 * the letter and sign builders. Composition skips a code the set already holds, so a font's own
 * glyph wins, and most composed characters are left out when their base is absent. Sizes are
 * fractions of the capital height, with the baseline at y = 0 and y growing upwards.
 */
#include "tools/stitchfonts/LatinSet.h"

#include <cmath>

namespace stitchfonts {

namespace {

constexpr double kPi = 3.141592653589793;

// Cedilla and Ogonek hang from the baseline; the others are placed above the top of the letter.
enum class Mark { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla, Ogonek, Caron, Breve, DotAbove };

struct Composition {
    char16_t code;
    // For ì, í, î and ï this is the dotless ı (0x131), so that the accent does not land on the
    // dot.
    char16_t base;
    Mark mark;
};

// Accented letters: the base letter and its mark.
constexpr Composition kCompositions[] = {
    {0xC0, 'A', Mark::Grave}, {0xC1, 'A', Mark::Acute}, {0xC2, 'A', Mark::Circumflex}, {0xC3, 'A', Mark::Tilde},
    {0xC4, 'A', Mark::Diaeresis}, {0xC5, 'A', Mark::Ring}, {0xC7, 'C', Mark::Cedilla}, {0xC8, 'E', Mark::Grave},
    {0xC9, 'E', Mark::Acute}, {0xCA, 'E', Mark::Circumflex}, {0xCB, 'E', Mark::Diaeresis}, {0xCC, 'I', Mark::Grave},
    {0xCD, 'I', Mark::Acute}, {0xCE, 'I', Mark::Circumflex}, {0xCF, 'I', Mark::Diaeresis}, {0xD1, 'N', Mark::Tilde},
    {0xD2, 'O', Mark::Grave}, {0xD3, 'O', Mark::Acute}, {0xD4, 'O', Mark::Circumflex}, {0xD5, 'O', Mark::Tilde},
    {0xD6, 'O', Mark::Diaeresis}, {0xD9, 'U', Mark::Grave}, {0xDA, 'U', Mark::Acute}, {0xDB, 'U', Mark::Circumflex},
    {0xDC, 'U', Mark::Diaeresis}, {0xDD, 'Y', Mark::Acute},
    {0xE0, 'a', Mark::Grave}, {0xE1, 'a', Mark::Acute}, {0xE2, 'a', Mark::Circumflex}, {0xE3, 'a', Mark::Tilde},
    {0xE4, 'a', Mark::Diaeresis}, {0xE5, 'a', Mark::Ring}, {0xE7, 'c', Mark::Cedilla}, {0xE8, 'e', Mark::Grave},
    {0xE9, 'e', Mark::Acute}, {0xEA, 'e', Mark::Circumflex}, {0xEB, 'e', Mark::Diaeresis}, {0xEC, 0x131, Mark::Grave},
    {0xED, 0x131, Mark::Acute}, {0xEE, 0x131, Mark::Circumflex}, {0xEF, 0x131, Mark::Diaeresis}, {0xF1, 'n', Mark::Tilde},
    {0xF2, 'o', Mark::Grave}, {0xF3, 'o', Mark::Acute}, {0xF4, 'o', Mark::Circumflex}, {0xF5, 'o', Mark::Tilde},
    {0xF6, 'o', Mark::Diaeresis}, {0xF9, 'u', Mark::Grave}, {0xFA, 'u', Mark::Acute}, {0xFB, 'u', Mark::Circumflex},
    {0xFC, 'u', Mark::Diaeresis}, {0xFD, 'y', Mark::Acute}, {0xFF, 'y', Mark::Diaeresis},
    {0x104, 'A', Mark::Ogonek}, {0x105, 'a', Mark::Ogonek}, {0x106, 'C', Mark::Acute}, {0x107, 'c', Mark::Acute},
    {0x10C, 'C', Mark::Caron}, {0x10D, 'c', Mark::Caron}, {0x118, 'E', Mark::Ogonek}, {0x119, 'e', Mark::Ogonek},
    {0x11E, 'G', Mark::Breve}, {0x11F, 'g', Mark::Breve}, {0x130, 'I', Mark::DotAbove}, {0x143, 'N', Mark::Acute},
    {0x144, 'n', Mark::Acute}, {0x147, 'N', Mark::Caron}, {0x148, 'n', Mark::Caron}, {0x15A, 'S', Mark::Acute},
    {0x15B, 's', Mark::Acute}, {0x15E, 'S', Mark::Cedilla}, {0x15F, 's', Mark::Cedilla}, {0x160, 'S', Mark::Caron},
    {0x161, 's', Mark::Caron}, {0x179, 'Z', Mark::Acute}, {0x17A, 'z', Mark::Acute}, {0x17B, 'Z', Mark::DotAbove},
    {0x17C, 'z', Mark::DotAbove}, {0x17D, 'Z', Mark::Caron}, {0x17E, 'z', Mark::Caron},
    {0x401, 0x415, Mark::Diaeresis}, {0x451, 0x435, Mark::Diaeresis},
};

// Two letters drawn as one: the second starts `overlap` of the first's advance early.
struct Ligature {
    char16_t code;
    char16_t first;
    char16_t second;
    // A fraction of the first letter's advance: with 0.38 the second letter starts at 62% of it.
    double overlap;
};

constexpr Ligature kLigatures[] = {
    {0xC6, 'A', 'E', 0.38}, {0xE6, 'a', 'e', 0.3}, {0x152, 'O', 'E', 0.3}, {0x153, 'o', 'e', 0.3},
    {0x132, 'I', 'J', 0.1}, {0x133, 'i', 'j', 0.1},
};

// Cyrillic letters on the ASCII positions of the Hershey Cyrillic font.
struct CyrillicSlot {
    char ascii;
    char16_t code;
};

// Covers the 64 codes 0x410 to 0x44F. Ё and ё have no slot and are composed from Е and е, while
// the glyphs loaded here for 0x419 and 0x44D are replaced by AddHersheyCyrillic.
constexpr CyrillicSlot kCyrillicSlots[] = {
    {'A', 0x410}, {'B', 0x411}, {'V', 0x412}, {'G', 0x413}, {'D', 0x414}, {'[', 0x415}, {'H', 0x416}, {'Z', 0x417},
    {'I', 0x418}, {'E', 0x419}, {'K', 0x41A}, {'L', 0x41B}, {'M', 0x41C}, {'N', 0x41D}, {'O', 0x41E}, {'P', 0x41F},
    {'R', 0x420}, {'S', 0x421}, {'T', 0x422}, {'Y', 0x423}, {'F', 0x424}, {'X', 0x425}, {'`', 0x426}, {'J', 0x427},
    {'Q', 0x428}, {'W', 0x429}, {']', 0x42A}, {'$', 0x42B}, {'_', 0x42C}, {'C', 0x42D}, {'U', 0x42E}, {'^', 0x42F},
    {'a', 0x430}, {'b', 0x431}, {'v', 0x432}, {'g', 0x433}, {'d', 0x434}, {'{', 0x435}, {'h', 0x436}, {'z', 0x437},
    {'i', 0x438}, {'e', 0x439}, {'k', 0x43A}, {'l', 0x43B}, {'m', 0x43C}, {'n', 0x43D}, {'o', 0x43E}, {'p', 0x43F},
    {'r', 0x440}, {'s', 0x441}, {'t', 0x442}, {'y', 0x443}, {'f', 0x444}, {'x', 0x445}, {'%', 0x446}, {'j', 0x447},
    {'q', 0x448}, {'w', 0x449}, {'|', 0x44A}, {'&', 0x44B}, {'~', 0x44C}, {'c', 0x44D}, {'u', 0x44E}, {'}', 0x44F},
};

// Returns a pointer into the set, or null, and unlike operator[] adds no entry. Callers keep such
// pointers while inserting other codes, so GlyphSet must leave its elements in place when it
// grows, as std::map and std::unordered_map do.
const StrokeGlyph* Find(const GlyphSet& set, char16_t c) {
    auto it = set.find(c);
    return it == set.end() ? nullptr : &it->second;
}

// Measured on the Latin H, or on the Cyrillic Н in a set without Latin letters; with neither, 100
// is assumed.
double CapHeight(const GlyphSet& set) {
    const StrokeGlyph* h = Find(set, 'H');
    if (h == nullptr) h = Find(set, 0x41D);
    return h != nullptr ? h->InkBox().maxY : 100;
}

// The i without its dot: strokes that lie wholly above the x-height are left out.
StrokeGlyph Dotless(const StrokeGlyph& g, double xHeight) {
    StrokeGlyph out;
    out.advance = g.advance;
    for (const Stroke& s : g.strokes) {
        Box b;
        for (Vec v : s.pts) b.Add(v);
        // The lowest point decides, with 5% of tolerance: at an x-height of 60 a dot starting at
        // 75 is dropped, while a stem starting at 0 stays however tall it is.
        if (b.minY > xHeight * 1.05) continue;
        out.strokes.push_back(s);
    }
    return out;
}

// The centre of the top of a letter: the middle of its points near the top, so that a mark
// sits over the stem of an i and over the top of a slanted letter.
Vec TopCentre(const StrokeGlyph& g, double cap) {
    const Box all = g.InkBox();
    Box top;
    for (const Stroke& s : g.strokes) {
        for (Vec v : s.pts) {
            // Only points within a quarter of the capital height from the top count. In an A 100
            // high those are the points from 75 up, so the feet have no say in where the accent
            // goes.
            if (v.y >= all.maxY - 0.25 * cap) top.Add(v);
        }
    }
    return {top.Centre().x, all.maxY};
}

// Above the letter, marks are drawn in units of a = 0.3 cap, from an origin 0.14 cap over its top.
// With a cap of 100 an acute runs from 41 above the letter, 10.5 to the right, down to 18.5 above
// it, 6 to the left.
void AddMark(StrokeGlyph& g, Mark mark, double cap) {
    const double a = 0.3 * cap;
    // Box and top are taken before any stroke is added, since the mark itself would enlarge the
    // ink box.
    const Box box = g.InkBox();
    const Vec top = TopCentre(g, cap);
    const Vec o{top.x, top.y + 0.14 * cap};   // bottom centre of a mark above the letter
    auto at = [&](double x, double y) { return Vec{o.x + x * a, o.y + y * a}; };
    switch (mark) {
    case Mark::Grave: g.AddLine(at(-0.35, 0.9), at(0.2, 0.15)); break;
    case Mark::Acute: g.AddLine(at(0.35, 0.9), at(-0.2, 0.15)); break;
    case Mark::Circumflex: g.AddPolyline({at(-0.5, 0.1), at(0, 0.8), at(0.5, 0.1)}); break;
    case Mark::Caron: g.AddPolyline({at(-0.5, 0.8), at(0, 0.1), at(0.5, 0.8)}); break;
    case Mark::Tilde: {
        Polyline p;
        for (int k = 0; k <= 12; ++k) {
            // One sine period in 13 points, 1.2 units wide; at k = 3 it crests at (-0.3, 0.7).
            const double t = k / 12.0;
            p.push_back(at(-0.6 + 1.2 * t, 0.45 + 0.25 * std::sin(2 * kPi * t)));
        }
        g.AddPolyline(std::move(p));
        break;
    }
    case Mark::Diaeresis: g.AddDot(at(-0.42, 0.4)); g.AddDot(at(0.42, 0.4)); break;
    case Mark::DotAbove: g.AddDot(at(0, 0.4)); break;
    case Mark::Ring: g.AddPolyline(CirclePoints(at(0, 0.5), 0.38 * a, 12, -kPi / 2)); break;
    case Mark::Breve: {
        Polyline p;
        for (int k = 0; k <= 10; ++k) {
            // The angle runs from pi to 2 pi, the lower half of an ellipse: it starts at (-0.5,
            // 0.75), dips to (0, 0.15) and ends at (0.5, 0.75).
            const double t = kPi + kPi * k / 10.0;
            p.push_back(at(0.5 * std::cos(t), 0.75 + 0.6 * std::sin(t)));
        }
        g.AddPolyline(std::move(p));
        break;
    }
    case Mark::Cedilla: {
        // Starts on the baseline under the middle of the letter, whatever the letter's own lowest
        // point, and reaches down 0.95 a, or 28.5 for a cap of 100.
        const double cx = box.Centre().x;
        g.AddPolyline({{cx, 0}, {cx + 0.05 * a, -0.35 * a}, {cx + 0.4 * a, -0.5 * a}, {cx + 0.3 * a, -0.9 * a},
                       {cx - 0.3 * a, -0.95 * a}});
        break;
    }
    case Mark::Ogonek: {
        // Placed 15% of the ink width in from the right edge, near the right foot of an A.
        const double cx = box.maxX - 0.15 * box.Width();
        g.AddPolyline({{cx, 0}, {cx - 0.3 * a, -0.45 * a}, {cx - 0.1 * a, -0.9 * a}, {cx + 0.35 * a, -0.8 * a}});
        break;
    }
    }
}

// With advances of 60 and 50 and an overlap of 0.3, the second glyph is placed at 42 and the
// result advances 92.
StrokeGlyph Ligate(const StrokeGlyph& a, const StrokeGlyph& b, double overlap) {
    StrokeGlyph out = a;
    const double dx = a.advance * (1 - overlap);
    out.Append(b, dx, 0);
    out.advance = dx + b.advance;
    return out;
}

// A letter crossed by a slash: through the whole letter for Ø, across the stem for Ł.
StrokeGlyph Slashed(const StrokeGlyph& g, bool acrossStem, double cap) {
    StrokeGlyph out = g;
    const Box b = g.InkBox();
    if (acrossStem) {
        // The stem of L and l is taken to be at the left edge of the ink, so the stroke is tied to
        // that edge and not to the centre, which in an L lies out over the foot.
        const double x = b.minX + 0.08 * cap;
        const double y = b.maxY * 0.45;
        out.AddLine({x - 0.22 * cap, y - 0.12 * cap}, {x + 0.25 * cap, y + 0.14 * cap});
    } else {
        // Runs corner to corner through the ink box and 5% of the cap beyond it at each end, so
        // the slash shows outside the bowl.
        out.AddLine({b.minX - 0.05 * cap, b.minY - 0.05 * cap}, {b.maxX + 0.05 * cap, b.maxY + 0.05 * cap});
    }
    return out;
}

// A Greek letter made to stand on the baseline between 0 and `top`.
StrokeGlyph Standing(StrokeGlyph g, double top) {
    const Box b = g.InkBox();
    // A flat glyph is returned unchanged, as the mapping below divides by the height.
    if (b.Height() <= 0) return g;
    // Stretches heights linearly and leaves x alone: ink from -20 to 80 with a top of 100 puts y =
    // 30 at 50.
    g.Map([&](Vec v) { return Vec{v.x, (v.y - b.minY) / b.Height() * top}; });
    return g;
}

// How far the font's letters lean: x grows by this much per unit of height, along the main
// axis of its 'l' (or 'I').
double FontSlant(const GlyphSet& set) {
    const StrokeGlyph* g = Find(set, 'l');
    if (g == nullptr) g = Find(set, 'I');
    if (g == nullptr) return 0;
    double n = 0, mx = 0, my = 0;
    std::vector<Vec> pts;
    for (const Stroke& s : g->strokes) {
        for (Vec v : Resample(s.pts, 2.0)) pts.push_back(v);
    }
    for (Vec v : pts) {
        mx += v.x;
        my += v.y;
        ++n;
    }
    // Too few points to define a line count as upright.
    if (n < 2) return 0;
    mx /= n;
    my /= n;
    double sxy = 0, syy = 0;
    for (Vec v : pts) {
        sxy += (v.x - mx) * (v.y - my);
        syy += (v.y - my) * (v.y - my);
    }
    // The least-squares slope of x against y: a stem from (0, 0) to (20, 100) gives 0.2. A shape
    // with no height would divide by zero and gives 0, and the clamp bounds the lean at 0.6 either
    // way.
    return syy > 1e-9 ? std::clamp(sxy / syy, -0.6, 0.6) : 0;
}

// Þ: the P drawn smaller, with its bowl in the middle, and its stem carried on to the top.
StrokeGlyph Thorn(const StrokeGlyph& p) {
    constexpr double kSquash = 0.72;
    StrokeGlyph g = p;
    // Measured on the P before it is squashed, so maxY still holds the full height that the stem
    // has to reach again.
    const Box b = p.InkBox();
    // Only heights shrink, towards the baseline: the top of a P 100 high comes down to 72, and the
    // bowl with it.
    g.ScaleAbout({0, 0}, 1, kSquash);
    // The stem's top: the highest point at the glyph's left.
    Vec top{0, -1e300};
    for (const Stroke& s : g.strokes) {
        for (Vec v : s.pts) {
            // Looking only in the left 30% of the ink keeps the top of the bowl from being taken
            // for the stem.
            if (v.x <= b.minX + 0.3 * b.Width() && v.y > top.y) top = v;
        }
    }
    g.AddLine(top, {top.x, b.maxY});
    return g;
}

// A smooth line through points (Catmull-Rom), `steps` points to each span.
Polyline Smooth(const Polyline& p, int steps) {
    // The curve passes through the given points, of which there must be at least one. The result
    // has 1 + (n - 1) * steps points, so four points at three steps give ten.
    Polyline out{p.front()};
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[i + 2 < p.size() ? i + 2 : i + 1];
        // Starts at 1 because the point at t = 0 was already added, as the first point or as the
        // end of the previous span.
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5);
        }
    }
    return out;
}

// A polyline moved sideways by d, to the right of the way it runs.
Polyline Offset(const Polyline& p, double d) {
    Polyline out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // An inner point moves along the normal of the averaged direction of its two segments, an
        // end point along that of its single one. The shift is d at corners too, with no
        // lengthening for the angle.
        const Vec before = i > 0 ? Unit(p[i] - p[i - 1]) : Vec{};
        const Vec after = i + 1 < p.size() ? Unit(p[i + 1] - p[i]) : Vec{};
        out.push_back(p[i] - Normal(Unit(before + after)) * d);
    }
    return out;
}

// A letter drawn here rather than taken from the font: its lines placed with the side
// bearings of the font's 'n' and leaning at the font's slant. Fonts that thicken their strokes
// with a second pen line (their 'l' has two) get one beside each heavy line, on its right.
StrokeGlyph DrawnLetter(const GlyphSet& set, const std::vector<Polyline>& lines, const std::vector<Polyline>& heavy,
                        double cap) {
    StrokeGlyph g;
    for (const Polyline& p : lines) g.AddPolyline(p);
    const StrokeGlyph* l = Find(set, 'l');
    // The stroke count of 'l' is the test for a double-line font; without an 'l' the letter stays
    // single.
    if (l != nullptr && l->strokes.size() >= 2) {
        for (const Polyline& p : heavy) g.AddPolyline(Offset(p, cap / 21));
    }
    const Box ink = g.InkBox();
    const StrokeGlyph* n = Find(set, 'n');
    // A negative bearing, as where an 'n' starts left of its origin, is raised to 0; without an
    // 'n' 8% of the cap is used.
    const double side = n != nullptr ? std::max(0.0, n->InkBox().minX) : 0.08 * cap;
    g.Translate(side - ink.minX, 0);
    g.advance = ink.Width() + 2 * side;
    // The lean comes last so that bearings and width are measured on the upright letter.
    g.Shear(FontSlant(set));
    return g;
}

// ß (and the capital ẞ), `height` high: a stem rising into an arch (a flat top with a corner
// for the capital) that comes down to a waist and swells into the lower bowl.
StrokeGlyph SharpS(const GlyphSet& set, double height, bool capital, double cap) {
    const double h = height;
    auto at = [&](double x, double y) { return Vec{x * h, y * h}; };
    const double shoulder = capital ? 0.78 : 0.68;
    Polyline line{at(0, 0), at(0, shoulder)};
    if (capital) {
        for (int k = 1; k <= 6; ++k) {
            // A quarter turn from the stem at (0, 0.78) to (0.2, 0.98), forming the corner; the
            // two points after it draw the flat top and the diagonal back to the waist.
            const double a = kPi - kPi / 2 * k / 6;
            line.push_back(at(0.2 + 0.2 * std::cos(a), 0.78 + 0.2 * std::sin(a)));
        }
        line.push_back(at(0.56, 0.98));
        line.push_back(at(0.3, 0.58));
    } else {
        // A half turn from (0, 0.68) over (0.22, 0.92) to (0.44, 0.68). It starts at k = 1 since k
        // = 0 would repeat the top of the stem.
        for (int k = 1; k <= 10; ++k) {
            const double a = kPi - kPi * k / 10;
            line.push_back(at(0.22 + 0.22 * std::cos(a), 0.68 + 0.24 * std::sin(a)));
        }
        const Polyline waist = Smooth({at(0.44, 0.68), at(0.41, 0.60), at(0.33, 0.555), at(0.23, 0.54)}, 3);
        // The first waist point is the end of the arch and is skipped to avoid a doubled point;
        // the bowl is joined in the same way.
        line.insert(line.end(), waist.begin() + 1, waist.end());
    }
    // Narrows the bowl of the small letter against that of the capital.
    const double r = capital ? 1.0 : 0.9;
    const Polyline bowl = Smooth({line.back(), at(0.41 * r + 0.04, 0.51), at(0.53 * r + 0.05, 0.41),
                                  at(0.57 * r + 0.05, 0.28), at(0.54 * r + 0.05, 0.14), at(0.44 * r + 0.04, 0.04),
                                  at(0.30, 0.0), at(0.17, 0.02)},
                                 4);
    line.insert(line.end(), bowl.begin() + 1, bowl.end());
    // Eight control points at four steps make 29 points; two come off each end, so the second pen
    // line covers only the middle 25 and stops short of the waist and the tip.
    const Polyline heavyBowl(bowl.begin() + 2, bowl.end() - 2);
    return DrawnLetter(set, {line}, {{at(0, 0), at(0, shoulder)}, heavyBowl}, cap);
}

// Þ drawn as a stem with a bowl in the middle, for fonts whose P does not lend itself to it.
StrokeGlyph DrawnThorn(const GlyphSet& set, double cap) {
    auto at = [&](double x, double y) { return Vec{x * cap, y * cap}; };
    Polyline bowl{at(0, 0.76), at(0.28, 0.76)};
    // A half circle of radius 0.25 around (0.28, 0.51), from the upper line at 0.76 round to the
    // lower one at 0.26.
    for (int k = 1; k <= 12; ++k) {
        const double a = kPi / 2 - kPi * k / 12;
        bowl.push_back(at(0.28 + 0.25 * std::cos(a), 0.51 + 0.25 * std::sin(a)));
    }
    bowl.push_back(at(0, 0.26));
    const Polyline stem{at(0, 0), at(0, 1)};
    // Three of the bowl's 15 points are cut from each end, which leaves only curve points for the
    // second pen line and none of the horizontal lines.
    return DrawnLetter(set, {stem, bowl}, {stem, Polyline(bowl.begin() + 3, bowl.end() - 3)}, cap);
}

void ComposeSigns(GlyphSet& set, double cap, double xHeight) {
    const StrokeGlyph* excl = Find(set, '!');
    const StrokeGlyph* quest = Find(set, '?');
    const StrokeGlyph* period = Find(set, '.');
    const StrokeGlyph* bar = Find(set, '|');
    const StrokeGlyph* quote = Find(set, 0x2019);
    // Turns a sign upside down about its own centre, then moves it so that its top meets the
    // x-height. A '!' from 0 to 100 with an x-height of 65 ends up between -35 and 65, hanging
    // below the baseline.
    auto turned = [&](const StrokeGlyph& g) {
        StrokeGlyph t = g;
        const Box b = g.InkBox();
        t.RotateHalfTurn({b.Centre().x, (b.maxY + b.minY) / 2});
        const Box tb = t.InkBox();
        t.Translate(0, xHeight - tb.maxY);
        return t;
    };
    if (excl != nullptr && !set.count(0xA1)) set[0xA1] = turned(*excl);
    if (quest != nullptr && !set.count(0xBF)) set[0xBF] = turned(*quest);
    if (period != nullptr && !set.count(0xB7)) {
        StrokeGlyph g = *period;
        // Centres the dot at half the x-height; only y changes, so the spacing is that of the
        // period.
        g.Translate(0, xHeight * 0.5 - g.InkBox().Centre().y);
        set[0xB7] = g;
    }
    if (bar != nullptr && !set.count(0x2016)) {
        // An overlap of 0.55 sets the bars close: with an advance of 40 the second starts at 18
        // and the pair advances 58.
        StrokeGlyph g = Ligate(*bar, *bar, 0.55);
        set[0x2016] = g;
    }
    if (quote != nullptr && !set.count(0x2018)) {
        StrokeGlyph g = *quote;
        const Box b = g.InkBox();
        // The opening quote is the closing one turned about its own centre, so it keeps its height
        // and advance.
        g.RotateHalfTurn(b.Centre());
        set[0x2018] = g;
    }
    // Shared by × and ÷, which need no glyph from the font and so match in advance and height: a
    // cap of 100 gives an advance of 85 with the centre at 35 above the baseline.
    const double w = 0.55 * cap;
    const double mid = 0.35 * cap;
    if (!set.count(0xD7)) {
        StrokeGlyph g;
        g.advance = w + 0.3 * cap;
        const double cx = g.advance / 2;
        g.AddLine({cx - w / 2.6, mid - w / 2.6}, {cx + w / 2.6, mid + w / 2.6});
        g.AddLine({cx - w / 2.6, mid + w / 2.6}, {cx + w / 2.6, mid - w / 2.6});
        set[0xD7] = g;
    }
    if (!set.count(0xF7)) {
        StrokeGlyph g;
        g.advance = w + 0.3 * cap;
        const double cx = g.advance / 2;
        g.AddLine({cx - w / 2, mid}, {cx + w / 2, mid});
        g.AddDot({cx, mid + 0.22 * cap});
        g.AddDot({cx, mid - 0.22 * cap});
        set[0xF7] = g;
    }
    if (const StrokeGlyph* hyphen = Find(set, '-'); hyphen != nullptr && !set.count(0x2010)) set[0x2010] = *hyphen;
}

void ComposeLetters(GlyphSet& set, const CHersheyFont* greek, const HersheyScale& scale, double cap, double xHeight) {
    // Has to come before the compositions, which look up ı as the base of ì, í, î and ï.
    if (const StrokeGlyph* i = Find(set, 'i'); i != nullptr && !set.count(0x131)) set[0x131] = Dotless(*i, xHeight);
    for (const Composition& c : kCompositions) {
        const StrokeGlyph* base = Find(set, c.base);
        if (base == nullptr || set.count(c.code)) continue;
        // Works on a copy, so the base letter stays unmarked for the next entry that uses it.
        StrokeGlyph g = *base;
        AddMark(g, c.mark, cap);
        set[c.code] = g;
    }
    for (const Ligature& l : kLigatures) {
        const StrokeGlyph* a = Find(set, l.first);
        const StrokeGlyph* b = Find(set, l.second);
        if (a != nullptr && b != nullptr && !set.count(l.code)) set[l.code] = Ligate(*a, *b, l.overlap);
    }
    const std::pair<char16_t, char16_t> slashed[] = {{0xD8, 'O'}, {0xF8, 'o'}, {0x141, 'L'}, {0x142, 'l'}};
    for (auto [code, base] : slashed) {
        const StrokeGlyph* g = Find(set, base);
        if (g != nullptr && !set.count(code)) set[code] = Slashed(*g, code == 0x141 || code == 0x142, cap);
    }
    if (const StrokeGlyph* d = Find(set, 'D'); d != nullptr && !set.count(0xD0)) {
        StrokeGlyph g = *d;
        const Box b = g.InkBox();
        // The bar sits at half the cap height, from 12% of the cap outside the left edge to 30%
        // inside it, so it crosses the stem but not the bowl.
        g.AddLine({b.minX - 0.12 * cap, 0.5 * cap}, {b.minX + 0.3 * cap, 0.5 * cap});
        set[0xD0] = g;
    }
    // The limit of 0.1 means a lean of 10 units over a height of 100.
    if (const StrokeGlyph* p = Find(set, 'P'); p != nullptr && !set.count(0xDE)) {
        // A leaning P (a script or italic face) is no base for a Þ: draw one instead.
        set[0xDE] = std::abs(FontSlant(set)) < 0.1 ? Thorn(*p) : DrawnThorn(set, cap);
    }
    if (const StrokeGlyph* p = Find(set, 'p'); p != nullptr && !set.count(0xFE)) {
        StrokeGlyph g = *p;
        const Box b = g.InkBox();
        // Extends the stem of p upwards from its left edge. The line starts a little below the
        // x-height, so that it overlaps the stem, and ends just over the cap height.
        g.AddLine({b.minX, xHeight * 0.9}, {b.minX, cap * 1.02});
        set[0xFE] = g;
    }
    const StrokeGlyph* l = Find(set, 'l');
    // The small ß rises as high as the font's l, which may differ from the capitals; the capital ẞ
    // uses cap.
    const double ascender = l != nullptr ? l->InkBox().maxY : cap;
    if (!set.count(0xDF)) set[0xDF] = SharpS(set, ascender, false, cap);
    if (!set.count(0x1E9E)) set[0x1E9E] = SharpS(set, cap, true, cap);
    // ð is built from the Greek delta, so it is left out when no Greek font is passed, as
    // AddHersheyCyrillic does.
    if (greek != nullptr) {
        if (!set.count(0xF0)) {
            // The delta is stretched to run from the baseline to the cap height first, so the bar
            // at 0.82 to 0.9 cap crosses near its top.
            StrokeGlyph delta = Standing(ToStrokeGlyph(greek->Ascii('d'), scale), cap);
            const Box b = delta.InkBox();
            delta.AddLine({b.Centre().x - 0.18 * cap, 0.82 * cap}, {b.Centre().x + 0.22 * cap, 0.9 * cap});
            set[0xF0] = delta;
        }
    }
}

} // namespace

// Lists 105 codes: 0xC0 to 0xFF, × and ÷ included, and 41 others. It only names them; a set may
// lack some when a base letter was missing.
const std::vector<char16_t>& LatinExtraCodes() {
    static const std::vector<char16_t> codes = [] {
        std::vector<char16_t> c;
        for (char16_t v = 0xC0; v <= 0xFF; ++v) c.push_back(v);
        for (char16_t v : {0xA1, 0xB7, 0xBF, 0x104, 0x105, 0x106, 0x107, 0x10C, 0x10D, 0x118, 0x119, 0x11E, 0x11F, 0x130,
                           0x131, 0x132, 0x133, 0x141, 0x142, 0x143, 0x144, 0x147, 0x148, 0x152, 0x153, 0x15A, 0x15B,
                           0x15E, 0x15F, 0x160, 0x161, 0x179, 0x17A, 0x17B, 0x17C, 0x17D, 0x17E, 0x1E9E, 0x2016,
                           0x2018, 0x2019}) {
            c.push_back(v);
        }
        return c;
    }();
    return codes;
}

// The 64 letters of the main block, then Ё, ё and the hyphen 0x2010, which ComposeSigns copies
// from '-' if the set has one.
const std::vector<char16_t>& CyrillicCodes() {
    static const std::vector<char16_t> codes = [] {
        std::vector<char16_t> c;
        for (char16_t v = 0x410; v <= 0x44F; ++v) c.push_back(v);
        c.push_back(0x401);
        c.push_back(0x451);
        c.push_back(0x2010);
        return c;
    }();
    return codes;
}

GlyphSet HersheyLatin(const CHersheyFont& latin, const CHersheyFont& greek, const HersheyScale& scale) {
    GlyphSet set;
    for (char c = 0x20; c <= 0x7E; ++c) {
        // The apostrophe is stored as 0x2019 and not under its ASCII code; ComposeSigns then turns
        // it to make 0x2018.
        set[static_cast<char16_t>(c == '\'' ? 0x2019 : c)] = ToStrokeGlyph(latin.Ascii(c), scale);
    }
    ComposeMissing(set, &greek, scale);
    return set;
}

// Can extend a set that already holds Latin letters: the slots are written over whatever their
// codes held, and the cap height then comes from the Latin H.
void AddHersheyCyrillic(GlyphSet& set, const CHersheyFont& cyrillic, const HersheyScale& scale) {
    for (const CyrillicSlot& s : kCyrillicSlots) set[s.code] = ToStrokeGlyph(cyrillic.Ascii(s.ascii), scale);
    // The source's Й has no breve and its э is the capital: Й is И with a breve, э the
    // capital brought down to the height of the small letters.
    const double cap = CapHeight(set);
    // A copy of И, which the loop above has just stored, so at() finds it.
    StrokeGlyph shortI = set.at(0x418);
    AddMark(shortI, Mark::Breve, cap);
    set[0x419] = shortI;
    StrokeGlyph e = set.at(0x42D);
    const Box box = e.InkBox();
    // The height of the small letters is read from the Cyrillic о, so it works without a Latin x.
    const double xHeight = set.at(0x43E).InkBox().maxY;
    // Scaled from the left edge on the baseline: with о 60 high and Э 100, heights shrink to 0.6
    // and widths to 0.85. The advance is narrowed to match.
    e.ScaleAbout({box.minX, 0}, 0.85, xHeight / box.maxY);
    e.advance *= 0.85;
    set[0x44D] = e;
    // Supplies Ё and ё, now that Е and е are in the set.
    ComposeMissing(set, nullptr, scale);
}

void ComposeMissing(GlyphSet& set, const CHersheyFont* greek, const HersheyScale& scale) {
    const double cap = CapHeight(set);
    const StrokeGlyph* x = Find(set, 'x');
    // Without a Latin x, as in a purely Cyrillic set, the x-height is taken as 65% of the
    // capitals.
    const double xHeight = x != nullptr ? x->InkBox().maxY : cap * 0.65;
    ComposeLetters(set, greek, scale, cap, xHeight);
    ComposeSigns(set, cap, xHeight);
}

} // namespace stitchfonts
