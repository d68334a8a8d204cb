#pragma once

#include <vector>

#include "embroidery/Canvas.h"
#include "embroidery/EmbRect.h"

class CEmbData;

// The contour of a design's stitched area for the outline print template: the design is drawn
// as a black silhouette with a pen of 0.7 mm on a raster of pixelsPerMm (a lower resolution
// when the silhouette would exceed kMaxOutlineCells), its edge cells are extracted and
// traced, and each traced cell is placed back on the layout point of its pixel. The design is drawn
// untransformed from (x, y); box is its extent box relative to that point (y up). Returns
// polylines in layout units.
std::vector<std::vector<tagCanvasPoint>> TraceDesignOutline(const CEmbData& design, int x, int y, const EmbRect& box,
                                                            double pixelsPerMm);

// The resolution the silhouette of a box of width x height (0.1 mm) is drawn at: the one
// asked for, lowered so that the silhouette stays within kMaxOutlineCells.
double OutlineResolution(long long width, long long height, double pixelsPerMm);
