/*
 * Draws a design or a template outline into a raster of its own and pastes that at the top-left
 * corner of the panel's bitmap. Both work out how far the subject reaches from the origin, turn
 * that reach and the picture's width into a scale, and draw through a scaling canvas with its
 * origin in the middle. Nothing is kept between calls.
 */
#include "DLL/Peekwell/PreviewPictures.h"

#include <algorithm>
#include <cmath>

#include "Brodaline/setup/HoopTable.h"
#include "DLL/Peekwell/PreviewBitmap.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/ScaledCanvas.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr std::int64_t kDesignMinimumHalf = 140;
constexpr double kDesignZoom = 0.45;
// One millimetre is 10 units, and 35 % of that is 3.5.
constexpr double kOutlineScale = 3.5;  // 0.1 mm a millimetre of the outline

// A raster of the picture's size with the origin at its middle and y up.
CRasterCanvas Picture(int width, int height, COLORREF background) {
    CRasterCanvas picture(std::max(width, 1), std::max(height, 1), background);
    picture.SetOrigin(width / 2, height / 2);
    picture.SetYUp(true);
    return picture;
}

// The floor of 1 keeps a zero or negative reach from dividing by zero or turning the picture over.
double PixelsPerUnit(int width, std::int64_t units) {
    return static_cast<double>(width) / static_cast<double>(std::max<std::int64_t>(units, 1));
}

} // namespace

tagHalfSize DesignHalfSize(const CEmbData& design, int hoopCode) {
    if (IsValidHoopCode(hoopCode)) {
        const hoop_rect_info& hoop = hoop_rect_table[hoopCode];
        return {hoop.width / 2, hoop.height / 2};
    }
    const std::int64_t x = EmbRound(design.m_posX);
    const std::int64_t y = EmbRound(design.m_posY);
    const EmbExtents& e = design.m_extents;
    // The extents are distances from the design's own position, so the position shifts them: at x
    // = 100 with 300 to each side, the reach is max(200, 400) = 400.
    const std::int64_t w = std::max<std::int64_t>(e.left - x, x + e.right);
    const std::int64_t h = std::max<std::int64_t>(e.down - y, y + e.up);
    return {std::max(w, kDesignMinimumHalf), std::max(h, kDesignMinimumHalf)};
}

void DrawDesignPicture(const CEmbData& design, int hoopCode, CPreviewBitmap& into, int width, int height) {
    const tagHalfSize half = DesignHalfSize(design, hoopCode);
    CRasterCanvas picture = Picture(width, height, design.IsAllLightColors() ? kLightDesignBackdrop : kWhite);
    // For a width of 200 and a half size of 1000 the scale is 0.45 * 0.2 = 0.09, which puts the
    // half size 90 pixels from the middle.
    CScaledCanvas scaled(picture, kDesignZoom * PixelsPerUnit(width, std::max(half.width, half.height)));
    CDrawCtrl renderer;
    renderer.DrawData(&design, &scaled, 100, 0, 0);
    into.Paste(picture, 0, 0);
}

void DrawTemplatePicture(std::span<const tagOutlinePoint> points, const tagOutlineBox& box, CPreviewBitmap& into,
                         int width, int height) {
    // Widened to 64 bits before the sign change and the factor 10, which could overflow an int.
    // The box of an outline without samples is inside out (left 9999, right -9999) and gives a
    // negative half, which PixelsPerUnit raises to 1.
    const std::int64_t half = 10 * std::max<std::int64_t>({-static_cast<std::int64_t>(box.left), box.right,
                                                            -static_cast<std::int64_t>(box.bottom), box.top});
    CRasterCanvas picture = Picture(width, height, kWhite);
    CScaledCanvas scaled(picture, PixelsPerUnit(width, half));
    scaled.SelectPen({kOutlineColor, 1, CANVAS_PEN_SOLID});
    const auto units = [](double mm) { return static_cast<int>(mm * kOutlineScale); };
    bool lineOpen = false;
    for (const tagOutlinePoint& p : points) {
        if (IsOutlineMarker(p)) {
            lineOpen = false;
        } else if (!lineOpen) {
            scaled.MoveTo(units(p.x), units(p.y));
            lineOpen = true;
        } else {
            scaled.LineTo(units(p.x), units(p.y));
        }
    }
    into.Paste(picture, 0, 0);
}
