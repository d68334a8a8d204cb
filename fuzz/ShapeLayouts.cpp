// Every gallery shape converted from arbitrary pattern bytes and settings: no crash, no hang,
// and every design made is a valid stitch stream.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "shapeconv/ShapeTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) {
        return 0;
    }
    // Bytes 0..5: shape, width %, length %, space index, mirrors, a size; the rest the pattern.
    const int type = data[0] % ORD_GALLERY_ITEMS;
    auto model = CreateShapeModel(type, data[5] % 50);
    model->SetHoop(400 + 20 * (data[5] % 100), 400 + 20 * (data[4] >> 2));
    if (!model->LoadStitchData(std::vector<std::uint8_t>(data + 6, data + size))) {
        return 0;
    }
    model->m_widthPercent = data[1];
    model->m_lengthPercent = data[2];
    model->m_spaceIndex = data[3] % 61;
    model->m_widthMirror = data[4] & 1;
    model->m_lengthMirror = (data[4] >> 1) & 1;
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
        sized->m_sizeKind = data[5] % 3;
    }
    if (!shapetest::ConversionsGiveValidDesigns(*model)) {
        __builtin_trap();
    }
    return 0;
}
