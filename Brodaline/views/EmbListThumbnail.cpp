/*
 * Draws the pictures for design rows and colour-layer rows. RenderNodeThumbnail chooses between a
 * single design and a group, and MakeDesignItem wraps its picture in a row record; layer pictures
 * are sized by LayerThumbnailSide and drawn by RenderLayerThumbnail. Each drawing puts the canvas
 * origin in the middle of the picture and then sets a logical origin to centre the content. The
 * renderer belongs to the caller, so its m_applyTransform flag is changed just for the drawing and
 * then put back.
 */
#include "Brodaline/views/EmbListThumbnail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Brodaline/views/EmbListItem.h"
#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"

namespace {

// Half of a box side in 0.1 mm: the thumbnail never shows less than 28 mm across.
constexpr int kMinHalfSide = 140;
constexpr int kMinHalfSideBelow = 280;
// The colour-layer picture: 0.7 of the design's larger side, which is at least 19.6 mm.
constexpr int kMinLayerSide = 196;
// Pictures are never made larger than this many pixels across.
constexpr int kMaxPictureSide = 4096;

// A size of 279 gives the minimum of 140, while 300 gives 150. Callers add the extents as long
// long, so two large ones cannot overflow before the cap here.
int HalfSide(long long size) {
    return size < kMinHalfSideBelow ? kMinHalfSide : static_cast<int>(std::min<long long>(size / 2, INT32_MAX));
}

// The lower bound of 1 keeps a very small scale from asking for a canvas without pixels.
int ClampSide(int side) {
    return std::clamp(side, 1, kMaxPictureSide);
}

// Rounds to the nearest whole number, halves away from zero, so both signs behave alike: 300 by
// 200 gives 2 and -300 gives -2, where plain division would cut both to 1 and -1.
int RoundDiv(long long value, int divisor) {
    return static_cast<int>(value >= 0 ? (value + divisor / 2) / divisor : -((-value + divisor / 2) / divisor));
}

std::unique_ptr<CRasterCanvas> DrawDataThumbnail(CEmbData& data, CDrawCtrl& renderer, double pixelsPerMm) {
    const EmbExtents box = data.GetLocalExtents(0, false, false, 100);
    const int side = ClampSide(std::max(
        CMetricCanvas::ToPixels(HalfSide(static_cast<long long>(box.left) + box.right), pixelsPerMm),
        CMetricCanvas::ToPixels(HalfSide(static_cast<long long>(box.up) + box.down), pixelsPerMm)));
    auto picture = std::make_unique<CRasterCanvas>(side, side,
                                                   data.IsAllLightColors() ? THUMBNAIL_LIGHT_BACKGROUND : 0xFFFFFF);
    picture->SetOrigin(side / 2, side / 2);
    CMetricCanvas metric(*picture, pixelsPerMm);
    // The middle of the box lands in the middle of the picture.
    metric.SetLogicalOrigin(RoundDiv((static_cast<long long>(box.right) - box.left) * DESIGN_THUMBNAIL_ZOOM, 200),
                            RoundDiv((static_cast<long long>(box.up) - box.down) * DESIGN_THUMBNAIL_ZOOM, 200));
    const bool applied = renderer.m_applyTransform;
    renderer.m_applyTransform = false;
    renderer.DrawData(&data, &metric, DESIGN_THUMBNAIL_ZOOM, 0, 0);
    renderer.m_applyTransform = applied;
    return picture;
}

std::unique_ptr<CRasterCanvas> DrawGroupThumbnail(CEmbGroup& group, CDrawCtrl& renderer, double pixelsPerMm) {
    const EmbRect box = group.GetExtentRect(0, false, false, 100);
    const int side = ClampSide(std::max(
        CMetricCanvas::ToPixels(HalfSide(static_cast<long long>(box.right) - box.left), pixelsPerMm),
        CMetricCanvas::ToPixels(HalfSide(static_cast<long long>(box.top) - box.bottom), pixelsPerMm)));
    auto picture = std::make_unique<CRasterCanvas>(side, side,
                                                   group.IsAllLightColors() ? THUMBNAIL_LIGHT_BACKGROUND : 0xFFFFFF);
    picture->SetOrigin(side / 2, side / 2);
    CMetricCanvas metric(*picture, pixelsPerMm);
    // For a group the logical origin comes from its position, not from the middle of its box, and
    // m_applyTransform is on for the drawing. The long long values keep the product with the zoom
    // from overflowing.
    const long long x = std::llround(group.m_posX);
    const long long y = std::llround(group.m_posY);
    metric.SetLogicalOrigin(static_cast<int>(x * DESIGN_THUMBNAIL_ZOOM / 100),
                            static_cast<int>(y * DESIGN_THUMBNAIL_ZOOM / 100));
    const bool applied = renderer.m_applyTransform;
    renderer.m_applyTransform = true;
    renderer.DrawGroup(&group, &metric, DESIGN_THUMBNAIL_ZOOM);
    renderer.m_applyTransform = applied;
    return picture;
}

} // namespace

std::unique_ptr<CRasterCanvas> RenderNodeThumbnail(CEmbNode* node, CDrawCtrl& renderer, double pixelsPerMm) {
    // Written as a negated comparison, the test also turns away a scale that is not a number,
    // which a test for <= 0 would let through.
    if (!node || !(pixelsPerMm > 0)) {
        return nullptr;
    }
    if (node->IsData() && node->AsData()) {
        return DrawDataThumbnail(*node->AsData(), renderer, pixelsPerMm);
    }
    if (node->IsGroup() && node->AsGroup()) {
        return DrawGroupThumbnail(*node->AsGroup(), renderer, pixelsPerMm);
    }
    return nullptr;
}

std::unique_ptr<tagEmbListItem> MakeDesignItem(CEmbNode* node, int index, CDrawCtrl& renderer, double pixelsPerMm) {
    auto item = std::make_unique<tagEmbListItem>();
    item->m_number = index + 1;
    item->m_node = node;
    int curvature = 0;
    int spacing = 0;
    CEmbCompData* lettering = node && node->AsData() ? node->AsData()->AsCompData() : nullptr;
    // Curved or spaced lettering is pictured straight. The change is made on a copy, because
    // setting the values on the node would alter the design itself; m_node still points to the
    // original.
    if (lettering && node->GetCurvatureAndSpacing(curvature, spacing) && (curvature != 0 || spacing != 0)) {
        // A copy that fails shows the node as it is rather than no picture.
        CEmbCompData straight;
        if (straight.CopyFrom(*lettering)) {
            straight.SetCurvatureAndSpacing(0, 0);
            item->SetThumbnail(RenderNodeThumbnail(&straight, renderer, pixelsPerMm));
        } else {
            item->SetThumbnail(RenderNodeThumbnail(node, renderer, pixelsPerMm));
        }
    } else {
        item->SetThumbnail(RenderNodeThumbnail(node, renderer, pixelsPerMm));
    }
    return item;
}

int LayerThumbnailSide(const CEmbData& design, double pixelsPerMm) {
    const EmbExtents box = design.GetLocalExtents(0, false, false, 100);
    const long long width = std::max<long long>(static_cast<long long>(box.left) + box.right, kMinLayerSide);
    const long long height = std::max<long long>(static_cast<long long>(box.up) + box.down, kMinLayerSide);
    // Multiplying before dividing keeps the precision: a design 300 by 100 gives 300 * 7 / 10 =
    // 210, and the smallest, 196, gives 137.
    return ClampSide(CMetricCanvas::ToPixels(std::max(width, height) * 7 / 10, pixelsPerMm));
}

std::unique_ptr<CRasterCanvas> RenderLayerThumbnail(const CEmbData& design, int first, int last, int width,
                                                    int height, CDrawCtrl& renderer, double pixelsPerMm) {
    if (width <= 0 || height <= 0 || !(pixelsPerMm > 0)) {
        return nullptr;
    }
    const auto layers = design.Layers();
    bool light = false;
    // The first layer alone decides the background, and an index outside the layers leaves it
    // white. All three parts must exceed 220, so 255, 255, 220 does not count as light.
    if (first >= 0 && static_cast<std::size_t>(first) < layers.size()) {
        const tagColorData color = layers[static_cast<std::size_t>(first)].GetColor();
        light = color.m_red > 220 && color.m_green > 220 && color.m_blue > 220;
    }
    auto picture = std::make_unique<CRasterCanvas>(ClampSide(width), ClampSide(height),
                                                   light ? LAYER_THUMBNAIL_LIGHT_BACKGROUND : 0xFFFFFF);
    // The origin is taken from the picture, since its sides may have been clamped below the width
    // and height asked for.
    picture->SetOrigin(picture->Width() / 2, picture->Height() / 2);
    CMetricCanvas metric(*picture, pixelsPerMm);
    // The box is that of the whole design, so a layer keeps its place within the design instead of
    // being centred by itself.
    const EmbExtents box = design.GetLocalExtents(0, false, false, 100);
    metric.SetLogicalOrigin(RoundDiv((static_cast<long long>(box.right) - box.left) * LAYER_THUMBNAIL_ZOOM, 200),
                            RoundDiv((static_cast<long long>(box.up) - box.down) * LAYER_THUMBNAIL_ZOOM, 200));
    const bool applied = renderer.m_applyTransform;
    renderer.m_applyTransform = false;
    // Both ends are cut to the existing layers; a range without any leaves just the background.
    last = std::min(last, static_cast<int>(layers.size()) - 1);
    for (int layer = std::max(first, 0); layer <= last; ++layer) {
        renderer.DrawLayer(&design, layer, &metric, LAYER_THUMBNAIL_ZOOM);
    }
    renderer.m_applyTransform = applied;
    return picture;
}
