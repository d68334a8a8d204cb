/*
 * Checks thumbnails by drawing sample designs into memory and measuring the pixels, so no window
 * or stored reference image is needed. Draw turns a design and a job into a filled picture, and
 * DrawnWidth reads the scale back as the span of columns that differ from the background. The
 * attribute lines and badge ids come from free functions and are compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Brodaline/views/ThumbnailDraw.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "tests/views/SampleDesigns.h"

namespace {

// The width in pixels of what was drawn (pixels other than the background).
int DrawnWidth(const tagThumbnailPicture& picture) {
    const int side = tagThumbnailPicture::kSide;
    // The top left corner stands for the background, so a design measured here must leave that
    // pixel uncovered.
    const std::uint32_t background = picture.pixels[0];
    int left = side, right = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (picture.pixels[static_cast<std::size_t>(y * side + x)] != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // A picture with nothing drawn leaves left at side and right at -1, which gives -side: a
    // negative width that fails the comparisons below.
    return right - left + 1;
}

tagThumbnailPicture Draw(CEmbData& design, tagThumbnailJob job) {
    tagThumbnailPicture picture;
    EXPECT_TRUE(DrawThumbnailPicture(design, EMB_FILE_OVM, job, picture));
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(tagThumbnailPicture::kSide * tagThumbnailPicture::kSide));
    return picture;
}

} // namespace

TEST(ThumbnailPicture, LargeShowsTheDesignAtLeast28MmWideOtherwiseTheDesignsHoop) {
    auto small = samples::ShapeDesign(samples::Square, 50);  // about 7 by 7 mm
    auto big = samples::ShapeDesign(samples::Square, 1000);
    tagThumbnailJob large;
    large.large = true;
    tagThumbnailJob inHoop;
    inHoop.large = false;
    inHoop.hoopHalfWidth = 500;  // a 100 by 100 mm hoop
    inHoop.hoopHalfHeight = 500;
    tagThumbnailJob unknownHoop;
    unknownHoop.large = false;

    // The square spans 0.9 of the picture's half-size w: 108 * 0.45 * (2 * extent) / w.
    const int smallLarge = DrawnWidth(Draw(*small, large));        // w = 140
    const int smallInHoop = DrawnWidth(Draw(*small, inHoop));      // w = 500
    const int smallUnknown = DrawnWidth(Draw(*small, unknownHoop));  // w = 200
    const int bigLarge = DrawnWidth(Draw(*big, large));             // w = its own extent
    // Size 50 gives a half-extent of 50 / sqrt(2), about 35, and size 1000 gives 707. The expected
    // widths are 24.3, 6.8, 17.0 and 97.2 pixels, so a tolerance of 2 cannot confuse two cases.
    EXPECT_NEAR(smallLarge, 108 * 0.45 * 2 * 35 / 140, 2);
    EXPECT_NEAR(smallInHoop, 108 * 0.45 * 2 * 35 / 500, 2);
    EXPECT_NEAR(smallUnknown, 108 * 0.45 * 2 * 35 / 200, 2);
    EXPECT_NEAR(bigLarge, 108 * 0.45 * 2 * 707 / 707, 2);
}

TEST(ThumbnailPicture, ADesignOfLightColoursIsDrawnOnGrey) {
    auto dark = samples::ShapeDesign(samples::Circle, 300, 1);
    auto light = samples::ShapeDesign(samples::Circle, 300, 1);
    light->m_layers[0].m_isCustom = true;
    light->m_layers[0].m_customColor.m_red = 250;
    light->m_layers[0].m_customColor.m_green = 240;
    light->m_layers[0].m_customColor.m_blue = 230;
    // Asserted first, so that a wrong background below points to the drawing and not to how the
    // colours were classed.
    ASSERT_TRUE(light->IsAllLightColors());
    EXPECT_EQ(Draw(*dark, {}).pixels[0], 0xFFFFFFu);
    EXPECT_EQ(Draw(*light, {}).pixels[0], 0xB4B4B4u);
}

TEST(ThumbnailPicture, TheAttributeLinesGiveRoundedMillimetresStitchesAndColours) {
    struct Case {
        int width, height, stitches, colors;
        std::array<std::u16string, 3> lines;
    } cases[] = {
        {34, 105, 812, 1, {u"W : 34 x H : 105 mm", u"812 st", u"1 Color"}},
        {0, 0, 0, 2, {u"W : 0 x H : 0 mm", u"0 st", u"2 Colors"}},
    };
    for (const Case& c : cases) {
        tagThumbnailPicture picture;
        picture.widthMm = c.width;
        picture.heightMm = c.height;
        picture.stitchCount = c.stitches;
        picture.colorCount = c.colors;
        EXPECT_EQ(ThumbnailAttributeLines(picture), c.lines);
    }
    auto design = samples::ShapeDesign(samples::Square, 100, 2);
    // Opposite sides add up: 14 + 15 = 29 and 20 + 24 = 44 tenths. One must round up to 3 and the
    // other down to 4, so neither truncating nor always rounding up would pass.
    design->m_extents = {14, 20, 15, 24};  // 2.9 by 4.4 mm
    const tagThumbnailPicture drawn = Draw(*design, {});
    EXPECT_EQ(drawn.widthMm, 3);
    EXPECT_EQ(drawn.heightMm, 4);
    EXPECT_EQ(drawn.colorCount, 2);
    EXPECT_EQ(drawn.stitchCount, design->m_stitchCount);
}

TEST(ThumbnailPicture, TheBadgeFollowsTheFileTypeAndTheDesignAttribute) {
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_OVM, 0), 318);
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_OVMPLUS, 0), 319);
    // The same file type with three attributes must give three different ids.
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_OVZ, DESIGN_ATTR_STIPPLING), 315);
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_OVZ, DESIGN_ATTR_CUTWORK), 316);
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_OVZ, OrdConvertedAttribute), 320);
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_DST, 0), 317);
    EXPECT_EQ(ThumbnailBadgeId(EMB_FILE_OVK, 0), 0);
}
