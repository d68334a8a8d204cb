#pragma once

#include <cstdint>
#include <span>

#include "DLL/Peekwell/TemplateOutline.h"
#include "embroidery/ColorData.h"

class CEmbData;
class CPreviewBitmap;

// The pictures of the previews, each drawn over the rectangle (0, 0) .. (width, height) of
// the panel's bitmap. Each is drawn straight at the panel's size, as the square picture that
// the screen would show (its side the larger of the half sizes below) stretched over that
// rectangle: its centre at the middle, its side the width and the height.

// Colours of the design pictures.
constexpr COLORREF kLightDesignBackdrop = 0x9B9B88;  // behind a design whose colours are all light
constexpr COLORREF kOutlineColor = 0x202020;

// The half sizes (0.1 mm) a design picture shows: half the hoop's width and height for a hoop
// code from 0 to 49, otherwise the design's reach from the origin, at least 140 each way.
struct tagHalfSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool operator==(const tagHalfSize&) const = default;
};
tagHalfSize DesignHalfSize(const CEmbData& design, int hoopCode);

// The design at 45 % of the half size, on white, or on grey when all its colours are light.
void DrawDesignPicture(const CEmbData& design, int hoopCode, CPreviewBitmap& into, int width, int height);

// The outline's points at 35 % of their millimetres on white in dark grey, the half size
// being the box's reach from the origin; a marker ends a line and the point after it starts
// the next.
void DrawTemplatePicture(std::span<const tagOutlinePoint> points, const tagOutlineBox& box, CPreviewBitmap& into,
                         int width, int height);
