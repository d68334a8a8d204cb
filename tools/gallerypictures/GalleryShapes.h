#pragma once

// Real conversions of the gallery shapes, for the build-time pictures and sample designs.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdShapeModel.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

namespace gallery {

inline std::vector<std::uint8_t> BuiltinStitch(int kind) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BuildBuiltinStitch(kind, -1, nullptr)));
    BuildBuiltinStitch(kind, static_cast<int>(bytes.size()), bytes.data());
    return bytes;
}

// The converted design image (ovz form, with its settings record and pattern) of a gallery
// shape at its dialog's default size in a square hoop of `hoopSize` (0.1 mm); empty on failure.
// The record names the pattern's file `stxPath`, as a conversion in the program names the file
// it was given.
inline std::vector<std::uint8_t> ConvertShape(int shapeType, const std::vector<std::uint8_t>& stx,
                                              int hoopSize = 1000, int hoopCode = 5,
                                              const std::u16string& stxPath = {}) {
    std::unique_ptr<COrdShapeModel> model = CreateShapeModel(shapeType, hoopCode);
    if (!model) {
        return {};
    }
    model->SetHoop(hoopSize, hoopSize);
    if (!model->LoadStitchData(stx)) {
        return {};
    }
    model->m_stxPath = stxPath;
    model->m_widthPercent = std::clamp(model->m_widthPercent, 10, 120);
    model->m_lengthPercent = std::clamp(model->m_lengthPercent, 10, 120);
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
        sized->MeasureLimits();
    }
    return model->ConvertPattern(false);
}

// The design of a converted image, read as the program reads it.
inline bool ReadConverted(const std::vector<std::uint8_t>& image, CEmbData& design) {
    CEmbFile file(EMB_FILE_OVZ);
    return !image.empty() && file.ReadMemory(image.data(), image.size(), &design) && design.HasValidStitches();
}

} // namespace gallery
