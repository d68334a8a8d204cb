#pragma once

class CEmbData;
class CRasterCanvas;
class COrdPreviewZoom;

// The picture of a shape dialog's preview area (the canvas is as large as the area): the part
// of the zoom's canvas at its scroll positions, white, with the canvas's centre lines dotted in
// green (the straight and tapering lines' zoom: only the horizontal one), and the design drawn
// by the stitch renderer at the zoom's level with its origin at the canvas centre. Without
// valid stitches only the background and the lines are drawn.
void PaintShapePreview(CRasterCanvas& area, const CEmbData& design, const COrdPreviewZoom& zoom);
