/*
 * Converts colours between RGB and HSL and builds the fixed list of hexagonal cells that hit tests
 * and colour searches scan in order. The constructor adds the white centre, the rings from the
 * inside out and then the greys, and HitTest and FindColor return indices into that order.
 * Positions are in cell radii with y down; only Corners scales them to a drawn size.
 */
#include "Brodaline/app/HexColorPalette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const double kSqrt3 = std::sqrt(3.0);

// The six neighbour steps of a hexagon in axial coordinates.
constexpr int kSteps[6][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};

double Channel(double p, double q, double t) {
    // Wraps the hue into 0..1, since HslToRgb passes it shifted by a third either way: 1.2 becomes
    // 0.2 and -0.1 becomes 0.9.
    t -= std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int Byte(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Row of the greys, below the honeycomb.
double GreyRowY() {
    // Rows lie 1.5 apart, so the outermost ring ends at y = 9 and the greys at 12 leave one row
    // empty between them.
    return 1.5 * (CHexColorPalette::RINGS + 2);
}

} // namespace

tagHsl RgbToHsl(COLORREF color) {
    const double r = ColorRefRed(color) / 255.0, g = ColorRefGreen(color) / 255.0, b = ColorRefBlue(color) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    tagHsl hsl;
    hsl.l = (hi + lo) / 2;
    const double d = hi - lo;
    // A grey keeps hue and saturation 0, which also avoids dividing by a zero difference.
    if (d <= 0) {
        return hsl;
    }
    hsl.s = hsl.l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    if (hi == r) {
        hsl.h = (g - b) / d + (g < b ? 6 : 0);
    } else if (hi == g) {
        hsl.h = (b - r) / d + 2;
    } else {
        hsl.h = (r - g) / d + 4;
    }
    hsl.h /= 6;
    return hsl;
}

COLORREF HslToRgb(const tagHsl& hsl) {
    const double l = std::clamp(hsl.l, 0.0, 1.0), s = std::clamp(hsl.s, 0.0, 1.0);
    if (s <= 0) {
        return MakeColorRef(Byte(l), Byte(l), Byte(l));
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return MakeColorRef(Byte(Channel(p, q, hsl.h + 1.0 / 3)), Byte(Channel(p, q, hsl.h)),
                        Byte(Channel(p, q, hsl.h - 1.0 / 3)));
}

COLORREF WithLuminance(COLORREF color, double luminance) {
    tagHsl hsl = RgbToHsl(color);
    hsl.l = luminance;
    return HslToRgb(hsl);
}

CHexColorPalette::CHexColorPalette() {
    m_cells.push_back({0, 0, 0xFFFFFF});
    for (int ring = 1; ring <= RINGS; ++ring) {
        // Starts at one corner of the ring and takes each of the six steps `ring` times, which
        // returns to the start after 6 * ring cells.
        int q = kSteps[4][0] * ring, r = kSteps[4][1] * ring;
        for (const auto& step : kSteps) {
            for (int i = 0; i < ring; ++i) {
                const double x = kSqrt3 * (q + r / 2.0);
                const double y = 1.5 * r;
                // y is negated because it grows downwards, so the hue turns counterclockwise on
                // screen. Luminance falls from near white to 0.5 at the edge; ring 3 gets 0.75.
                double turn = std::atan2(-y, x) / (2 * std::numbers::pi);
                turn -= std::floor(turn);
                m_cells.push_back({x, y, HslToRgb({turn, 1.0, 1.0 - 0.5 * ring / RINGS})});
                q += step[0];
                r += step[1];
            }
        }
    }
    for (int i = 0; i < GREYS; ++i) {
        const int level = 255 - 255 * i / (GREYS - 1);
        m_cells.push_back({kSqrt3 * (i - (GREYS - 1) / 2.0), GreyRowY(), MakeColorRef(level, level, level)});
    }
}

int CHexColorPalette::HitTest(double x, double y) const {
    int best = -1;
    // Borders between neighbours lie midway between centres, so the nearest centre decides.
    double bestDistance = 1.0;  // a cell's corner lies one radius from its centre
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const double d = std::hypot(x - m_cells[i].x, y - m_cells[i].y);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int CHexColorPalette::FindColor(COLORREF color) const {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // The mask drops the top byte. White occurs twice, and the centre cell is found before the
        // grey row's.
        if (m_cells[i].color == (color & 0xFFFFFF)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::array<std::pair<double, double>, 6> CHexColorPalette::Corners(const tagHexCell& cell, double radius) {
    std::array<std::pair<double, double>, 6> corners;
    for (int k = 0; k < 6; ++k) {
        // The 30 degree offset puts corners at 90 and 270 degrees, which makes the cells
        // pointy-top.
        const double angle = std::numbers::pi / 180 * (60 * k - 30);
        corners[static_cast<std::size_t>(k)] = {cell.x * radius + radius * std::cos(angle),
                                                cell.y * radius + radius * std::sin(angle)};
    }
    return corners;
}

double CHexColorPalette::HalfWidth() {
    // The outermost centres lie kSqrt3 * 6 out and half a cell adds kSqrt3 / 2; the 13 greys reach
    // equally far.
    return kSqrt3 * (RINGS + 0.5);
}

double CHexColorPalette::Top() {
    return 1.5 * RINGS + 1;
}

double CHexColorPalette::Bottom() {
    return GreyRowY() + 1;
}
