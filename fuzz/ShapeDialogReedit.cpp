// A converted design image from a file reopened in its shape dialog: the stored settings
// record and STX bytes of any design that reads, through the dialog's start, Convert, zoom and
// preview. No crash, no hang, and every design handed over is a valid stitch stream.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/OrdDialogController.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "embroidery/RasterCanvas.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapedialogs/FakeDialogHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CEmbFile reader(EMB_FILE_OVZ);
    CEmbData design;
    tagOrdSetting record;
    if (!reader.ReadMemory(data, size, &design) || !ReadOrdSetting(design.m_settings, record)) {
        return 0;
    }
    std::unique_ptr<COrdShapeModel> model = CreateShapeModel(record.shapeType, 4);
    if (!model) {
        return 0;  // templates name a file of their own; gallery shapes only
    }
    FakeDialogHost host;
    QuietDialogView view;
    COrdDialogController controller(*model, host, view, nullptr);
    controller.StartReedit(record, design.m_stxBytes);
    if (!controller.Initialise({120, 100, 3.0}, record.shapeType == ORD_SHAPE_STRAIGHT ||
                                                    record.shapeType == ORD_SHAPE_TAPERING)) {
        return 0;
    }
    controller.OnConvert();
    controller.OnZoomIn();
    controller.OnScroll(true, OrdScrollCode::PageDown);
    CRasterCanvas area(120, 100);
    controller.PaintPreview(area);
    for (const std::vector<std::uint8_t>& image : host.sink.images) {
        CEmbData converted;
        if (!shapetest::DesignFromConvertedImage(image, converted)) {
            __builtin_trap();
        }
    }
    return 0;
}
