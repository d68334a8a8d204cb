// One keystroke in a shape dialog: the conversion of the whole pattern, the converted design
// image, reading it back for the preview and drawing the preview area, for every gallery shape
// and the template, with the built-in zigzag and with a dense satin pattern.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/OrdDialogController.h"
#include "Brodaline/shapeconv/OrdEllipseModel.h"
#include "Brodaline/shapeconv/OrdLineModel.h"
#include "Brodaline/shapeconv/OrdLipsModel.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "Brodaline/shapeconv/OrdSpiralModel.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"
#include "embroidery/RasterCanvas.h"
#include "platform/FileIO.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapeconv/TemplateBuilder.h"
#include "shapedialogs/FakeDialogHost.h"

namespace {

// The preview area of the family's dialogs at 96 dots per inch.
constexpr OrdPreviewArea kArea{378, 348, 96 / 25.4};

// A satin band of 40 stitches per repeat: many stitches along every shape.
std::vector<std::uint8_t> DenseSatin() {
    std::vector<shapetest::StxRecord> records{shapetest::Mark(3)};
    for (int i = 0; i < 40; ++i) {
        records.push_back(shapetest::St(i % 2 == 0 ? -22 : 22, 1));
    }
    records.insert(records.end(), {shapetest::Mark(4), shapetest::St(-22, 1), shapetest::Mark(0), shapetest::St(-22, 1)});
    return shapetest::MakeStx(records);
}

std::string PatternFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("brodaline-bench-" + name);
    platform::WriteFileAtomic(path, bytes);
    return path.string();
}

// The largest design the dialog's checks let through in a 200 x 200 mm hoop, at the
// shortest pattern length: the most stitches a keystroke converts.
void MakeLargest(COrdShapeModel& model) {
    model.m_lengthPercent = 10;
    const int side = model.m_hoopWidth / 10;
    if (auto* m = dynamic_cast<COrdCircleModel*>(&model)) {
        m->m_radius = side / 2;
        m->m_arcAngle = 390;
    } else if (auto* m = dynamic_cast<COrdEllipseModel*>(&model)) {
        m->m_sizeWidth = m->m_sizeHeight = side;
    } else if (auto* m = dynamic_cast<COrdSizedShapeModel*>(&model)) {
        m->m_sizeKind = ORD_SIZE_LENGTH;
        m->m_sizeLength = m->m_hoopLimit / 10;
    } else if (auto* m = dynamic_cast<COrdDiamondModel*>(&model)) {
        m->m_sizeWidth = m->m_sizeHeight = side;
    } else if (auto* m = dynamic_cast<COrdLineModel*>(&model)) {
        m->m_totalLength = m->m_hoopLimit / 10;
    } else if (auto* m = dynamic_cast<COrdLipsModel*>(&model)) {
        m->m_sizeLength = side;
    } else if (auto* m = dynamic_cast<COrdSpiralModel*>(&model)) {
        m->m_radius = side / 2;
        m->m_arcAngle = 1080;
        m->m_spacing = 8;
    } else if (auto* m = dynamic_cast<COrdTemplateModel*>(&model)) {
        m->m_templateSizePercent = 200;
    }
}

void Keystroke(benchmark::State& state, COrdDialogController& controller, bool opened) {
    if (!opened) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    CRasterCanvas area(kArea.width, kArea.height);
    for (auto _ : state) {
        controller.OnPreview();
        controller.PaintPreview(area);
        benchmark::DoNotOptimize(area.Pixels().data());
    }
    if (!controller.CanConvert()) {
        state.SkipWithError("no design");
    }
    state.counters["words"] = controller.PreviewDesign().m_stitchCount;
}

void ShapeKeystroke(benchmark::State& state, int shapeType, bool dense, bool largest) {
    FakeDialogHost host;
    host.hoop = OrdHoop{4, 2000, 2000};
    QuietDialogView view;
    std::unique_ptr<COrdShapeModel> model = CreateShapeModel(shapeType, host.hoop->code);
    COrdDialogController controller(*model, host, view, nullptr);
    const std::vector<std::uint8_t> stx = dense ? DenseSatin() : shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    const std::string path = PatternFile(stx, dense ? "satin.stx" : "zigzag.stx");
    controller.StartNew(std::u16string(path.begin(), path.end()));
    const bool opened =
        controller.Initialise(kArea, shapeType == ORD_SHAPE_STRAIGHT || shapeType == ORD_SHAPE_TAPERING);
    if (largest) {
        MakeLargest(*model);
    }
    Keystroke(state, controller, opened);
}

void TemplateKeystroke(benchmark::State& state, bool dense, bool largest) {
    FakeDialogHost host;
    QuietDialogView view;
    COrdTemplateModel model;
    COrdTemplateController controller(model, host, view, nullptr);
    TemplateBuilder builder;
    for (int i = 0; i < 20; ++i) {  // a 40-segment path: lines and arcs
        builder.Line(-40 + 4 * i, 20, -38 + 4 * i, 20, i == 0 ? 1 : 0).Arc(-36 + 4 * i, 20, 2, 3.14159, 0, i == 19 ? 3 : 0);
    }
    const std::string tpl = PatternFile(builder.Build(), "path.vrw");
    const std::string stx = PatternFile(dense ? DenseSatin() : shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG), "t.stx");
    controller.StartNewTemplate(std::u16string(tpl.begin(), tpl.end()), std::u16string(stx.begin(), stx.end()));
    const bool opened = controller.Initialise(kArea);
    if (largest) {
        MakeLargest(model);
    }
    Keystroke(state, controller, opened);
}

const bool registered = [] {
    struct Variant {
        const char* name;
        bool dense, largest;
    };
    for (const Variant& v : {Variant{"zigzag", false, false}, {"satin", true, false}, {"largest", true, true}}) {
        for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
            std::string name = std::string("BM_DialogKeystroke/") + v.name + "/" + std::to_string(type) + "_" + OrdShapeName(type);
            std::replace(name.begin(), name.end(), ' ', '_');
            benchmark::RegisterBenchmark(name.c_str(), ShapeKeystroke, type, v.dense, v.largest)->Unit(benchmark::kMillisecond);
        }
        const std::string name = std::string("BM_DialogKeystroke/") + v.name + "/99_Template";
        benchmark::RegisterBenchmark(name.c_str(), TemplateKeystroke, v.dense, v.largest)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
