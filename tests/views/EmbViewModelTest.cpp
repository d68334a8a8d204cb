// The hoop view's arithmetic: zoom, scroll area, the mapping of client points, the grid and
// the background buffer.
#include <gtest/gtest.h>

#include <algorithm>

#include "Brodaline/views/EmbViewModel.h"
#include "embroidery/RasterCanvas.h"
#include "tests/views/EditViewFakes.h"

namespace {

// One pixel per 0.1 mm keeps the expected numbers readable.
constexpr double kPixelPerUnit = 10.0;

// A model ready to use, with its hoop reaching extent units of 0.1 mm from the centre to each
// side. The client size is set before the scroll area, which depends on it for centring the hoop,
// and the background is built last from both.
struct HoopView {
    explicit HoopView(ViewSize client, int extent = 550, double pixelsPerMm = kPixelPerUnit)
        : model(CLoMetricMapping(pixelsPerMm)) {
        model.SetWindow(&window);
        model.m_hoop = {extent, extent, extent, extent};
        model.UpdateBufferSize(client);
        model.UpdateScrollSizes();
        model.RedrawBackground();
    }
    // Declared before the model, so it is built first and destroyed last; the model holds a
    // pointer to it.
    FakeViewWindow window;
    CEmbViewModel model;
};

} // namespace

TEST(LoMetricMapping, ConvertsBothWaysRoundingHalfAwayFromZero) {
    const CLoMetricMapping screen;  // 96 per inch
    EXPECT_EQ(screen.PixelsPerInch(), 96);
    // 254 units are 25.4 mm, one inch, and so 96 pixels.
    EXPECT_EQ(screen.ToPixels(254), 96);
    EXPECT_EQ(screen.ToPixels(-254), -96);
    EXPECT_EQ(screen.ToUnits(96), 254);
    EXPECT_EQ(screen.ToPixels(4), 2);  // 1.51 pixels
    // A resolution of zero or less falls back to that of the screen.
    EXPECT_EQ(CLoMetricMapping(0.0).PixelsPerMm(), CLoMetricMapping::kScreenPixelsPerMm);
    EXPECT_EQ(CLoMetricMapping(-3.0).PixelsPerMm(), CLoMetricMapping::kScreenPixelsPerMm);
}

TEST(EmbViewModel, ZoomStaysWithinItsLimitsAndKeepsTheMiddleOfTheClientInPlace) {
    HoopView view({600, 400});
    // Twice 550 units at one pixel each, plus a margin of 10 pixels on both sides.
    EXPECT_EQ(view.model.m_scrollSize, (ViewSize{1120, 1120}));
    // Half of what overflows, (1120 - 600) / 2 and (1120 - 400) / 2, which puts the hoop centre in
    // the middle of the client.
    view.model.OnScrollTo({260, 360});
    const ViewPoint middle{300, 200};
    const ViewPoint before = view.model.DeviceToDesign(middle);

    ASSERT_TRUE(view.model.SetZoom(150));
    EXPECT_EQ(view.model.m_scroll, (ViewPoint{540, 640}));  // (300 + 260) * 1.5 - 300
    EXPECT_EQ(view.window.m_scrolledTo.back(), (ViewPoint{540, 640}));
    // Only the hoop grows: 1100 * 1.5 + 20.
    EXPECT_EQ(view.window.m_scrollSizes, (ViewSize{1670, 1670}));
    // The point stays but for the fixed 10-pixel margins, which do not grow with the zoom.
    const ViewPoint after = view.model.DeviceToDesign(middle);
    // The hoop centre is now at 835 in the scroll area, 295 in the client, so the middle lies 5
    // pixels from it, or 3 units. The tolerance comes to 6.
    EXPECT_NEAR(after.x, before.x, 10 * 100 / 150);
    EXPECT_NEAR(after.y, before.y, 10 * 100 / 150);
    EXPECT_EQ(view.window.m_redrawOff, 0);  // switched back on

    struct Case {
        int asked;
        int zoom;
        bool changed;
    };
    // The cases run in order on one view, each starting from the zoom the last one left; the first
    // starts at 150. Asking for the present zoom, or for one limited to it, must report no change
    // and repaint nothing.
    const Case cases[] = {{5, 10, true}, {10, 10, false}, {250, 200, true}, {200, 200, false}, {-7, 10, true}};
    for (const Case& c : cases) {
        const int repaints = view.window.m_invalidated;
        EXPECT_EQ(view.model.SetZoom(c.asked), c.changed) << c.asked;
        EXPECT_EQ(view.model.m_zoom, c.zoom) << c.asked;
        EXPECT_EQ(view.window.m_invalidated > repaints, c.changed) << c.asked;
    }
}

TEST(EmbViewModel, SmallHoopStandsInTheMiddleOfTheClientWithoutScrolling) {
    HoopView view({800, 600}, 500, CLoMetricMapping::kScreenPixelsPerMm);  // 100 x 100 mm
    // 1000 units at 96 pixels per inch are 377.95 pixels, rounded to 378, plus both margins.
    EXPECT_EQ(view.model.m_scrollSize, (ViewSize{378 + 20, 378 + 20}));
    EXPECT_EQ(view.model.m_hoopCenter, (ViewPoint{400, 300}));
    // A position left over from a larger area: with nothing to scroll, the update must bring it
    // back to 0.
    view.model.m_scroll = {50, 50};
    view.model.UpdateScrollSizes();
    EXPECT_EQ(view.model.m_scroll, (ViewPoint{0, 0}));
    EXPECT_EQ(view.model.DeviceToDesign({400, 300}), (ViewPoint{0, 0}));
    // Design y grows upwards while client y grows downwards.
    EXPECT_GT(view.model.DeviceToDesign({400, 250}).y, 0);
    EXPECT_LT(view.model.DeviceToDesign({350, 300}).x, 0);

    view.model.m_marginLeft = 30;  // margins that differ move the centre by half their difference
    view.model.UpdateScrollSizes();
    EXPECT_EQ(view.model.m_hoopCenter, (ViewPoint{410, 300}));
}

TEST(EmbViewModel, DeviceToDesignScalesWithTheZoomAndFollowsTheScrollPosition) {
    HoopView view({600, 400});
    view.model.OnScrollTo({100, 200});
    // The hoop centre lies at 560, half of 1120, in the scroll area; the scroll position is taken
    // off to get client points.
    const ViewPoint center{560 - 100, 560 - 200};
    EXPECT_EQ(view.model.DeviceToDesign(center), (ViewPoint{0, 0}));
    EXPECT_EQ(view.model.DeviceToDesign({center.x + 30, center.y - 40}), (ViewPoint{30, 40}));
    EXPECT_EQ(view.model.DesignToClient(30, 40), (ViewPoint{center.x + 30, center.y - 40}));
    // Written directly, past SetZoom, so the scroll area must be updated by hand before the origin
    // is right.
    view.model.m_zoom = 200;
    view.model.UpdateScrollSizes();
    const ViewPoint c = view.model.BufferOrigin();
    // 31 and 41 pixels at 200 percent are 15.5 and 20.5 units, cut towards zero rather than
    // rounded.
    EXPECT_EQ(view.model.DeviceToDesign({c.x + 31, c.y + 41}), (ViewPoint{15, -20}));  // truncated
}

TEST(EmbViewModel, GridLinesLieAtTheCentreAndEveryStepButNeverOnTheHoopEdge) {
    struct Case {
        int extent;
        std::vector<int> offsets;  // from the centre, 0.1 mm
    };
    // A hoop of 550 keeps the lines at 500, which lie 50 units inside its edge. In a hoop of 500
    // the same lines would fall on the edge and are left out.
    const Case cases[] = {
        {550, {-500, -400, -300, -200, -100, 0, 100, 200, 300, 400, 500}},
        {500, {-400, -300, -200, -100, 0, 100, 200, 300, 400}},
    };
    for (const Case& c : cases) {
        HoopView view({1200, 1200}, c.extent);
        view.model.m_gridMode = GRID_MODE_SOLID;
        const tagGridLines grid = view.model.GridLines();
        // Grid lines use a y axis that points up, so the centre at client y 600 is -600. At one
        // pixel per unit the offsets compare directly with 0.1 mm.
        const int cx = 600, cy = -600;
        std::vector<int> vertical, horizontal;
        for (int x : grid.vertical) vertical.push_back(x - cx);
        for (int y : grid.horizontal) horizontal.push_back(y - cy);
        std::sort(vertical.begin(), vertical.end());
        std::sort(horizontal.begin(), horizontal.end());
        EXPECT_EQ(vertical, c.offsets) << c.extent;
        EXPECT_EQ(horizontal, c.offsets) << c.extent;
        EXPECT_FALSE(grid.centerLines);
    }
}

TEST(EmbViewModel, GridStepsThatCannotBeDrawnGiveNoGridButKeepTheCentreLines) {
    struct Case {
        int gridX;
        int gridY;
        int mode;
        bool lines;
        bool centerLines;
    };
    // The hoop is 1100 units across: a step of exactly that size is still accepted, one unit more
    // is not.
    const Case cases[] = {
        {100, 100, GRID_MODE_SOLID, true, true},
        {100, 100, GRID_MODE_DOTTED, true, true},
        {100, 100, GRID_MODE_HIDDEN, false, true},
        {0, 0, GRID_MODE_SOLID, false, false},  // both 0: not even the centre lines
        {0, 100, GRID_MODE_SOLID, false, true},
        {-100, -100, GRID_MODE_SOLID, false, true},
        {1101, 1101, GRID_MODE_SOLID, false, true},  // larger than the hoop
        {1100, 1100, GRID_MODE_SOLID, true, true},
    };
    for (const Case& c : cases) {
        HoopView view({1200, 1200});
        view.model.m_gridX = c.gridX;
        view.model.m_gridY = c.gridY;
        view.model.m_gridMode = c.mode;
        view.model.m_centerLines = true;
        const tagGridLines lines = view.model.GridLines();
        // True only if both directions have lines, so a case without a grid needs just one of the
        // lists to be empty.
        EXPECT_EQ(!lines.vertical.empty() && !lines.horizontal.empty(), c.lines) << c.gridX << " " << c.mode;
        EXPECT_EQ(lines.centerLines, c.centerLines) << c.gridX << " " << c.mode;
        CRasterCanvas raster(1200, 1200);
        // Run for the refused steps too, because a loop advancing by a step of 0 would never end.
        view.model.DrawBackground(raster);  // draws without trouble
    }
}

TEST(EmbViewModel, BackgroundShowsOutsideColourHoopAreaGridCentreLinesAndOutline) {
    HoopView view({1200, 1200});
    view.model.m_outsideColor = 0x000000;
    view.model.m_hoopAreaColor = 0xFFFFFF;
    // Each part gets its own colour, so a single pixel tells which part was drawn last there.
    view.model.m_gridPen = {0xDCDCDC, 1, CANVAS_PEN_SOLID};
    view.model.m_centerPen = {0x842F0B, 1, CANVAS_PEN_SOLID};
    view.model.m_hoopPen = {0x9B9B88, 8, CANVAS_PEN_SOLID};
    view.model.m_centerLines = true;
    CRasterCanvas raster(1200, 1200);
    view.model.DrawBackground(raster);
    EXPECT_EQ(raster.Pixel(10, 10), 0x000000u);          // outside
    EXPECT_EQ(raster.Pixel(650, 650), 0xFFFFFFu);        // hoop area between the lines
    // The hoop runs from 50 to 1150 and the centre is at 600, so x = 700 is the first grid line to
    // the right; y = 650 keeps clear of the horizontal lines.
    EXPECT_EQ(raster.Pixel(700, 650), 0xDCDCDCu);        // grid line 10 mm right of the centre
    EXPECT_EQ(raster.Pixel(600, 650), 0x842F0Bu);        // the vertical centre line lies over the grid
    EXPECT_EQ(raster.Pixel(650, 600), 0x842F0Bu);
    // On the hoop's edge at the height of the horizontal centre line, where the outline must be
    // the colour that shows.
    EXPECT_EQ(raster.Pixel(50, 600), 0x9B9B88u);         // left side of the outline
    EXPECT_EQ(raster.Pixel(600, 1150), 0x9B9B88u);       // bottom side

    CRasterCanvas unscrolled(1200, 1200);
    CEmbViewModel blank;  // no scroll area yet: only the outside colour
    blank.UpdateBufferSize({1200, 1200});
    blank.DrawBackground(unscrolled);
    EXPECT_EQ(unscrolled.Pixel(600, 600), blank.m_outsideColor);
}

TEST(EmbViewModel, WheelScrollsByLinesOfAHundredthOfTheScrollArea) {
    HoopView view({600, 400});
    view.model.OnScrollTo({0, 300});
    // A hundredth of 1120 is 11 pixels a line, and one notch of 120 turns 3 lines. Both directions
    // are reckoned from 300, as asking for a target does not scroll the view.
    EXPECT_EQ(view.model.WheelScrollTarget(120, 120, 3, false), (ViewPoint{0, 300 - 3 * 11}));
    EXPECT_EQ(view.model.WheelScrollTarget(-120, 120, 3, false), (ViewPoint{0, 300 + 3 * 11}));
    // Ten notches of 30 lines would go 3300 pixels down; the target stops at 1120 - 400.
    EXPECT_EQ(view.model.WheelScrollTarget(-1200, 120, 30, false), (ViewPoint{0, 720}));  // at the end
    EXPECT_EQ(view.model.WheelScrollTarget(-120, 120, 3, true), (ViewPoint{33, 300}));
    // A notch size of 0 leaves the position as it is instead of being divided by.
    EXPECT_EQ(view.model.WheelScrollTarget(120, 0, 3, false), (ViewPoint{0, 300}));

    // Only the width overflows the client: a turn up or down scrolls sideways.
    HoopView narrow({600, 1200});
    EXPECT_EQ(narrow.model.WheelScrollTarget(-120, 120, 3, false), (ViewPoint{33, 0}));
    narrow.model.OnScrollTo({100, 0});
    EXPECT_EQ(narrow.model.WheelScrollTarget(120, 120, 3, false), (ViewPoint{67, 0}));
}

TEST(EmbViewModel, ABackgroundIsBuiltOncePerChangeAndNeverByAPaint) {
    HoopView view({600, 400});
    // The constructor has already built a background, so builds are counted from here.
    const int built = view.model.m_painter.m_backgroundBuilds;
    view.model.Paint();
    view.model.Paint();
    EXPECT_EQ(view.model.m_painter.m_backgroundBuilds, built);
    view.model.m_hoopAreaColor = 0x123456;  // a change that nobody announced is still seen
    view.model.Paint();
    EXPECT_EQ(view.model.m_painter.m_backgroundBuilds, built + 1);
    // Scrolling builds the new background at once, which leaves nothing to build for the Paint
    // that follows.
    view.model.OnScrollTo({10, 10});
    EXPECT_EQ(view.model.m_painter.m_backgroundBuilds, built + 2);
    view.model.Paint();
    EXPECT_EQ(view.model.m_painter.m_backgroundBuilds, built + 2);
}
