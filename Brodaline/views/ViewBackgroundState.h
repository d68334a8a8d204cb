#pragma once

#include "Brodaline/views/ViewGeometry.h"
#include "embroidery/Canvas.h"
#include "embroidery/ColorData.h"
#include "embroidery/EmbRect.h"

// Everything the background buffer shows: a change of any member calls for a new one.
struct tagBackgroundState {
    ViewSize client;
    ViewSize scrollSize;
    bool scrollSizesSet = false;
    ViewPoint scroll;
    ViewPoint hoopCenter;
    EmbExtents hoop;
    int zoom = 0;
    int gridX = 0;
    int gridY = 0;
    int gridMode = 0;
    bool centerLines = false;
    COLORREF outsideColor = 0;
    COLORREF hoopAreaColor = 0;
    tagCanvasPen hoopPen;
    tagCanvasPen gridPen;
    tagCanvasPen centerPen;
    double pixelsPerMm = 0;

    bool operator==(const tagBackgroundState&) const = default;
};
