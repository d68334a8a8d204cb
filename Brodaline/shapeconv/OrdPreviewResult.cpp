/*
 * Runs one conversion without dialog messages, reads the image back as a design, measures it and,
 * given a zoom with a non-empty area, paints it. The result owns all it holds, so it can be moved
 * from the thread that made it to another.
 */
#include "Brodaline/shapeconv/OrdPreviewResult.h"

#include "Brodaline/shapeconv/OrdPreviewPainter.h"
#include "Brodaline/shapeconv/OrdShapeModel.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RasterCanvas.h"

// These are defaulted here and not in the header because destroying the unique_ptr members needs
// the complete types, which the header only forward declares.
OrdPreviewResult::OrdPreviewResult() = default;
OrdPreviewResult::~OrdPreviewResult() = default;
OrdPreviewResult::OrdPreviewResult(OrdPreviewResult&&) noexcept = default;
OrdPreviewResult& OrdPreviewResult::operator=(OrdPreviewResult&&) noexcept = default;

OrdPreviewResult ConvertShapePreview(COrdShapeModel& model, const COrdPreviewZoom* zoom) {
    OrdPreviewResult result;
    const std::vector<std::uint8_t> image = model.ConvertPattern(false);
    result.design = std::make_unique<CEmbData>();
    CEmbFile reader(EMB_FILE_OVZ);
    result.canConvert = !image.empty() && reader.ReadMemory(image.data(), image.size(), result.design.get());
    if (!result.canConvert) {
        // A fresh design replaces whatever the failed read left behind, so callers get an empty
        // design and never a null one.
        result.design = std::make_unique<CEmbData>();
        return result;
    }
    const EmbExtents e = ConvertedImageExtents(image);
    // Extents are in 0.1 mm and adding 5 rounds to the nearest millimetre: 300 + 306 gives 611 /
    // 10 = 61.
    result.widthMm = (e.left + e.right + 5) / 10;
    result.heightMm = (e.up + e.down + 5) / 10;
    if (zoom != nullptr && zoom->AreaWidth() > 0 && zoom->AreaHeight() > 0) {
        result.area = std::make_unique<CRasterCanvas>(zoom->AreaWidth(), zoom->AreaHeight());
        PaintShapePreview(*result.area, *result.design, *zoom);
        result.zoom = *zoom;
    }
    return result;
}

bool SamePreviewView(const COrdPreviewZoom& a, const COrdPreviewZoom& b) {
    return a.AreaWidth() == b.AreaWidth() && a.AreaHeight() == b.AreaHeight() && a.Level() == b.Level() &&
           a.PixelsPerUnit() == b.PixelsPerUnit() && a.CanvasWidth() == b.CanvasWidth() &&
           a.CanvasHeight() == b.CanvasHeight() && a.m_horizontal.position == b.m_horizontal.position &&
           a.m_vertical.position == b.m_vertical.position;
}
