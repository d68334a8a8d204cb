#pragma once

// Designs with real stitches for the views' tests and screenshots: shapes converted by the
// program's own shape models from a built-in stitch, each carrying its settings record and its
// STX bytes as a converted design does.

#include <algorithm>
#include <memory>
#include <vector>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "tests/shapeconv/ShapeTestSupport.h"

namespace viewtest {

// A converted design of a gallery shape, about sizeMm across, centred at (x, y); null when the
// conversion fails.
inline std::unique_ptr<CEmbData> MakeShapeDesign(int shapeType, int stitch, int colorIndex, int x, int y,
                                                 int sizeMm = 40) {
    auto model = CreateShapeModel(shapeType, 5);
    if (!model) {
        return nullptr;
    }
    model->SetHoop(2000, 2000);
    if (!model->LoadStitchData(shapetest::BuiltinStx(stitch))) {
        return nullptr;
    }
    model->m_widthPercent = std::clamp(model->m_widthPercent, 30, 120);
    model->m_lengthPercent = std::clamp(model->m_lengthPercent, 30, 120);
    model->m_designWidthMm = model->m_designHeightMm = sizeMm;
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
        sized->MeasureLimits();
        sized->m_sizeLength = sizeMm;
    }
    const std::vector<std::uint8_t> image = model->ConvertPattern(false);
    auto design = std::make_unique<CEmbData>();
    CEmbFile file(3);
    if (image.empty() || !file.ReadMemory(image.data(), image.size(), design.get())) {
        return nullptr;
    }
    design->CenterOnOrigin();
    for (CLayerInfo& layer : design->m_layers) {
        layer.m_colorIndex = colorIndex;
    }
    design->SetPosition(x, y);
    design->RecalcExtents();
    return design;
}

} // namespace viewtest
