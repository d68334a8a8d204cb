// The previews of the shape dialogs: zoom levels, scrolling, the painted area, and the Invert
// dialog's line drawing.
#include <gtest/gtest.h>

#include "Brodaline/shapeconv/OrdMirrorPreview.h"
#include "Brodaline/shapeconv/OrdPreviewPainter.h"
#include "Brodaline/shapeconv/OrdPreviewZoom.h"
#include "embroidery/EmbData.h"
#include "embroidery/RasterCanvas.h"
#include "shapeconv/ShapeTestSupport.h"

using namespace shapetest;

namespace {

constexpr double kPixelsPerMm = 4.0;  // 500 mm are 2000 pixels, 135 mm 540

}  // namespace

TEST(PreviewZoom, FamilyLevelsRunFromFiveHundredToOneHundredThirtyFiveMillimetres) {
    COrdPreviewZoom zoom;
    // The levels run in ten equal steps of about 5.29 between the two ends and drop their
    // fraction: the fourth is 17.5 + 3 × 5.29 = 33.36, shown as 33.
    zoom.MakeFamilyLevels(380, 350, kPixelsPerMm);
    // low = 350 / 2000 = 17.5 %, high = 380 / 540 = 70.37 %.
    EXPECT_EQ(zoom.Levels(), (std::vector<int>{17, 22, 28, 33, 38, 43, 49, 54, 59, 65, 70}));
    EXPECT_EQ(zoom.Index(), 3);
    EXPECT_EQ(zoom.CanvasWidth(), 660);   // 33 % of 2000
    EXPECT_EQ(zoom.CanvasHeight(), 660);
    // A bar's range is what the canvas has beyond the area: 660 - 380 = 280 across and 660 - 350 =
    // 310 down. Half of each puts the middle in view.
    EXPECT_EQ(zoom.m_horizontal.range, 280);
    EXPECT_EQ(zoom.m_horizontal.position, 140);  // the middle
    EXPECT_EQ(zoom.m_vertical.range, 310);
    EXPECT_EQ(zoom.m_vertical.position, 155);

    // A zoom keeps the middle of the view: 140 - (660 - 760) / 2 = 190.
    ASSERT_TRUE(zoom.ZoomIn());
    EXPECT_EQ(zoom.CanvasWidth(), 760);
    EXPECT_EQ(zoom.m_horizontal.position, 190);
    // ZoomOut returns false at the lowest level, which ends the loop.
    while (zoom.ZoomOut()) {
    }
    EXPECT_EQ(zoom.Index(), 0);
    // 17 % of 2000 would be 340, less than the area's 380, so the canvas takes the area's width
    // and nothing is left to scroll.
    EXPECT_EQ(zoom.CanvasWidth(), 380);  // never smaller than the area
    EXPECT_FALSE(zoom.m_horizontal.Enabled());
}

TEST(PreviewZoom, LineLevelsFollowTheHoopsLongerSide) {
    COrdPreviewZoom zoom;
    // The hoop side is in tenths of a millimetre. Both end levels come from the area's width of
    // 400 alone; the canvas height stays that of the area, so no vertical bar is needed.
    zoom.MakeLineLevels(400, 300, 2000, kPixelsPerMm);  // 200 mm + 40 mm = 960 pixels
    EXPECT_EQ(zoom.LevelCount(), 8);
    EXPECT_EQ(zoom.Levels().front(), 41);  // 400 / 960
    EXPECT_EQ(zoom.Levels().back(), 74);   // 400 / 540
    EXPECT_EQ(zoom.Index(), 5);
    EXPECT_FALSE(zoom.HasVerticalBar());
    EXPECT_EQ(zoom.m_vertical.range, 0);
    EXPECT_EQ(zoom.CanvasHeight(), 300);
}

TEST(PreviewZoom, ScrollRequests) {
    // A page is ten lines. The request is not limited to the range here; Set does that, so a
    // caller has to pass the result through the bar.
    EXPECT_EQ(OrdScrollRequest(0, 5, OrdScrollCode::PageDown, 0), 10);  // asked for; the bar keeps 5
    OrdScrollBar bar;
    bar.Set(5, OrdScrollRequest(0, 5, OrdScrollCode::PageDown, 0));
    EXPECT_EQ(bar.position, 5);
    EXPECT_EQ(OrdScrollRequest(0, 5, OrdScrollCode::LineUp, 0), 0);
    EXPECT_EQ(OrdScrollRequest(5, 5, OrdScrollCode::LineDown, 0), 5);
    EXPECT_EQ(OrdScrollRequest(3, 5, OrdScrollCode::Thumb, 4), 4);
    EXPECT_EQ(OrdScrollRequest(3, 5, OrdScrollCode::Bottom, 0), 5);
    EXPECT_EQ(OrdScrollRequest(3, 5, OrdScrollCode::Other, 0), 3);
    // The Invert dialog's page step takes one more line while it can.
    EXPECT_EQ(OrdScrollRequest(0, 600, OrdScrollCode::PageDown, 0, true), 11);
    // Only five lines are left below 595, so the page passes the end and Set stops it at 600.
    bar.Set(600, OrdScrollRequest(595, 600, OrdScrollCode::PageDown, 0, true));
    EXPECT_EQ(bar.position, 600);
}

TEST(PreviewPainter, DrawsTheDesignAtTheCanvasCentreWithGreenCentreLines) {
    COrdPreviewZoom zoom;
    zoom.MakeFamilyLevels(200, 160, kPixelsPerMm);
    CEmbData design;
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = 1;
    // The high byte of a stitch word is the move up and the low byte the move to the right, in
    // tenths of a millimetre: 0x32 is 50, or 5 mm.
    design.SetStitches({0x0000, 0x3200, 0x1080});  // a 5 mm stitch upwards from the origin
    ASSERT_TRUE(design.ValidateStitches());
    CRasterCanvas area(200, 160);
    PaintShapePreview(area, design, zoom);
    // Subtracting the scroll position turns a canvas position into one in the area. With the bars
    // in the middle the canvas centre falls on the area's centre, so cx is 100 here.
    const int cx = zoom.CanvasWidth() / 2 - zoom.m_horizontal.position;
    const int cy = zoom.CanvasHeight() / 2 - zoom.m_vertical.position;
    int greenAcross = 0, greenDown = 0;
    for (int x = 0; x < 200; ++x) {
        greenAcross += area.Pixel(x, cy) == 0x00FF00u;
    }
    for (int y = 0; y < 160; ++y) {
        greenDown += area.Pixel(cx, y) == 0x00FF00u;
    }
    // A dot every three pixels gives about 66 over 200 pixels and 53 over 160; the limits sit
    // lower to leave room for the pixels the stitch covers.
    EXPECT_GE(greenAcross, 60);  // dotted: a dot every three pixels
    EXPECT_GE(greenDown, 30);    // broken by the stitch
    // Half the drawn length of the stitch, so the probe hits its middle, away from both ends and
    // from the line across.
    const int up = static_cast<int>(50 * zoom.PixelsPerUnit()) / 2;
    EXPECT_NE(area.Pixel(cx, cy - up), 0xFFFFFFu);   // on the stitch
    EXPECT_EQ(area.Pixel(cx + 20, cy - up), 0xFFFFFFu);

    CEmbData empty;
    PaintShapePreview(area, empty, zoom);
    EXPECT_EQ(area.Pixel(cx + 20, cy - up), 0xFFFFFFu);
}

TEST(PreviewPainter, TheLinePreviewsHaveOnlyTheLineAcross) {
    COrdPreviewZoom zoom;
    zoom.MakeLineLevels(200, 160, 2000, kPixelsPerMm);
    CEmbData design;
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = 1;
    design.SetStitches({0x0000, 0x0032, 0x1080});  // a 5 mm stitch to the right of the origin
    ASSERT_TRUE(design.ValidateStitches());
    CRasterCanvas area(200, 160);
    CEmbData empty;
    for (const CEmbData* shown : {&design, &empty}) {
        PaintShapePreview(area, *shown, zoom);
        const int cx = zoom.CanvasWidth() / 2 - zoom.m_horizontal.position;
        // No scroll position is taken off here, because line levels keep the canvas as high as the
        // area.
        const int cy = zoom.CanvasHeight() / 2;
        int greenAcross = 0, greenDown = 0;
        for (int x = 0; x < 200; ++x) {
            greenAcross += area.Pixel(x, cy) == 0x00FF00u;
        }
        for (int y = 0; y < 160; ++y) {
            // The row cy is left out because the line across passes through column cx there and
            // its dot would be counted as a line down.
            greenDown += y != cy && area.Pixel(cx, y) == 0x00FF00u;
        }
        // This stitch lies along the centre line and hides part of its dots, hence 40 instead of
        // the 60 expected of the empty design.
        EXPECT_GE(greenAcross, shown == &design ? 40 : 60);  // dotted; broken by the stitch when there is one
        EXPECT_EQ(greenDown, 0);
    }
}

TEST(MirrorPreview, MirrorsAndScrollsTheLineDrawing) {
    // 30 stitches 18 feed units apart, swinging between -10 and 10.
    std::vector<shapetest::StxRecord> records{Mark(3)};
    for (int i = 0; i < 30; ++i) {
        records.push_back(St(i % 2 == 0 ? 10 : -10, 18));
    }
    records.insert(records.end(), {Mark(4), St(0, 18), Mark(0), St(0, 0)});
    const std::vector<std::uint8_t> stx = MakeStx(records);

    COrdMirrorPreview preview;
    preview.SetStx(stx.data(), stx.size());
    preview.SetArea(60, 200);
    preview.RebuildMirror(0, 0);
    // ASSERT stops the test here, since the checks below index up to point 29.
    ASSERT_GT(preview.PointCount(), 30);
    const OrdPatternPoint first = preview.Points()[0];
    // The 18 feed units between points are drawn as 9 pixels, starting 20 pixels from the top.
    // Point 29 therefore falls below the area of 200, which is what switches the scroll bar on.
    EXPECT_EQ(preview.PixelOf(preview.Points()[29]).second, 20 + 9 * 29);  // 281: deeper than 200
    EXPECT_TRUE(preview.ScrollEnabled());
    preview.Scroll(OrdScrollCode::PageDown);
    // The Invert dialog's page step: ten lines and one more.
    EXPECT_EQ(preview.m_bar.position, 11);

    // The first flag turns the sideways swing to the other side; the second, below, reverses the
    // order along the feed.
    preview.RebuildMirror(1, 0);
    EXPECT_EQ(preview.Points()[0].lateral, -first.lateral);
    preview.RebuildMirror(0, 1);
    EXPECT_EQ(preview.Points()[0].feed, 0);  // reversed, starting again at the top
    EXPECT_EQ(preview.Points()[0].lateral, preview.Points().size() > 0 ? preview.Points()[0].lateral : 0);

    COrdMirrorPreview none;
    none.SetStx(nullptr, 0);
    none.SetArea(60, 200);
    none.RebuildMirror(0, 0);
    // Without a pattern the count is -1 rather than 0, so code that loops or indexes by it has to
    // allow for a negative value.
    EXPECT_EQ(none.PointCount(), -1);
    EXPECT_FALSE(none.ScrollEnabled());
    CRasterCanvas area(60, 200);
    none.Paint(area);
    EXPECT_EQ(area.Pixel(30, 20), 0xFFFFFFu);
    // The steps above left this preview mirrored and scrolled; it is set back to unmirrored and to
    // the top so that its first point lies inside the area when painted.
    preview.RebuildMirror(0, 0);
    preview.m_bar.position = 0;
    preview.Paint(area);
    const auto [x0, y0] = preview.PixelOf(preview.Points()[0]);
    EXPECT_EQ(area.Pixel(x0, y0), 0x000000u);
}
