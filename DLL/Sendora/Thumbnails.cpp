/*
 * Paints the small square pictures of the file lists into raster canvases: designs through the
 * embroidery renderer, STX patterns through their own polyline, and a check box that can be laid
 * over either. Both thumbnail functions draw the content first and the frame last, so the frame
 * covers whatever reaches the edge.
 */
#include "DLL/Sendora/Thumbnails.h"

#include <algorithm>
#include <cmath>

#include "DLL/Sendora/StxFile.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/ScaledCanvas.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kBoxEdge = 0x707070;
// Must differ from pure white: Overlay skips white pixels, so a white inside would let the
// thumbnail show through the box.
constexpr COLORREF kBoxInside = 0xFAFAFA;

void DrawFrame(CRasterCanvas& picture) {
    const int last = kThumbnailSide - 1;
    // The origin and axis are set again because a design leaves the origin at the centre of the
    // picture.
    picture.SetOrigin(0, 0);
    picture.SetYUp(false);
    picture.SelectPen({kBlack, 1, CANVAS_PEN_SOLID});
    picture.DrawPixelLine(0, 0, 0, last);
    picture.DrawPixelLine(0, last, last, last);
    picture.DrawPixelLine(last, last, last, 0);
    picture.DrawPixelLine(last, 0, 0, 0);
}

long long RoundAway(double v) {
    return std::llround(v);
}

} // namespace

CRasterCanvas DrawDesignThumbnail(const CEmbData& design) {
    const long long x = RoundAway(design.m_posX);
    const long long y = RoundAway(design.m_posY);
    const EmbExtents e = design.m_extents;
    // The position shifts the design, so the farther side decides: left and right of 100 with x =
    // 30 give max(130, 70) = 130.
    const long long halfWidth = std::max(e.right + x, e.left - x);
    const long long halfHeight = std::max(e.up + y, e.down - y);
    // The floor of 1 keeps the scale below from dividing by zero for a design without extents.
    // With half = 130 the scale is 19.2 / 130, which puts that edge 19.2 pixels from the centre.
    const double half = static_cast<double>(std::max({halfWidth, halfHeight, 1LL}));

    CRasterCanvas picture(kThumbnailSide, kThumbnailSide, design.IsAllLightColors() ? kLightDesignBackground : kWhite);
    picture.SetOrigin(kThumbnailSide / 2, kThumbnailSide / 2);
    // The farthest edge at 80 % of the half side, as zoom 40 of the half size would put it.
    CScaledCanvas scaled(picture, 0.8 * (kThumbnailSide / 2) / half);
    CDrawCtrl renderer;
    renderer.m_penWidth = 1;
    renderer.m_applyTransform = true;
    renderer.m_tickLayersInBlack = true;
    renderer.DrawData(&design, &scaled, 100, 0, 0);
    DrawFrame(picture);
    return picture;
}

CRasterCanvas DrawStxThumbnail(const CStxFile& stx) {
    CRasterCanvas picture(kThumbnailSide, kThumbnailSide, kWhite);
    picture.SetOrigin(0, 0);
    picture.SetYUp(false);
    picture.SelectPen({kBlack, 1, CANVAS_PEN_SOLID});
    // Draw scales these offsets too: 20 becomes 8 pixels. With m_feedMin = -30 the offset 36
    // becomes 14 and the lowest point -12, so it lands on row 2.
    stx.Draw(picture, 0, 20, stx.m_feedMin < 0 ? 6 - stx.m_feedMin : 6);
    DrawFrame(picture);
    return picture;
}

CRasterCanvas CheckBoxPicture(bool ticked) {
    CRasterCanvas box(kCheckBoxSide, kCheckBoxSide, kWhite);
    box.SetOrigin(0, 0);
    box.SetYUp(false);
    box.SelectPen({kBoxInside, 1, CANVAS_PEN_SOLID});
    for (int row = 3; row <= 12; ++row) {
        box.DrawPixelLine(3, row, 13, row);
    }
    box.SelectPen({kBoxEdge, 1, CANVAS_PEN_SOLID});
    box.DrawPixelLine(2, 2, 13, 2);
    box.DrawPixelLine(13, 2, 13, 13);
    box.DrawPixelLine(13, 13, 2, 13);
    box.DrawPixelLine(2, 13, 2, 2);
    if (ticked) {
        box.SelectPen({kBlack, 1, CANVAS_PEN_SOLID});
        // The second pass, one row lower, makes the tick two pixels thick.
        for (int dy = 0; dy < 2; ++dy) {
            box.DrawPixelLine(4, 7 + dy, 7, 10 + dy);
            box.DrawPixelLine(6, 10 + dy, 12, 4 + dy);
        }
    }
    return box;
}

void Overlay(CRasterCanvas& onto, const CRasterCanvas& picture, int x, int y) {
    onto.SetOrigin(0, 0);
    onto.SetYUp(false);
    for (int row = 0; row < picture.Height(); ++row) {
        for (int col = 0; col < picture.Width(); ++col) {
            const COLORREF c = picture.Pixel(col, row);
            if (c != kWhite) {
                onto.SelectPen({c, 1, CANVAS_PEN_SOLID});
                onto.DrawPixelLine(x + col, y + row, x + col + 1, y + row);
            }
        }
    }
}

CRasterCanvas WithCheckBox(const CRasterCanvas& thumbnail, bool ticked) {
    CRasterCanvas picture = thumbnail;
    Overlay(picture, CheckBoxPicture(ticked), kThumbnailSide - kCheckBoxSide, kThumbnailSide - kCheckBoxSide);
    return picture;
}
