#pragma once

#include <cstdint>

#include "embroidery/Canvas.h"
#include "embroidery/ColorData.h"

class CEmbData;
class CEmbGroup;
class CLayerInfo;

// Blends each channel of base towards toward by percent (clamped to 0..100); each of the
// two products is divided by 100 on its own. The fourth byte of the result is 0.
COLORREF BlendColor(COLORREF base, COLORREF toward, int percent);

// The stitch renderer: draws the stitch words of a design on a canvas with a solid and a
// dotted pen per colour layer. A design unit (0.1 mm) at zoom 100 is one device unit; y
// points up as in the design. The settings are plain fields that the owner sets between
// calls; the renderer never changes them and keeps nothing else between calls, so separate
// instances may draw on different threads at once.
class CDrawCtrl {
public:
    virtual ~CDrawCtrl() = default;

    // Draws the whole design; offsetX and offsetY are design units added to the start.
    void DrawData(const CEmbData* design, CCanvas* dc, int zoomPercent, int offsetX, int offsetY);
    // Draws every data and group child of the group in list order (the group's own
    // transform is not applied).
    void DrawGroup(const CEmbGroup* group, CCanvas* dc, int zoomPercent);
    // Draws one colour layer without angle, mirror or scale.
    void DrawLayer(const CEmbData* design, int layerIndex, CCanvas* dc, int zoomPercent);

    // The pen colour of a layer: chart or custom colour, near-white replacement, fading.
    COLORREF LayerPenColor(const CLayerInfo& layer) const;

    COLORREF m_fadeColor = 0xFFFFFF;
    std::uint8_t m_fadePercent = 0;
    std::int32_t m_penWidth = 1;
    bool m_dottedMoves = false;
    std::int32_t m_chartColorsOnly = 0;
    bool m_applyTransform = true;
    bool m_replaceNearWhite = false;
    // Layers of the tick brand (COLOR_BRAND_TICK) drawn as plain stitches in black instead of
    // ticks, as the transfer library's pictures show them.
    bool m_tickLayersInBlack = false;
};
