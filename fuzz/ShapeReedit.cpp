// Re-edits a converted design from its stored blocks, as a double click does: the input is a
// conversion settings record followed by the STX bytes (the ovz file's settings entry). The
// record goes through the shape model of its type and is converted, previewed and for real:
// no crash, no hang, no undefined behaviour, and every design made is a valid stitch stream.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "embroidery/OrdSetting.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "shapeconv/ShapeTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tagOrdSetting record;
    if (!ReadOrdSetting({data, size}, record)) {
        return 0;
    }
    const auto recordSize = static_cast<std::size_t>(OrdRecordSize(record.shapeType));
    auto model = CreateShapeModel(record.shapeType, 5);
    if (!model) {
        return 0;  // the template dialog has no model here
    }
    model->SetHoop(1300, 1800);
    if (!model->LoadFromRecord(record, data + recordSize, size - recordSize)) {
        return 0;
    }
    if (!shapetest::ConversionsGiveValidDesigns(*model)) {
        __builtin_trap();
    }
    return 0;
}
