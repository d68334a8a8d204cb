/*
 * Checks where the lettering generator places whole glyphs: along straight rows, in vertical
 * columns and on arcs, with alignment, direction, gaps and spacing. The glyphs are simple markers
 * whose first needle position is their origin and whose last is a known corner or stem end, so two
 * points per element show both placement and turn. Each layout is generated, its stitch words are
 * replayed into needle positions, and Starts and Tops pick out those two points. The last tests
 * cover refused parameters and the reuse of one generator object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/embroidery/ExpandTestSupport.h"

namespace {

using expandtest::Generate;
using expandtest::Lettering;
using expandtest::Needle;
using expandtest::Replay;
using testfont::Glyph;

// A glyph that jumps to its start point (0, 0) and stitches to its top corner (advance, 100).
Glyph Marker(int advance = 100) {
    // The first point gives the position and the last one the orientation and size, so a turn or a
    // scale cannot go unnoticed.
    return Glyph().Advance(advance).Height(100).Move(0, 0).Stitch(advance, 100).End();
}

// The start point of every element.
std::vector<Needle> Starts(Lettering& l, int expectedCode = EXPAND_OK) {
    const auto r = Generate(l);
    // A wrong code does not stop the helper, so callers assert the number of starts before they
    // index into it.
    EXPECT_EQ(r.code, expectedCode);
    std::vector<Needle> starts;
    for (const auto& e : Replay(r.words).elements) {
        // Elements without needle positions are left out, so an index here counts sewn elements.
        if (!e.empty()) starts.push_back(e.front());
    }
    return starts;
}

// The last needle position of every non-empty element, which for a Marker is its top corner. It
// generates the text afresh, so it can be called before or after Starts.
std::vector<Needle> Tops(Lettering& l) {
    std::vector<Needle> tops;
    for (const auto& e : Replay(Generate(l).words).elements) {
        if (!e.empty()) tops.push_back(e.back());
    }
    return tops;
}

TEST(ExpandLayout, BlankTextIsEmpty) {
    Lettering l;
    // Blanks produce no stitches, so a text of nothing but blanks counts as empty, just like one
    // without glyphs.
    l.Add(testfont::SpaceGlyph()).Add(testfont::SpaceGlyph());
    EXPECT_EQ(Generate(l).code, EXPAND_ERR_EMPTY);
    Lettering none;
    EXPECT_EQ(Generate(none).code, EXPAND_ERR_EMPTY);
}

TEST(ExpandLayout, StraightRowsAdvanceByAdvanceGapAndSpacing) {
    Lettering l(1);
    l.param.spacing = 5;
    // The second start is 100 advance + 10 gap + 5 spacing = 115. The second glyph adds 60 * 50 /
    // 100 = 30 and the spacing of 5, so the third starts at 150.
    l.Add(Marker(), 0, 100, 10).Add(Marker(60), 0, 50, 0).Add(Marker());
    const auto starts = Starts(l);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], (Needle{0, 0, true}));
    EXPECT_EQ(starts[1], (Needle{115, 0, true}));
    EXPECT_EQ(starts[2], (Needle{115 + 30 + 5, 0, true})) << "size 50 halves the advance";
    EXPECT_EQ(Tops(l)[1], (Needle{145, 50, false}));
}

TEST(ExpandLayout, ABlankAddsOnlyItsAdvance) {
    Lettering l(1);
    l.param.spacing = 7;
    // The blank's own gap of 50 and a second spacing of 7 must not appear in the result: 100 + 3 +
    // 7 + 40 = 150.
    l.Add(Marker(), 0, 100, 3).Add(testfont::SpaceGlyph(40), 0, 100, 50).Add(Marker());
    const auto starts = Starts(l);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].x, 100 + 3 + 7 + 40);
}

TEST(ExpandLayout, DirectionTurnsTheWholeText) {
    Lettering l(1);
    l.param.dirX = 0;
    // The direction (0, -1) maps (x, y) to (y, -x): the second start goes from (100, 0) to (0,
    // -100), the first top from (100, 100) to (100, -100).
    l.param.dirY = -1;
    l.Add(Marker()).Add(Marker());
    const auto starts = Starts(l);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1], (Needle{0, -100, true})) << "turned clockwise, running downwards";
    EXPECT_EQ(Tops(l)[0], (Needle{100, -100, false}));
}

TEST(ExpandLayout, AlignmentsAndTurns) {
    // Two markers make a row 200 wide and 100 high. Centring therefore shifts by -100 across or
    // -50 down, and right alignment by the full -200. The turned types keep the first start on the
    // origin, so only the top corner tells them apart.
    const struct { int type; Needle firstStart; Needle firstTop; } cases[] = {
        {1, {0, 0, true}, {100, 100, false}},
        {2, {0, -50, true}, {100, 50, false}},       // centred vertically
        {3, {-100, 0, true}, {0, 100, false}},       // row centred horizontally
        {4, {-100, -50, true}, {0, 50, false}},
        {5, {0, 0, true}, {100, -100, false}},       // clockwise: (h, g) -> (g, -h)
        {9, {0, 0, true}, {-100, -100, false}},      // half turn
        {13, {0, 0, true}, {-100, 100, false}},      // counter-clockwise
        {41, {-200, 0, true}, {-100, 100, false}},   // right-aligned
        {42, {-200, -50, true}, {-100, 50, false}},
    };
    for (const auto& c : cases) {
        Lettering l(c.type);
        l.Add(Marker()).Add(Marker());
        const auto starts = Starts(l);
        ASSERT_EQ(starts.size(), 2u) << c.type;
        EXPECT_EQ(starts[0], c.firstStart) << c.type;
        EXPECT_EQ(Tops(l)[0], c.firstTop) << c.type;
    }
}

TEST(ExpandLayout, SecondRowSitsBelowTheFirst) {
    // The row height is added to the 100 of the letters: 10 puts the second row at -110, and -80
    // lets the rows overlap at -20.
    for (double rowHeight : {10.0, -80.0}) {
        Lettering l(1);
        l.param.rowHeight = rowHeight;
        l.Add(Marker()).Add(Marker(), 1);
        const auto starts = Starts(l);
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_EQ(starts[1], (Needle{0, static_cast<int>(-(100 + rowHeight)), true})) << rowHeight;
    }
}

TEST(ExpandLayout, VerticalColumnsRunDownwards) {
    Lettering l(17);
    l.Add(Glyph(Marker()).VerticalAdvance(10)).Add(Marker());
    const auto starts = Starts(l);
    ASSERT_EQ(starts.size(), 2u);
    // Column 0 at x = 0 (elements centred on it), the first element's top at y = 0.
    EXPECT_EQ(starts[0], (Needle{-50, -100, true}));
    // Below the first element's bottom at -100 come its vertical advance of 10 and the second
    // element's height of 100, which gives -210.
    EXPECT_EQ(starts[1], (Needle{-50, -100 - 10 - 100, true}));
    Lettering centred(18);
    centred.Add(Marker()).Add(Marker());
    EXPECT_EQ(Starts(centred)[0].x, -50);
}

TEST(ExpandLayout, ArcTextAboveTheCircle) {
    Lettering l(33);
    l.param.radius = 500;
    // The stem stands at half the advance, so its foot is the point that should lie on the circle
    // however the letter is turned.
    const Glyph g = Glyph().Advance(100).Height(100).Move(50, 0).Stitch(50, 100).End();
    l.Add(g);
    const auto one = Replay(Generate(l).words).elements[0];
    EXPECT_EQ(one[0], (Needle{0, 0, true})) << "baseline centre on the origin";
    EXPECT_EQ(one[1], (Needle{0, 100, false}));
    Lettering three(33);
    three.param.radius = 500;
    three.Add(g).Add(g).Add(g);
    const auto starts = Starts(three);
    ASSERT_EQ(starts.size(), 3u);
    for (const Needle& n : starts) {
        // Needle positions are whole units, so the distance can only match the radius to within
        // rounding.
        EXPECT_NEAR(std::hypot(n.x, n.y + 500), 500, 1.5) << "on the circle about (0, -500)";
    }
    EXPECT_LT(starts[0].x, 0);
    EXPECT_GT(starts[2].x, 0) << "reading clockwise";
    EXPECT_EQ(starts[1].x, 0);
}

TEST(ExpandLayout, ArcTextBelowTheCircle) {
    Lettering l(37);
    l.param.radius = 500;
    l.param.startAngle = 3.141592653589;
    // The extra stitch to the lower left corner makes the shape one-sided, so a mirrored letter
    // would show. The stem alone could not reveal that.
    const Glyph g = Glyph().Advance(100).Height(100).Move(50, 0).Stitch(50, 100).Stitch(0, 0).End();
    l.Add(g).Add(g).Add(g);
    const auto r = Generate(l);
    ASSERT_EQ(r.code, EXPAND_OK);
    const auto elements = Replay(r.words).elements;
    ASSERT_EQ(elements.size(), 3u);
    for (const auto& e : elements) {
        EXPECT_NEAR(std::hypot(e[0].x, e[0].y - 500), 500, 1.5) << "on the circle about (0, 500)";
    }
    // The middle of three letters stands at the lowest point of the circle, which is the origin,
    // so its coordinates are exact and free of any turn.
    EXPECT_EQ(elements[1][0], (Needle{0, 0, true}));
    EXPECT_EQ(elements[1][1], (Needle{0, 100, false})) << "upright";
    EXPECT_EQ(elements[1][2], (Needle{-50, 0, false})) << "left stays left";
    EXPECT_LT(elements[0][0].x, elements[2][0].x) << "reading counter-clockwise, left to right";
}

TEST(ExpandLayout, ArcLimits) {
    Lettering tight(33);
    tight.param.radius = 5;
    tight.Add(Marker()).Add(Marker());
    EXPECT_EQ(Generate(tight).code, EXPAND_ERR_ARC_TIGHT);
    Lettering longText(33);
    longText.param.radius = 100;
    // Twelve advances of 100 make 1200 units, while a circle of radius 100 measures only about 628
    // around.
    for (int i = 0; i < 12; ++i) longText.Add(Marker());
    EXPECT_EQ(Generate(longText).code, EXPAND_ERR_ARC_LONG);
    Lettering inward(37);
    // Letters below the circle point towards its centre, and a height of 100 reaches far past a
    // centre only 9 away. One letter is enough for the error.
    inward.param.radius = 9;
    inward.Add(Marker());
    EXPECT_EQ(Generate(inward).code, EXPAND_ERR_ARC_TIGHT);
}

TEST(ExpandLayout, WrongParametersAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Lambdas without captures convert to plain function pointers, so each row can carry its own
    // change to the parameters.
    const struct { const char* name; void (*set)(tagExpandParam&); } cases[] = {
        {"direction (0, 0)", [](tagExpandParam& p) { p.dirX = 0; p.dirY = 0; }},
        {"type 0", [](tagExpandParam& p) { p.type = 0; }},
        {"type 49", [](tagExpandParam& p) { p.type = 49; }},
        {"density 0", [](tagExpandParam& p) { p.density = 0; }},
        {"density negative", [](tagExpandParam& p) { p.density = -4; }},
        {"density tiny", [](tagExpandParam& p) { p.density = 1e-9; }},
        {"density NaN", [](tagExpandParam& p) { p.density = std::numeric_limits<double>::quiet_NaN(); }},
        {"radius infinite", [](tagExpandParam& p) { p.type = 33; p.radius = std::numeric_limits<double>::infinity(); }},
        {"scale 0", [](tagExpandParam& p) { p.scaleX = 0; }},
        {"size NaN", [](tagExpandParam& p) { p.size[0][0] = std::numeric_limits<double>::quiet_NaN(); }},
        {"size negative", [](tagExpandParam& p) { p.size[0][0] = -100; }},
        {"gap infinite", [](tagExpandParam& p) { p.gap[5] = std::numeric_limits<double>::infinity(); }},
    };
    (void)nan;
    (void)inf;
    for (const auto& c : cases) {
        Lettering l(1);
        l.Add(Marker());
        // This has to follow Add, which writes size[0][0] and gap[0] itself and would overwrite a
        // bad value. The infinite gap sits in slot 5, where no glyph is, and must be refused all
        // the same.
        c.set(l.param);
        EXPECT_EQ(Generate(l).code, EXPAND_ERR_PARAM) << c.name;
    }
    CExpand expand;
    EXPECT_EQ(expand.Expand(nullptr), EXPAND_ERR_PARAM);
}

TEST(ExpandLayout, AnObjectCanGenerateTwice) {
    CExpand expand;
    Lettering l(1);
    l.Add(Marker());
    ASSERT_EQ(expand.Expand(&l.param), EXPAND_OK);
    const int first = expand.GetOutputLength();
    // Generate makes a new CExpand for each call, so the object is kept here by hand. An output
    // that was appended to instead of restarted would double the length.
    ASSERT_EQ(expand.Expand(&l.param), EXPAND_OK);
    EXPECT_EQ(expand.GetOutputLength(), first);
}

} // namespace
