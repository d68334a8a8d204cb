#pragma once

#include <array>
#include <utility>
#include <vector>

#include "embroidery/ColorData.h"

// Hue, saturation and luminance, each 0..1 (hue in turns).
struct tagHsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

tagHsl RgbToHsl(COLORREF color);
COLORREF HslToRgb(const tagHsl& hsl);
// The colour with the same hue and saturation at another luminance (0..1).
COLORREF WithLuminance(COLORREF color, double luminance);

// One hexagonal cell of the palette: its centre, in cell radii from the palette's centre
// (y down), and its colour.
struct tagHexCell {
    double x = 0;
    double y = 0;
    COLORREF color = 0;
};

// The hexagon palette of the custom colour dialog: a honeycomb of rings around a white cell,
// the hue turning with the angle and the colours growing stronger towards the edge, and a
// row of greys from white to black below it. Pointy-top cells of radius 1.
class CHexColorPalette {
public:
    static constexpr int RINGS = 6;
    static constexpr int GREYS = 13;

    CHexColorPalette();

    const std::vector<tagHexCell>& Cells() const { return m_cells; }
    // The cell whose hexagon holds the point (cell radii from the centre, y down), or -1.
    int HitTest(double x, double y) const;
    // The first cell of exactly this colour, or -1.
    int FindColor(COLORREF color) const;
    // The six corners of a cell drawn with the given radius.
    static std::array<std::pair<double, double>, 6> Corners(const tagHexCell& cell, double radius);
    // Half the palette's width and its extent above and below the centre, in cell radii.
    static double HalfWidth();
    static double Top();
    static double Bottom();

private:
    std::vector<tagHexCell> m_cells;
};
