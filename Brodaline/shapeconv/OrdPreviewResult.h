#pragma once

#include <cstdint>
#include <memory>

#include "Brodaline/shapeconv/OrdPreviewZoom.h"

class CEmbData;
class COrdShapeModel;
class CRasterCanvas;

// One preview conversion: the design read back from the converted image (empty without one),
// its size in mm, and, when asked for, the preview area drawn from it at a zoom.
struct OrdPreviewResult {
    OrdPreviewResult();
    ~OrdPreviewResult();
    OrdPreviewResult(OrdPreviewResult&&) noexcept;
    OrdPreviewResult& operator=(OrdPreviewResult&&) noexcept;

    // The input this is the preview of (the controller's count of inputs).
    std::uint64_t generation = 0;
    // The model the conversion ran on, with what it wrote back; null when it ran in place.
    std::unique_ptr<COrdShapeModel> model;
    bool canConvert = false;
    std::unique_ptr<CEmbData> design;
    int widthMm = 0;
    int heightMm = 0;
    std::unique_ptr<CRasterCanvas> area;
    COrdPreviewZoom zoom;  // the zoom area was drawn at
};

// The non-interactive conversion of the model (which takes its write-back) and the design
// read back from it; with zoom, also the preview area drawn at that zoom.
OrdPreviewResult ConvertShapePreview(COrdShapeModel& model, const COrdPreviewZoom* zoom);

// The preview drawn at one zoom is the preview at the other: same area, scale and scrolling.
bool SamePreviewView(const COrdPreviewZoom& a, const COrdPreviewZoom& b);
