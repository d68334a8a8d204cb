#pragma once

#include <optional>

#include "embroidery/RasterCanvas.h"

class CEmbData;
class CStxFile;

// The large pictures of the folder lists: a file's thumbnail, ThumbnailSide pixels square,
// framed in black, with a check box laid over its bottom-right corner in lists that check
// files. Drawn without a display, on white.
constexpr int kThumbnailSide = 48;
constexpr int kCheckBoxSide = 16;
constexpr COLORREF kLightDesignBackground = 0x9B9B88;

// A design drawn centred so that its farthest edge reaches 80 % of the half side, on grey
// when all its colours are light, else on white, and framed. The picture never grows with
// the design's extents.
CRasterCanvas DrawDesignThumbnail(const CEmbData& design);
// A pattern's polyline at 40 %, placed 20 pixels from the left and 6 pixels below its
// lowest point, on white, framed.
CRasterCanvas DrawStxThumbnail(const CStxFile& stx);

// The 16 x 16 check box, empty or ticked, on white.
CRasterCanvas CheckBoxPicture(bool ticked);
// Lays a picture over another at a point; white pixels of the picture are transparent.
void Overlay(CRasterCanvas& onto, const CRasterCanvas& picture, int x, int y);
// The check box over the bottom-right corner of a thumbnail.
CRasterCanvas WithCheckBox(const CRasterCanvas& thumbnail, bool ticked);
