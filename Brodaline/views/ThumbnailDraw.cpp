/*
 * Draws a design into a square thumbnail and fills in the facts shown with it. PictureHalfSize
 * first chooses how much of the plane around the origin the picture covers; the design is then
 * rendered at that scale on a raster whose origin is its centre. The picture is marked as read
 * only after the drawing has succeeded.
 */
#include "Brodaline/views/ThumbnailDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "embroidery/Canvas.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/ScaledCanvas.h"

namespace {

constexpr int kThumbnailZoom = 45;
constexpr COLORREF kLightDesignBackground = 0xB4B4B4;
constexpr std::int64_t kLargeMinimumHalf = 140;
constexpr std::int64_t kDesignMinimumHalf = 200;

struct HalfSize {
    std::int64_t w;
    std::int64_t h;
};

HalfSize PictureHalfSize(const CEmbData& design, const tagThumbnailJob& job) {
    const std::int64_t x = EmbRound(design.m_posX), y = EmbRound(design.m_posY);
    const EmbExtents& e = design.m_extents;
    // The extents are distances from the design's position, so these are its edges in layout
    // coordinates, with y up.
    const std::int64_t left = x - e.left, right = x + e.right, top = y + e.up, bottom = y - e.down;
    // The picture is centred on the origin, not on the design, so the side that reaches farther
    // counts. With x = 50 and 100 to either side the edges are -50 and 150, and the half width is
    // 150.
    const std::int64_t w = std::max(-left, right), h = std::max(-bottom, top);
    if (job.large) {
        return {std::max(w, kLargeMinimumHalf), std::max(h, kLargeMinimumHalf)};
    }
    // A hoop is used only when both halves are given, and then it alone sets the size, even if the
    // design reaches beyond it. Large pictures ignore it. Without one, the 150 above is raised to
    // 200.
    if (job.hoopHalfWidth > 0 && job.hoopHalfHeight > 0) {
        return {job.hoopHalfWidth, job.hoopHalfHeight};
    }
    return {std::max(w, kDesignMinimumHalf), std::max(h, kDesignMinimumHalf)};
}

} // namespace

bool DrawThumbnailPicture(const CEmbData& design, int fileType, const tagThumbnailJob& job,
                          tagThumbnailPicture& picture) {
    const HalfSize half = PictureHalfSize(design, job);
    // The larger half gives one scale for both axes, which keeps the proportions.
    const double side = static_cast<double>(std::max(half.w, half.h));
    const int pixels = tagThumbnailPicture::kSide;
    try {
        CRasterCanvas raster(pixels, pixels, design.IsAllLightColors() ? kLightDesignBackground : 0xFFFFFF);
        raster.SetOrigin(pixels / 2, pixels / 2);
        CScaledCanvas canvas(raster, pixels / side);
        // The job is const, so the drawing works on its own copy of the renderer.
        CDrawCtrl renderer = job.renderer;
        renderer.DrawData(&design, &canvas, kThumbnailZoom, 0, 0);
        // Copying the pixels can run out of memory as well, so it stays inside the try.
        picture.pixels = raster.Pixels();
    } catch (const std::bad_alloc&) {
        return false;
    }
    const EmbExtents& e = design.m_extents;
    picture.read = true;
    picture.attribute = job.attribute;
    picture.fileType = fileType;
    picture.designAttribute = design.m_attribute;
    // Adding 5 rounds tenths to whole millimetres: 123 + 124 is 247, and 252 / 10 gives 25. The
    // sum is made in 64 bits so that two large extents cannot overflow.
    picture.widthMm = static_cast<int>((static_cast<std::int64_t>(e.left) + e.right + 5) / 10);
    picture.heightMm = static_cast<int>((static_cast<std::int64_t>(e.up) + e.down + 5) / 10);
    picture.stitchCount = design.GetStitchCount();
    picture.colorCount = design.GetLayerCount();
    return true;
}
