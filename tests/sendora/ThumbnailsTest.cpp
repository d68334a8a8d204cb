// The large pictures of the folder lists: framed, check boxes laid over the corner, and a
// design's picture the same size whatever its extents say.
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "DLL/Sendora/StxFile.h"
#include "DLL/Sendora/Thumbnails.h"
#include "embroidery/EmbData.h"
#include "tests/embroidery/DesignBuilder.h"

namespace {

bool Framed(const CRasterCanvas& p) {
    for (int i = 0; i < kThumbnailSide; ++i) {
        if (p.Pixel(i, 0) != 0 || p.Pixel(0, i) != 0 || p.Pixel(i, kThumbnailSide - 1) != 0 ||
            p.Pixel(kThumbnailSide - 1, i) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(Thumbnails, ADesignPictureIsBoundedWhateverItsExtentsSay) {
    CEmbData design;
    design.m_extents = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    design.m_dirty = false;
    design.m_posX = -1e12;
    const CRasterCanvas picture = DrawDesignThumbnail(design);
    EXPECT_EQ(picture.Width(), kThumbnailSide);
    EXPECT_EQ(picture.Height(), kThumbnailSide);
    EXPECT_TRUE(Framed(picture));
}

TEST(Thumbnails, ADesignReachesEightyPercentOfTheHalfSide) {
    // A square outline 200 units wide around the origin.
    testutil::Words w;
    w.Mv(-100, -100).St(0, 0).St(100, 0).St(100, 0).St(0, 100).St(0, 100).St(-100, 0).St(-100, 0).St(0, -100)
        .St(0, -100).End();
    auto design = testutil::MakeDesign(w);
    design->m_layers[0].m_colorIndex = 1;
    design->RecalcExtents();
    const CRasterCanvas picture = DrawDesignThumbnail(*design);
    int left = kThumbnailSide, right = -1, top = kThumbnailSide, bottom = -1;
    for (int y = 1; y < kThumbnailSide - 1; ++y) {
        for (int x = 1; x < kThumbnailSide - 1; ++x) {
            if (picture.Pixel(x, y) != picture.Pixel(2, 2)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // 80 % of the half side of 24 pixels is 19.2: the outline runs from 24 - 19 to 24 + 19.
    EXPECT_NEAR(left, 5, 1);
    EXPECT_NEAR(right, 43, 1);
    EXPECT_NEAR(top, 5, 1);
    EXPECT_NEAR(bottom, 43, 1);
}

TEST(Thumbnails, ALayerOfTheTickBrandIsDrawnInBlackStitches) {
    // One horizontal run of stitches in a red custom colour of the tick brand.
    testutil::Words w;
    w.Mv(-100, 0).St(0, 0).St(50, 0).St(50, 0).St(50, 0).St(50, 0).End();
    auto design = testutil::MakeDesign(w);
    CLayerInfo& layer = design->m_layers[0];
    layer.m_isCustom = true;
    layer.m_customColor.m_red = 200;
    layer.m_customColor.m_brand = COLOR_BRAND_TICK;
    layer.m_customColor.m_threadCode = 4;
    design->RecalcExtents();
    const CRasterCanvas picture = DrawDesignThumbnail(*design);
    int black = 0, other = 0;
    for (int y = 1; y < kThumbnailSide - 1; ++y) {
        for (int x = 1; x < kThumbnailSide - 1; ++x) {
            const auto p = picture.Pixel(x, y);
            black += p == 0 ? 1 : 0;
            other += p != 0 && p != picture.Pixel(2, 2) ? 1 : 0;
        }
    }
    EXPECT_EQ(other, 0) << "no pixel in the layer's own colour";
    // A line across the middle (80 % of the side), not a tick per needle point.
    EXPECT_GE(black, 30);
    EXPECT_EQ(picture.Pixel(kThumbnailSide / 2, kThumbnailSide / 2), 0u);
}

TEST(Thumbnails, CheckBoxesAreLaidOverTheCornerWithWhiteTransparent) {
    CRasterCanvas plain(kThumbnailSide, kThumbnailSide, 0x123456);
    const CRasterCanvas unchecked = WithCheckBox(plain, false);
    const CRasterCanvas checked = WithCheckBox(plain, true);
    EXPECT_EQ(unchecked.Pixel(33, 33), 0x123456u);  // white around the box lets it through
    EXPECT_NE(unchecked.Pixel(34, 34), 0x123456u);  // the box's edge
    EXPECT_NE(checked.Pixel(40, 40), unchecked.Pixel(40, 40));  // the tick
    EXPECT_EQ(checked.Pixel(10, 10), 0x123456u);
}

TEST(Thumbnails, AnStxPictureDrawsItsPolylineInsideTheFrame) {
    CStxFile stx;
    stx.m_points = {{20, 0}, {20, 40}, {-20, 80}};
    stx.m_feedMin = 0;
    const CRasterCanvas picture = DrawStxThumbnail(stx);
    EXPECT_TRUE(Framed(picture));
    EXPECT_EQ(picture.Pixel(8 + 8, 2 + 8), 0u);  // on the line from (16, 2) to (16, 18)
}
