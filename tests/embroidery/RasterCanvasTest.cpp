/*
 * Checks the software canvas pixel by pixel, and the recording canvas by its log. Thin lines are
 * compared with an independent reference, wide and dotted pens with hand-worked pixels, and
 * extreme coordinates and widths must neither overflow nor take long. Two further tests compare
 * whole pictures: a run passed to PolylineTo must equal its single lines, and bands made with
 * RowsOf must together equal the frame drawn in one piece. Randomness is seeded, so a failing
 * picture can be drawn again. Lines start at the current point and leave out their end point, a
 * rule most expected pixel sets rest on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "RasterThreads.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/RecordingCanvas.h"

namespace {

constexpr COLORREF WHITE = 0xFFFFFF;
// A COLORREF keeps red in its lowest byte and blue in the third.
constexpr COLORREF RED = 0x0000FF;

using PixelSet = std::set<std::pair<int, int>>;

PixelSet Inked(const CRasterCanvas& canvas) {
    PixelSet inked;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != WHITE) {
                inked.insert({x, y});
            }
        }
    }
    return inked;
}

// The pixels of a one-pixel line by the midpoint rule, looked up column by column (or row
// by row for steep lines) inside the box only, so it also serves for far-away end points.
PixelSet ReferenceLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int w, int h) {
    // The axis with the larger distance is the major one, and each of its steps gives one pixel.
    // Looking up only the columns or rows inside the box keeps the cost at the canvas size, even
    // for lines billions of pixels long.
    PixelSet pixels;
    const std::int64_t adx = std::llabs(x1 - x0), ady = std::llabs(y1 - y0);
    const bool xMajor = adx >= ady;
    const std::int64_t amaj = xMajor ? adx : ady, amin = xMajor ? ady : adx;
    const int smaj = (xMajor ? x1 - x0 : y1 - y0) < 0 ? -1 : 1;
    const int smin = (xMajor ? y1 - y0 : x1 - x0) < 0 ? -1 : 1;
    const std::int64_t maj0 = xMajor ? x0 : y0, min0 = xMajor ? y0 : x0;
    const int majCount = xMajor ? w : h;
    for (int m = 0; m < majCount; ++m) {
        const std::int64_t i = (m - maj0) * smaj;
        // Leaves out the end point. For a line of no length amaj is 0, so every step is skipped
        // here and the division below never sees a zero divisor.
        if (i < 0 || i >= amaj) {
            continue;
        }
        // Rounds i * amin / amaj to the nearest whole number, halves away from the start. From
        // (0,0) to (4,1), step 1 gives (2 + 4) / 8 = 0 and step 2 gives (4 + 4) / 8 = 1. With
        // distances up to 4 * 10^9 the product reaches 3.2 * 10^19, too much for 64 bits, hence
        // the 128-bit type.
        const __int128 q = (2 * (__int128)i * amin + amaj) / (2 * (__int128)amaj);
        const __int128 minor = min0 + smin * q;
        const int x = xMajor ? m : static_cast<int>(minor);
        const int y = xMajor ? static_cast<int>(minor) : m;
        if (minor >= 0 && minor < (xMajor ? h : w)) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

CRasterCanvas PixelCanvas(int w, int h) {
    CRasterCanvas canvas(w, h, WHITE);
    // Canvas coordinates are then plain pixel coordinates, with row 0 at the top.
    canvas.SetYUp(false);
    canvas.SelectPen({RED, 1, CANVAS_PEN_SOLID});
    return canvas;
}

} // namespace

TEST(RasterCanvas, HorizontalLineLeavesOutItsEndPoint) {
    CRasterCanvas canvas = PixelCanvas(10, 4);
    canvas.MoveTo(1, 2);
    canvas.LineTo(6, 2);
    EXPECT_EQ(Inked(canvas), (PixelSet{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
    canvas.LineTo(6, 2);  // zero length: nothing
    EXPECT_EQ(Inked(canvas).size(), 5u);
}

TEST(RasterCanvas, ThinLinesMatchTheMidpointRuleWhereverTheyAre) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> near(-40, 140);
    // Two such values can lie 4 * 10^9 apart, which no 32-bit difference can hold. Every third
    // line uses them.
    std::uniform_int_distribution<int> far(-2000000000, 2000000000);
    for (int n = 0; n < 3000; ++n) {
        const bool farAway = n % 3 == 0;
        auto coord = [&] { return farAway ? far(random) : near(random); };
        const int x0 = coord(), y0 = coord(), x1 = coord(), y1 = coord();
        CRasterCanvas canvas = PixelCanvas(100, 70);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        ASSERT_EQ(Inked(canvas), ReferenceLine(x0, y0, x1, y1, 100, 70))
            << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST(RasterCanvas, OriginAndUpwardY) {
    CRasterCanvas canvas(20, 20, WHITE);
    canvas.SetOrigin(10, 10);
    canvas.SelectPen({RED, 1, CANVAS_PEN_SOLID});
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, 3);  // up the screen
    // With y upward, a point lands in row 10 - y. The end (0, 3) would be row 7 and is left out.
    EXPECT_EQ(Inked(canvas), (PixelSet{{10, 10}, {10, 9}, {10, 8}}));
    EXPECT_EQ(canvas.Pixel(10, 10), RED);
}

TEST(RasterCanvas, WidePenDrawsABandWithRoundEnds) {
    CRasterCanvas canvas = PixelCanvas(40, 40);
    canvas.SelectPen({RED, 5, CANVAS_PEN_SOLID});
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20);
    for (int x = 10; x < 30; ++x) {
        // A width of 5 around row 20 covers two rows on each side.
        for (int y = 18; y <= 22; ++y) {
            EXPECT_EQ(canvas.Pixel(x, y), RED) << x << "," << y;
        }
        EXPECT_EQ(canvas.Pixel(x, 17), WHITE);
        EXPECT_EQ(canvas.Pixel(x, 23), WHITE);
    }
    EXPECT_EQ(canvas.Pixel(32, 20), RED);  // the round end reaches past the end point
    // This corner is about 2.8 pixels from the end (30, 20), more than half the pen width of 2.5,
    // so the round end misses it. The pixel at x 7 is 3 away from the start.
    EXPECT_EQ(canvas.Pixel(32, 18), WHITE);
    EXPECT_EQ(canvas.Pixel(7, 20), WHITE);
}

TEST(RasterCanvas, DottedPenLeavesGaps) {
    CRasterCanvas canvas = PixelCanvas(30, 10);
    canvas.SelectPen({RED, 1, CANVAS_PEN_DOT});
    canvas.MoveTo(0, 5);
    canvas.LineTo(12, 5);
    // One pixel is set and two are skipped, so the dots repeat every 3 pixels.
    EXPECT_EQ(Inked(canvas), (PixelSet{{0, 5}, {3, 5}, {6, 5}, {9, 5}}));

    CRasterCanvas wide = PixelCanvas(30, 10);
    wide.SelectPen({RED, 2, CANVAS_PEN_DOT});
    wide.MoveTo(0, 5);
    wide.LineTo(12, 5);
    // Dots and gaps grow with the pen: 2 by 2 pixels every 6. The even width cannot be centred,
    // and the extra row lies below the line.
    EXPECT_EQ(Inked(wide), (PixelSet{{0, 5}, {1, 5}, {0, 6}, {1, 6}, {6, 5}, {7, 5}, {6, 6}, {7, 6}}));
}

TEST(RasterCanvas, WideLinesFarOutsideAreClippedQuickly) {
    CRasterCanvas canvas = PixelCanvas(50, 50);
    canvas.SelectPen({RED, 9, CANVAS_PEN_SOLID});
    canvas.MoveTo(-2000000000, 25);
    canvas.LineTo(2000000000, 25);
    // Every column is crossed, with 9 rows in each. The line is 4 * 10^9 pixels long, so it has to
    // be cut to the canvas before any pixel or dot is stepped through.
    EXPECT_EQ(Inked(canvas).size(), 50u * 9u);
    canvas.SelectPen({RED, 9, CANVAS_PEN_DOT});
    canvas.MoveTo(-2000000000, -2000000000);
    // This line stays near y -2000000000 all the way, so the count must not change.
    canvas.LineTo(2000000000, -1999999000);
    EXPECT_EQ(Inked(canvas).size(), 50u * 9u);
}

TEST(RasterCanvas, SelectPenReturnsThePreviousPen) {
    CRasterCanvas canvas(2, 2);
    const tagCanvasPen first = canvas.SelectPen({RED, 3, CANVAS_PEN_DOT});
    EXPECT_EQ(first, tagCanvasPen{});
    // Passing a default pen selects that pen; the return value is the one chosen just before.
    EXPECT_EQ(canvas.SelectPen({}), (tagCanvasPen{RED, 3, CANVAS_PEN_DOT}));
}

TEST(RasterCanvas, SeparateCanvasesDrawOnSeparateThreads) {
    // The function touches nothing but the canvas it is given, so a difference between threads can
    // only come from state that canvases share.
    auto draw = [](CRasterCanvas& canvas) {
        canvas.SelectPen({RED, 2, CANVAS_PEN_SOLID});
        for (int i = 0; i < 2000; ++i) {
            canvas.MoveTo(i % 64, 0);
            canvas.LineTo(63 - i % 64, 63);
        }
    };
    EXPECT_TRUE(testutil::DrawsAlikeOnTwoThreads(64, 64, draw));
}

TEST(RecordingCanvas, KeepsEveryCallInOrder) {
    CRecordingCanvas canvas;
    EXPECT_EQ(canvas.SelectPen({RED, 1, CANVAS_PEN_SOLID}), tagCanvasPen{});
    canvas.MoveTo(3, -4);
    canvas.LineTo(5, 6);
    EXPECT_EQ(canvas.SelectPen({0x123456, 7, CANVAS_PEN_DOT}), (tagCanvasPen{RED, 1, CANVAS_PEN_SOLID}));
    // Each call gives one line, and colours are padded to six hex digits. The coordinates are
    // logged as passed.
    EXPECT_EQ(canvas.Describe(), "pen 0x0000ff 1 solid\nmove 3 -4\nline 5 6\npen 0x123456 7 dot\n");
    EXPECT_EQ(canvas.m_ops.size(), 4u);
}

TEST(RasterCanvas, PenWidthsOutOfReasonStayBounded) {
    CRasterCanvas huge = PixelCanvas(30, 20);
    // The square of such a width does not fit into 32 bits. The pen covers the canvas completely,
    // and the expected count is simply all 600 pixels.
    huge.SelectPen({RED, 1 << 30, CANVAS_PEN_SOLID});
    huge.MoveTo(5, 5);
    huge.LineTo(6, 5);
    EXPECT_EQ(Inked(huge).size(), 30u * 20u);
    huge.SelectPen({RED, 2000000000, CANVAS_PEN_DOT});
    huge.MoveTo(-100000, 5);
    huge.LineTo(100000, 7);
    EXPECT_EQ(Inked(huge).size(), 30u * 20u);

    CRasterCanvas negative = PixelCanvas(10, 4);
    // A negative width draws like width 1.
    negative.SelectPen({RED, -5, CANVAS_PEN_SOLID});
    negative.MoveTo(1, 1);
    negative.LineTo(4, 1);
    EXPECT_EQ(Inked(negative), (PixelSet{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(RasterCanvas, FillRectIsClippedAndLeavesOutItsRightAndBottomEdges) {
    struct Case {
        int left, top, right, bottom;
        PixelSet filled;
    };
    // On a 4 by 4 canvas, right and bottom are exclusive: 1 to 3 fills columns 1 and 2. A
    // rectangle with its edges swapped is not put in order but fills nothing.
    const Case cases[] = {
        {1, 1, 3, 2, {{1, 1}, {2, 1}}},
        {-5, -5, 1, 1, {{0, 0}}},
        {3, 2, 99, 99, {{3, 2}, {3, 3}}},
        {2, 2, 2, 3, {}},   // no width
        {3, 1, 1, 3, {}},   // turned round
        {9, 9, 12, 12, {}}, // outside
    };
    for (const Case& c : cases) {
        CRasterCanvas canvas = PixelCanvas(4, 4);
        canvas.FillRect(c.left, c.top, c.right, c.bottom, RED);
        EXPECT_EQ(Inked(canvas), c.filled) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

TEST(RasterCanvas, DrawOverCopiesAllButTheTransparentPixels) {
    // The top byte is set, which none of the colours drawn here has, so the key cannot be mistaken
    // for a drawn pixel.
    constexpr std::uint32_t KEY = 0xFF000000;
    CRasterCanvas layer(3, 1, KEY);
    layer.SetYUp(false);
    layer.SelectPen({RED, 1, CANVAS_PEN_SOLID});
    layer.MoveTo(1, 0);
    layer.LineTo(2, 0);
    CRasterCanvas below = PixelCanvas(3, 1);
    below.DrawOver(layer, KEY);
    EXPECT_EQ(Inked(below), (PixelSet{{1, 0}}));
    EXPECT_EQ(below.Pixel(0, 0), WHITE);

    // The target is 2 by 1 and the layer 3 by 1. Layers of a different size are not clipped to fit
    // but ignored.
    CRasterCanvas other = PixelCanvas(2, 1);
    other.DrawOver(layer, KEY);  // another size: nothing
    EXPECT_TRUE(Inked(other).empty());
}

namespace {

// Random runs of lines of every kind: short ones inside, ones that leave the buffer, long ones
// across it and far outside, with thin, wide and dotted pens, drawn on any canvas.
void DrawRandomRuns(CRasterCanvas& canvas, bool asRuns, unsigned seed) {
    // The same seed must give the same points whatever asRuns says, so all random numbers of a run
    // are drawn before any line is. Only the way the points reach the canvas differs.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> near(-30, 130), far(-3000, 3000), step(-25, 25), kind(0, 9);
    const tagCanvasPen pens[] = {{RED, 1, CANVAS_PEN_SOLID}, {0x00FF00, 3, CANVAS_PEN_SOLID},
                                 {0xFF0000, 1, CANVAS_PEN_DOT}, {0x123456, 1, CANVAS_PEN_SOLID}};
    for (int run = 0; run < 60; ++run) {
        canvas.SelectPen(pens[run % 4]);
        int x = near(random), y = near(random);
        canvas.MoveTo(x, y);
        std::vector<tagCanvasPoint> points;
        for (int n = 0; n < 40; ++n) {
            const int k = kind(random);
            // One point in ten jumps far away. The following steps go on from there, which also
            // yields short lines that stay wholly outside the buffer.
            if (k == 0) {
                x = far(random);
                y = far(random);
            } else {
                x += step(random);
                y += step(random);
            }
            points.push_back({x, y});
        }
        if (asRuns) {
            canvas.PolylineTo(points.data(), points.size());
        } else {
            for (const tagCanvasPoint& p : points) {
                canvas.LineTo(p.m_x, p.m_y);
            }
        }
    }
}

} // namespace

TEST(RasterCanvas, RunsOfLinesDrawWhatTheirLinesDrawOneByOne) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (bool yUp : {true, false}) {
            CRasterCanvas byLine(100, 70, WHITE), byRun(100, 70, WHITE);
            for (CRasterCanvas* c : {&byLine, &byRun}) {
                c->SetOrigin(50, 35);
                // Both directions are tried because a run converts its points by itself and must
                // agree with LineTo on the y axis.
                c->SetYUp(yUp);
            }
            DrawRandomRuns(byLine, false, seed);
            DrawRandomRuns(byRun, true, seed);
            ASSERT_EQ(byRun.Pixels(), byLine.Pixels()) << seed;
        }
    }
}

// The edit view draws its frames in bands of rows side by side; together they must be the
// frame drawn whole, at every cut, whatever crosses it.
TEST(RasterCanvas, BandsOfRowsDrawnSideBySideGiveThePixelsOfTheWhole) {
    const struct {
        int height;
        std::vector<int> cuts;
    } cases[] = {{70, {35}}, {70, {1, 2, 3, 40, 69}}, {70, {0, 17, 17, 70}}, {71, {10, 20, 30, 40, 50, 60}}};
    for (const auto& c : cases) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            CRasterCanvas whole(100, c.height, WHITE);
            whole.SetOrigin(50, 35);
            DrawRandomRuns(whole, true, seed);

            CRasterCanvas banded(100, c.height, WHITE);
            std::vector<int> edges = {0};
            edges.insert(edges.end(), c.cuts.begin(), c.cuts.end());
            edges.push_back(c.height);
            for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                CRasterCanvas band = CRasterCanvas::RowsOf(banded, edges[i], edges[i + 1]);
                EXPECT_EQ(band.Height(), edges[i + 1] - edges[i]);
                // A band has no pixels of its own; it draws straight into the rows of the canvas
                // it was taken from.
                EXPECT_TRUE(band.Pixels().empty());
                // Row 0 of the band is row edges[i] of the canvas, so the origin moves up by that
                // much: for a band starting at row 17 it is 35 - 17 = 18. Without the shift every
                // band would show the top of the frame.
                band.SetOrigin(50, 35 - edges[i]);
                DrawRandomRuns(band, true, seed);
            }
            // Lines crossing a cut are clipped differently in each band, so equality also needs
            // dot patterns and rounding to depend on the whole line, not on its visible part.
            ASSERT_EQ(banded.Pixels(), whole.Pixels()) << c.height << " rows, seed " << seed;
        }
    }
}

TEST(RasterCanvas, ACopyOfABandOwnsItsRows) {
    CRasterCanvas canvas(6, 5, WHITE);
    canvas.FillRect(0, 2, 6, 3, RED);
    // Covers rows 2 and 3. The band borrows them, so the canvas has to outlive it.
    CRasterCanvas band = CRasterCanvas::RowsOf(canvas, 2, 4);
    CRasterCanvas copy = band;
    EXPECT_EQ(copy.Height(), 2);
    // Copying turns the borrowed rows into 6 * 2 = 12 owned pixels, where row 0 is row 2 of the
    // canvas.
    EXPECT_EQ(copy.Pixels().size(), 12u);
    EXPECT_EQ(copy.Pixel(3, 0), RED);
    EXPECT_EQ(copy.Pixel(3, 1), WHITE);
    copy.Fill(0x00FF00);
    EXPECT_EQ(canvas.Pixel(3, 2), RED);  // the copy draws on its own pixels
    band.Fill(0x00FF00);
    EXPECT_EQ(canvas.Pixel(3, 3), 0x00FF00u);  // the band on the canvas's rows
    EXPECT_EQ(canvas.Pixel(3, 4), WHITE);
    EXPECT_EQ(CRasterCanvas::RowsOf(canvas, 4, 99).Height(), 1);  // clamped to the canvas
}
