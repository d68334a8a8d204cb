/*
 * Builds small designs from stitches, renders them to thumbnails and measures the pixels that come
 * out. Steps and Box write the stitch words, MakeDesign turns them into a design, and InkOf finds
 * the box of pixels that differ from the corner pixel, so size and place can be compared with
 * values worked out in millimetres. Designs are measured in units of 0.1 mm and pictures in
 * pixels, with 4 pixels to the millimetre. Groups, lettering and single layers are rendered
 * through a CDrawCtrl in the same way.
 */
#include <gtest/gtest.h>

#include "Brodaline/views/EmbListItem.h"
#include "Brodaline/views/EmbListThumbnail.h"
#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/RecordingCanvas.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/embroidery/TestFontBuilder.h"

using testutil::MakeDesign;
using testutil::Words;

namespace {

constexpr double kPixelsPerMm = 4.0;  // 0.1 mm is 0.4 pixels

// Steps of at most 100 units in a word.
void Steps(Words& words, int dx, int dy, bool stitch) {
    // Rounds the longer side up to whole hundreds, and is at least 1 so that a zero move still
    // writes a word; 250 units give 3 steps.
    const int n = std::max({1, (std::abs(dx) + 99) / 100, (std::abs(dy) + 99) / 100});
    for (int i = 0; i < n; ++i) {
        // Each step is the difference of two running totals, so the rounding never adds up: 250 in
        // 3 steps is 83, 83 and 84.
        const int sx = dx * (i + 1) / n - dx * i / n, sy = dy * (i + 1) / n - dy * i / n;
        stitch ? words.St(sx, sy) : words.Mv(sx, sy);
    }
}

// A box of w x h units whose centre is the design's origin, one layer of the chart colour.
std::unique_ptr<CEmbData> Box(int w, int h, int colorIndex = 1) {
    Words words;
    // A jump from the centre to one corner; the four stitched sides then lead back to that corner.
    Steps(words, -w / 2, -h / 2, false);
    Steps(words, w, 0, true);
    Steps(words, 0, h, true);
    Steps(words, -w, 0, true);
    Steps(words, 0, -h, true);
    auto design = MakeDesign(words.End());
    design->m_layers[0].m_colorIndex = colorIndex;
    design->RecalcExtents();
    return design;
}

// The bounding box of the pixels that differ from the background.
struct Ink {
    // Starts inside out so that the first inked pixel sets all four edges. The edges are
    // inclusive, and a picture without ink keeps right below left.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Ink InkOf(const CRasterCanvas& picture) {
    Ink ink;
    // The corner pixel stands for the background, so the measure holds only while the drawing
    // leaves that corner free.
    const COLORREF background = picture.Pixel(0, 0);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

} // namespace

TEST(MetricCanvas, TenthsOfAMillimetreBecomePixels) {
    CRecordingCanvas device;
    CMetricCanvas metric(device, kPixelsPerMm);
    metric.SetLogicalOrigin(100, -50);
    metric.MoveTo(100, -50);
    metric.LineTo(113, -62);  // 1.3 mm right, 1.2 mm down
    metric.SelectPen({0x123456, 30, CANVAS_PEN_SOLID});
    // Setting the origin reaches the device as no operation of its own; the three are the move,
    // the line and the pen.
    ASSERT_EQ(device.m_ops.size(), 3u);
    EXPECT_EQ(device.m_ops[0].m_x, 0);
    EXPECT_EQ(device.m_ops[1].m_x, 5);   // 5.2 pixels
    EXPECT_EQ(device.m_ops[1].m_y, -5);  // -4.8 rounds away from zero
    EXPECT_EQ(device.m_ops[2].m_pen.m_width, 12);
    EXPECT_EQ(CMetricCanvas::ToPixels(-5, 3.0), -2);  // -1.5 away from zero
    EXPECT_EQ(CMetricCanvas::ToPixels(1, 1.0), 0);
}

TEST(EmbListThumbnail, ASmallDesignGetsTheSideOfFourteenMillimetresWithTheDesignInTheMiddle) {
    CDrawCtrl renderer;
    auto small = Box(200, 100);  // 20 x 10 mm
    auto picture = RenderNodeThumbnail(small.get(), renderer, kPixelsPerMm);
    ASSERT_TRUE(picture);
    // Half of 20 mm would be 10 mm, so the smallest side of 14 mm applies.
    EXPECT_EQ(picture->Width(), 56);  // 14 mm
    EXPECT_EQ(picture->Height(), 56);
    EXPECT_EQ(picture->Pixel(0, 0), 0xFFFFFFu);
    const Ink ink = InkOf(*picture);
    // 20 mm at 45 percent is 9 mm, 36 pixels, around the middle.
    EXPECT_NEAR(ink.right - ink.left, 36, 1);
    EXPECT_NEAR(ink.bottom - ink.top, 18, 1);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 28, 1);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 28, 1);
    EXPECT_TRUE(renderer.m_applyTransform) << "the renderer's setting is put back";

    // A large design moved, turned and scaled is still pictured as it was made.
    auto large = Box(1000, 600);
    large->m_posX = 5000;
    large->m_angle = 90;
    large->m_scalePercent = 150;
    auto picture2 = RenderNodeThumbnail(large.get(), renderer, kPixelsPerMm);
    EXPECT_EQ(picture2->Width(), 200);  // half of 100 mm
    const Ink ink2 = InkOf(*picture2);
    // 100 mm at 45 percent is 45 mm, 180 pixels. With the turn applied, the 60 mm side would lie
    // across instead.
    EXPECT_NEAR(ink2.right - ink2.left, 180, 1);
    EXPECT_NEAR((ink2.left + ink2.right) / 2.0, 100, 1);
}

TEST(EmbListThumbnail, LightDesignsAndGroupsGetTheirBackgroundsAndPlaces) {
    CDrawCtrl renderer;
    auto light = Box(400, 400, 2);  // White
    EXPECT_EQ(RenderNodeThumbnail(light.get(), renderer, kPixelsPerMm)->Pixel(0, 0), THUMBNAIL_LIGHT_BACKGROUND);

    CEmbGroup group;
    auto* a = Box(200, 200).release();
    auto* b = Box(200, 200).release();
    // The boxes span -400 to -200 and 200 to 400, which makes the group 80 mm wide.
    a->m_posX = -300;
    b->m_posX = 300;
    group.AddChild(a);
    group.AddChild(b);
    group.RecalcExtents();
    group.Move(1000, 400);  // the whole group away from the hoop centre
    auto picture = RenderNodeThumbnail(&group, renderer, kPixelsPerMm);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixel(0, 0), 0xFFFFFFu);
    const Ink ink = InkOf(*picture);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, picture->Width() / 2.0, 2) << "the group in the middle";
    // The children's places inside the group count, although the group's own move does not:
    // without them both boxes would lie on each other, 20 mm wide.
    EXPECT_NEAR(ink.right - ink.left, 144, 2);  // 80 mm at 45 percent

    EXPECT_EQ(RenderNodeThumbnail(nullptr, renderer, kPixelsPerMm), nullptr);
}

TEST(EmbListThumbnail, SpacedLetteringIsPicturedUnspacedAndTheNodeStaysAsItIs) {
    auto lettering = std::make_unique<CEmbCompData>();
    for (int i = 0; i < 3; ++i) {
        CEmbCompChar c;
        c.SetGlyph(testfont::SatinGlyph().Bytes(256));
        lettering->InsertChar(i, c);
    }
    ASSERT_TRUE(lettering->Regenerate());
    lettering->RecalcExtents();
    CDrawCtrl renderer;
    // Taken before the spacing is set, as the reference for the picture below.
    auto plain = MakeDesignItem(lettering.get(), 0, renderer, kPixelsPerMm);
    lettering->SetCurvatureAndSpacing(0, 60);
    lettering->RecalcExtents();
    // Extents are distances from the origin to each side, so left plus right is the width.
    const int spacedWidth = lettering->m_extents.left + lettering->m_extents.right;

    auto item = MakeDesignItem(lettering.get(), 4, renderer, kPixelsPerMm);
    EXPECT_EQ(item->m_number, 5);
    EXPECT_EQ(item->m_node, lettering.get());
    ASSERT_TRUE(item->m_thumbnail);
    EXPECT_EQ(item->m_thumbWidth, plain->m_thumbWidth) << "pictured without the spacing";
    const Ink a = InkOf(*item->m_thumbnail), b = InkOf(*plain->m_thumbnail);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.bottom, b.bottom);
    // Rendering the node directly keeps the spacing; only MakeDesignItem leaves it out. This shows
    // that the equal edges above are not equal merely because spacing has no effect.
    const Ink spaced = InkOf(*RenderNodeThumbnail(lettering.get(), renderer, kPixelsPerMm));
    EXPECT_GT(spaced.right - spaced.left, a.right - a.left + 10) << "the spacing would show";
    int curvature = 0, spacing = 0;
    lettering->GetCurvatureAndSpacing(curvature, spacing);
    EXPECT_EQ(spacing, 60);
    EXPECT_EQ(lettering->m_extents.left + lettering->m_extents.right, spacedWidth);
}

TEST(EmbListThumbnail, LayerPicturesShowOneLayerInItsPlaceInTheDesign) {
    // Two layers: a box left of the centre, then one right of it in white.
    Words words;
    // The first layer is stitched from x = -300 to -200. The colour change moves on to -100, a
    // jump leads to 200, and the second layer runs from there to 300: 60 mm in all.
    Steps(words, -300, 0, false);
    words.St(0, 0).St(100, 0).St(0, 100).Col(100, -100);
    Steps(words, 300, 0, false);
    words.St(0, 0).St(100, 0).St(0, 100).End();
    auto design = MakeDesign(words, 2);
    ASSERT_GT(design->m_stitchState, 0);
    design->m_layers[1].m_colorIndex = 2;  // White
    design->RecalcExtents();
    EXPECT_EQ(LayerThumbnailSide(*design, kPixelsPerMm), 168) << "0.7 of 60 mm";
    // The 2 mm box counts as 19.6 mm, and 0.7 of that at 4 pixels per mm is 54.88, rounded to 55.
    EXPECT_EQ(LayerThumbnailSide(*Box(20, 20), kPixelsPerMm), 55) << "at least 19.6 mm";

    CDrawCtrl renderer;
    auto left = RenderLayerThumbnail(*design, 0, 0, 168, 168, renderer, kPixelsPerMm);
    auto right = RenderLayerThumbnail(*design, 1, 1, 168, 168, renderer, kPixelsPerMm);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(right->Pixel(0, 0), LAYER_THUMBNAIL_LIGHT_BACKGROUND) << "a white layer on grey";
    // 84 is the middle of the 168 pixels. A layer centred on its own would cross it.
    EXPECT_LT(InkOf(*left).right, 84);
    EXPECT_GT(InkOf(*right).left, 84);
    EXPECT_EQ(InkOf(*right).right - InkOf(*right).left, 20) << "10 mm at 50 percent";
    // The design has no layers 5 to 9, which gives an empty picture of the asked size, whereas a
    // side of 0 gives no picture at all.
    EXPECT_EQ(RenderLayerThumbnail(*design, 5, 9, 10, 10, renderer, kPixelsPerMm)->Pixels(),
              CRasterCanvas(10, 10).Pixels());
    EXPECT_EQ(RenderLayerThumbnail(*design, 0, 0, 0, 10, renderer, kPixelsPerMm), nullptr);
}
