// The metric canvas: logical units of 0.1 mm to device pixels, in integers at an even whole
// resolution per inch with the very results of the rounding in doubles, and runs of lines
// handed to the device whole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Brodaline/views/LoMetricMapping.h"
#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/RasterCanvas.h"

namespace {

// A device that only counts the calls it gets.
class CountingCanvas : public CCanvas {
public:
    tagCanvasPen SelectPen(const tagCanvasPen& pen) override { return pen; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override { ++lines; }
    void PolylineTo(const tagCanvasPoint*, std::size_t count) override {
        ++runs;
        points += count;
    }
    int lines = 0, runs = 0;
    std::size_t points = 0;
};

} // namespace

TEST(MetricCanvas, WholePixelsPerInchOnlyForEvenResolutionsGivenExactly) {
    struct Case {
        double pixelsPerMm;
        int perInch;
    };
    const Case cases[] = {
        {CLoMetricMapping::kScreenPixelsPerMm, 96}, {120 / 25.4, 120}, {144 / 25.4, 144}, {9600 / 25.4, 9600},
        {72 / 25.4, 72},  {75 / 25.4, 0},  // odd: some points lie on a half
        {4.0, 0},         {96 / 25.4 + 1e-12, 0}, {9602 / 25.4, 0}, {0.0, 0}, {-96 / 25.4, 0},
        {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMetricCanvas::WholePixelsPerInch(c.pixelsPerMm), c.perInch) << c.pixelsPerMm;
    }
}

TEST(MetricCanvas, IntegerMappingEqualsTheRoundingInDoubles) {
    // Every unit within 2^26 of the origin at the screen's resolution.
    const double screen = CLoMetricMapping::kScreenPixelsPerMm;
    long long differing = 0;
    for (long long q = -(1LL << 26); q <= (1LL << 26); ++q) {
        differing += CMetricCanvas::ToPixelsPerInch(q, 96) != CMetricCanvas::ToPixels(q, screen);
    }
    EXPECT_EQ(differing, 0);
    // Other even resolutions over the whole range of int differences, near the halves (odd
    // multiples of 127 units) and at random.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> any(-(1LL << 32) + 1, (1LL << 32) - 1);
    for (int perInch : {72, 96, 120, 144, 150, 192, 300, 9600}) {
        const double pixelsPerMm = perInch / 25.4;
        for (int i = 0; i < 200000; ++i) {
            const long long near = 127 * (2 * (any(random) >> 9) + 1) + (i % 3) - 1;
            for (long long q : {any(random), near}) {
                ASSERT_EQ(CMetricCanvas::ToPixelsPerInch(q, perInch), CMetricCanvas::ToPixels(q, pixelsPerMm))
                    << q << " at " << perInch;
            }
        }
    }
}

TEST(MetricCanvas, RunsDrawTheSamePixelsAsLineByLineAndReachTheDeviceWhole) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coord(-3000, 3000);
    std::vector<tagCanvasPoint> points(1000);
    for (tagCanvasPoint& p : points) {
        p = {coord(random), coord(random)};
    }
    for (double pixelsPerMm : {CLoMetricMapping::kScreenPixelsPerMm, 4.0, 150 / 25.4}) {
        CRasterCanvas byLine(400, 300), byRun(400, 300);
        for (CRasterCanvas* raster : {&byLine, &byRun}) {
            raster->SetOrigin(200, 150);
            CMetricCanvas canvas(*raster, pixelsPerMm);
            canvas.SetLogicalOrigin(-40, 25);
            canvas.SelectPen({0x123456, 1, CANVAS_PEN_SOLID});
            canvas.MoveTo(points[0].m_x, points[0].m_y);
            if (raster == &byLine) {
                for (const tagCanvasPoint& p : points) {
                    canvas.LineTo(p.m_x, p.m_y);
                }
            } else {
                canvas.PolylineTo(points.data(), points.size());
            }
        }
        EXPECT_EQ(byLine.Pixels(), byRun.Pixels()) << pixelsPerMm;
    }
    CountingCanvas device;
    CMetricCanvas canvas(device, CLoMetricMapping::kScreenPixelsPerMm);
    canvas.PolylineTo(points.data(), points.size());
    EXPECT_EQ(device.points, points.size());
    EXPECT_LE(device.runs, 4);
    EXPECT_EQ(device.lines, 0);
}
