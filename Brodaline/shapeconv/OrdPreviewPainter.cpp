/*
 * Draws a preview in layers: white background, dotted centre lines, then the stitches. The origin
 * is moved to the canvas centre first, so the lines and the design share one coordinate system at
 * any scroll position.
 */
#include "Brodaline/shapeconv/OrdPreviewPainter.h"

#include "Brodaline/shapeconv/OrdPreviewZoom.h"
#include "Brodaline/shapeconv/OrdScaledCanvas.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/RasterCanvas.h"

namespace {

constexpr COLORREF kCentreLineGreen = 0x00FF00;

}  // namespace

void PaintShapePreview(CRasterCanvas& area, const CEmbData& design, const COrdPreviewZoom& zoom) {
    area.Fill(0xFFFFFF);
    const int centreX = zoom.CanvasWidth() / 2 - zoom.m_horizontal.position;
    const int centreY = zoom.CanvasHeight() / 2 - zoom.m_vertical.position;
    area.SetOrigin(centreX, centreY);
    area.SetYUp(true);
    area.SelectPen({kCentreLineGreen, 1, CANVAS_PEN_DOT});
    area.MoveTo(-centreX, 0);
    area.LineTo(area.Width() - centreX, 0);
    if (!zoom.IsLineLayout()) {  // a line's preview has only the line across
        area.MoveTo(0, centreY);
        // With y pointing up, the top edge is at centreY and the bottom at centreY - Height(): 150
        // and -150 for an unscrolled area 300 pixels high.
        area.LineTo(0, centreY - area.Height());
    }
    if (!design.HasValidStitches()) {
        return;
    }
    COrdScaledCanvas scaled(area, zoom.PixelsPerUnit());
    CDrawCtrl renderer;
    renderer.DrawData(&design, &scaled, 100, 0, 0);
}
