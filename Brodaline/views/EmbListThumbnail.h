#pragma once

#include <memory>

#include "embroidery/RasterCanvas.h"

class CDrawCtrl;
class CEmbData;
class CEmbNode;
struct tagEmbListItem;

// Thumbnails of the owner-drawn design lists, drawn by the stitch renderer into pixels. Sizes
// in 0.1 mm become pixels through the screen's pixels per millimetre.

// Background of a thumbnail whose design has only light thread colours.
constexpr COLORREF THUMBNAIL_LIGHT_BACKGROUND = 0xB4B4B4;
constexpr COLORREF LAYER_THUMBNAIL_LIGHT_BACKGROUND = 0xB4B4B4;  // RGB(180, 180, 180)
constexpr int DESIGN_THUMBNAIL_ZOOM = 45;
constexpr int LAYER_THUMBNAIL_ZOOM = 50;

// A design row's picture: a square whose half side is the larger half of the node's
// unrotated, unmirrored, unscaled box (at least 14 mm), the design drawn at zoom 45 in its
// middle on white, or grey when all its colours are light. A data node is drawn without its
// placement; a group with its children's placements, around the group's position. Null when
// the node is neither or the picture would be empty.
std::unique_ptr<CRasterCanvas> RenderNodeThumbnail(CEmbNode* node, CDrawCtrl& renderer, double pixelsPerMm);

// A design row for the node at index: number index + 1 and its thumbnail. Lettering that is
// bent or spaced is pictured straight and unspaced (a copy is straightened; the node stays).
std::unique_ptr<tagEmbListItem> MakeDesignItem(CEmbNode* node, int index, CDrawCtrl& renderer, double pixelsPerMm);

// Side in pixels of a colour-layer picture of the design: 0.7 times the larger of its width
// and height, each taken as at least 196 (0.1 mm).
int LayerThumbnailSide(const CEmbData& design, double pixelsPerMm);
// Layers first..last of the design drawn at zoom 50 around its centre (without its
// placement) into width x height pixels; the background is grey RGB(180, 180, 180) when the
// first layer's colour is light (each channel at least 221), else white.
std::unique_ptr<CRasterCanvas> RenderLayerThumbnail(const CEmbData& design, int first, int last, int width,
                                                    int height, CDrawCtrl& renderer, double pixelsPerMm);
