// The page image as the bands draw it: grid, centre cross, the design in thread colours or as
// its traced contour; and the contour tracing itself.
#include <gtest/gtest.h>

#include <string>

#include "Brodaline/views/DesignOutline.h"
#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/views/PrintOutline.h"
#include "embroidery/DrawCtrl.h"
#include "tests/views/PrintFixture.h"

using namespace printtest;

namespace {

// A silhouette from rows of '#' (filled) and '.' (empty).
struct Silhouette {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> filled;
};
Silhouette Parse(const std::vector<std::string>& rows) {
    Silhouette s;
    s.height = static_cast<int>(rows.size());
    s.width = static_cast<int>(rows.front().size());
    for (const std::string& row : rows) {
        for (char c : row) {
            s.filled.push_back(c == '#' ? 1 : 0);
        }
    }
    return s;
}

std::vector<std::string> Cells(const tagOutlineMap& map) {
    std::vector<std::string> rows;
    for (int j = 0; j < map.height; ++j) {
        std::string row;
        for (int i = 0; i < map.width; ++i) {
            row += map.At(i, j) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// A band of the image 100 mm high around the hoop centre, across the whole image.
tagPrintStrip CentreBand(const Job& job) {
    return {0, -job.print.m_imageOriginY - 500, job.print.m_imageWidth, kMaxStripHeight, 0, 0};
}

// The pixel of a layout point in a band.
COLORREF At(const Job& job, const CRasterCanvas& raster, const tagPrintStrip& strip, int x, int y) {
    return raster.Pixel(job.print.m_imageOriginX + x - strip.imageX, -job.print.m_imageOriginY - y - strip.imageY);
}

} // namespace

TEST(PrintOutline, EdgeCellsAreTheFilledCellsBesideAnEmptyOne) {
    const Silhouette s = Parse({
        "#####.",
        "#####.",
        "#####.",
        "#####.",
        "#####.",
    });
    const tagOutlineMap map = ExtractOutline(s.filled, s.width, s.height);
    EXPECT_EQ(Cells(map), (std::vector<std::string>{
                              "........",
                              ".#####..",
                              ".#...#..",
                              ".#...#..",
                              ".#...#..",
                              ".#####..",
                              "........",
                          }));
    EXPECT_EQ(ExtractOutline(s.filled, s.width + 1, s.height).width, 0);  // sizes that do not match
}

TEST(PrintOutline, TraceFollowsTheNeighboursInTheirOrder) {
    // A 3 x 3 block: its ring is traced from the top-left cell to the right, down the right
    // side, back along the bottom and up, with the first free neighbour always taken.
    const Silhouette block = Parse({"###", "###", "###"});
    tagOutlineMap map = ExtractOutline(block.filled, 3, 3);
    const auto lines = TraceOutline(map);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::pair<int, int>> expected{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};
    ASSERT_EQ(lines[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[0][i].m_x, expected[i].first) << i;
        EXPECT_EQ(lines[0][i].m_y, expected[i].second) << i;
    }
    EXPECT_TRUE(std::all_of(map.cells.begin(), map.cells.end(), [](std::uint8_t c) { return c == 0; }));

    // Down-right before down, down-left before left; separate shapes give separate lines in
    // the order the scan meets them.
    const Silhouette steps = Parse({
        "#....#",
        ".#...#",
        "..#...",
    });
    tagOutlineMap stepsMap = ExtractOutline(steps.filled, steps.width, steps.height);
    const auto stepLines = TraceOutline(stepsMap);
    ASSERT_EQ(stepLines.size(), 2u);
    ASSERT_EQ(stepLines[0].size(), 3u);
    EXPECT_EQ(stepLines[0][2].m_x, 3);
    EXPECT_EQ(stepLines[0][2].m_y, 3);
    ASSERT_EQ(stepLines[1].size(), 2u);
    EXPECT_EQ(stepLines[1][0].m_x, 6);
    EXPECT_EQ(stepLines[1][1].m_y, 2);
}

TEST(PrintOutline, ContourOfABoxDesignLiesAroundItsStitches) {
    // A 40 x 20 mm ring of stitches drawn with a 0.7 mm pen: the contour runs just outside
    // the stitch lines and just inside them.
    const auto design = BoxDesign(400, 200);
    const EmbRect box{-200, 100, 200, -100};
    const auto lines = TraceDesignOutline(*design, 0, 0, box, 96.0 / 25.4);
    ASSERT_GE(lines.size(), 2u);
    int left = 1 << 30, right = -(1 << 30);
    for (const auto& line : lines) {
        for (const tagCanvasPoint& p : line) {
            left = std::min(left, p.m_x);
            right = std::max(right, p.m_x);
            EXPECT_TRUE(std::abs(std::abs(p.m_x) - 200) <= 8 || std::abs(std::abs(p.m_y) - 100) <= 8)
                << p.m_x << "," << p.m_y;
        }
    }
    EXPECT_NEAR(left, -203, 4);
    EXPECT_NEAR(right, 203, 4);
    // A silhouette never grows past its budget: a huge box is traced at a lower resolution.
    const double p = OutlineResolution(100000, 100000, 96.0 / 25.4);
    EXPECT_LE(100000 / 10.0 * p * (100000 / 10.0 * p), static_cast<double>(kMaxOutlineCells) * 1.001);
    EXPECT_DOUBLE_EQ(OutlineResolution(2800, 4600, 96.0 / 25.4), 96.0 / 25.4);
}

TEST(PrintPageImage, GridCrossAndColouredStitches) {
    struct Case {
        bool preview;
        int penPixels;
    };
    for (const Case c : {Case{false, 2}, Case{true, 1}}) {
        const Job job(BoxDesign(600, 400), PRINT_TEMPLATE_COLOR, {}, c.preview);
        const tagPrintStrip strip = CentreBand(job);
        const CRasterCanvas raster = job.print.RenderStrip(strip);
        const COLORREF thread = CDrawCtrl().LayerPenColor(job.print.m_design->m_layers[0]);
        // The grid every 10 mm from the hoop centre, the cross through it, the box's sides
        // in the thread colour with the template's pen.
        EXPECT_EQ(At(job, raster, strip, 500, 250), 0xDCDCDCu);
        EXPECT_EQ(At(job, raster, strip, -700, 455), 0xDCDCDCu);
        EXPECT_EQ(At(job, raster, strip, 0, 150), 0x969696u);
        EXPECT_EQ(At(job, raster, strip, 555, 0), 0x969696u);
        EXPECT_EQ(At(job, raster, strip, 555, 455), 0xFFFFFFu);
        int thick = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            thick += At(job, raster, strip, 300 + dx, 150) == thread ? 1 : 0;
        }
        EXPECT_EQ(thick, c.penPixels) << c.preview;
    }
}

TEST(PrintPageImage, OutlineTemplateDrawsOnlyTheContour) {
    const Job job(BoxDesign(600, 400), PRINT_TEMPLATE_OUTLINE);
    ASSERT_TRUE(job.print.m_outline);
    const tagPrintStrip strip = CentreBand(job);
    const CRasterCanvas raster = job.print.RenderStrip(strip);
    // Black pixels just beside the right side of the box, none on the side itself or far
    // from it; the thread colour nowhere.
    int outside = 0, inside = 0, onLine = 0;
    for (int dx = 1; dx <= 6; ++dx) {
        outside += At(job, raster, strip, 300 + dx, 150) == 0 ? 1 : 0;
        inside += At(job, raster, strip, 300 - dx, 150) == 0 ? 1 : 0;
    }
    onLine = At(job, raster, strip, 300, 150) == 0 ? 1 : 0;
    EXPECT_GE(outside, 1);
    EXPECT_GE(inside, 1);
    EXPECT_EQ(onLine, 0);
    EXPECT_NE(At(job, raster, strip, 0, 150), 0u);
    const COLORREF thread = CDrawCtrl().LayerPenColor(job.print.m_design->m_layers[0]);
    EXPECT_EQ(std::count(raster.Pixels().begin(), raster.Pixels().end(), thread), 0);
}

TEST(PrintPageImage, ABandShowsItsOwnPartOfTheImage) {
    // The second band of a tile continues where the first ended.
    const Job job(BoxDesign(600, 2400), PRINT_TEMPLATE_COLOR);
    const tagPrintPage page = job.Plan(1);
    ASSERT_GE(page.strips.size(), 2u);
    const tagPrintStrip& second = page.strips[1];
    EXPECT_EQ(second.imageY, page.strips[0].height);
    EXPECT_EQ(second.paperY, page.strips[0].paperY - page.strips[0].height);
    const CRasterCanvas raster = job.print.RenderStrip(second);
    const COLORREF thread = CDrawCtrl().LayerPenColor(job.print.m_design->m_layers[0]);
    EXPECT_EQ(At(job, raster, second, 300, -160), thread);
    EXPECT_EQ(At(job, raster, second, 0, -160), 0x969696u);
}

TEST(PrintPageImage, LinesAlongTheImageEdgeArePrintedWhole) {
    // 250 mm: the box's right side is the image's right edge, which the last tile copies with
    // the image's 1 mm margin.
    const Job job(BoxDesign(2500, 1000), PRINT_TEMPLATE_COLOR);
    const tagPrintPage last = job.Plan(2);
    ASSERT_FALSE(last.strips.empty());
    const tagPrintStrip& band = last.strips.front();
    const CRasterCanvas raster = job.print.RenderStrip(band);
    const COLORREF thread = CDrawCtrl().LayerPenColor(job.print.m_design->m_layers[0]);
    EXPECT_EQ(At(job, raster, band, 1250, 400), thread);
    EXPECT_EQ(At(job, raster, band, 1251, 400), thread);
}

TEST(PrintPageImage, ThePreviewDrawsBandsAtItsOwnResolution) {
    // At 2.5 pixels a mm a band of 191 x 100 mm (the tile and the image's margin) is about
    // 477 x 250 pixels, and bands of one tile meet without a gap or an overlap.
    const Job job(BoxDesign(600, 2400), PRINT_TEMPLATE_COLOR, {}, true);
    const tagPrintPage page = job.Plan(1);
    ASSERT_GE(page.strips.size(), 2u);
    int next = PrintPixel(-page.strips[0].paperY, 2.5);
    for (const tagPrintStrip& band : page.strips) {
        const CRasterCanvas raster = job.print.RenderStrip(band, 2.5);
        EXPECT_EQ(PrintPixel(-band.paperY, 2.5), next);
        next += raster.Height();
        EXPECT_EQ(raster.Width(), PrintPixel(band.paperX + band.width, 2.5) - PrintPixel(band.paperX, 2.5));
    }
    EXPECT_EQ(next, PrintPixel(-(page.strips[0].paperY - kTileHeight - 10), 2.5));
    const CRasterCanvas first = job.print.RenderStrip(page.strips[0], 2.5);
    EXPECT_NEAR(first.Width(), 477, 1);
    EXPECT_EQ(first.Height(), 250);
}
