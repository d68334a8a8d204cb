/*
 * Checks the colour arithmetic and the cell geometry of the hexagon colour palette. Colours go to
 * hue, saturation and luminance and back without loss, and a change of luminance keeps the hue.
 * Each cell's own coordinates are then fed back into the hit test, which has to return that cell's
 * index, or -1 for a point outside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Brodaline/app/HexColorPalette.h"

TEST(HexColorPalette, HueSaturationAndLuminanceRoundTrip) {
    for (COLORREF color : {0x000000u, 0xFFFFFFu, 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x842F0Bu, 0x808080u, 0x1E77ACu}) {
        EXPECT_EQ(HslToRgb(RgbToHsl(color)), color) << std::hex << color;
    }
    const tagHsl red = RgbToHsl(0x0000FF);
    EXPECT_DOUBLE_EQ(red.h, 0);
    EXPECT_DOUBLE_EQ(red.s, 1);
    EXPECT_DOUBLE_EQ(red.l, 0.5);
    EXPECT_EQ(WithLuminance(0x0000FF, 1.0), 0xFFFFFFu);
    EXPECT_EQ(WithLuminance(0x0000FF, 0.0), 0x000000u);
    // Half the luminance of pure red halves its red part: 127.5 of 255, rounded up to 128, or
    // 0x80.
    EXPECT_EQ(WithLuminance(0x0000FF, 0.25), 0x000080u);
}

TEST(HexColorPalette, EveryCellIsHitAtItsCentreAndNothingOutside) {
    const CHexColorPalette palette;
    const auto& cells = palette.Cells();
    ASSERT_EQ(cells.size(), 127u + 13u);
    EXPECT_EQ(cells[0].color, 0xFFFFFFu);
    EXPECT_EQ(cells.back().color, 0x000000u);
    std::set<std::pair<long, long>> centres;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(palette.HitTest(cells[i].x, cells[i].y), static_cast<int>(i));
        EXPECT_EQ(palette.HitTest(cells[i].x + 0.8, cells[i].y), static_cast<int>(i)) << "inside its hexagon";
        EXPECT_LE(std::abs(cells[i].x), CHexColorPalette::HalfWidth());
        EXPECT_GE(cells[i].y, -CHexColorPalette::Top());
        EXPECT_LE(cells[i].y, CHexColorPalette::Bottom());
        // Rounding to hundredths keeps tiny floating-point differences from making two cells in
        // one place look distinct.
        centres.insert({std::lround(cells[i].x * 100), std::lround(cells[i].y * 100)});
    }
    EXPECT_EQ(centres.size(), cells.size()) << "no two cells in one place";
    EXPECT_EQ(palette.HitTest(100, 0), -1);
    EXPECT_EQ(palette.FindColor(0xFFFFFF), 0);
    EXPECT_EQ(palette.FindColor(0x123457), -1);
    // The outer ring holds the strongest colours: pure red straight right of the centre.
    EXPECT_EQ(cells[static_cast<std::size_t>(palette.HitTest(CHexColorPalette::HalfWidth() - 1, 0))].color, 0x0000FFu);
}
