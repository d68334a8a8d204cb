// One keystroke in a shape dialog: the conversion of the whole pattern, the converted design
// image, reading it back for the preview and drawing the preview area, for every gallery shape
// and the template, with the built-in zigzag and with a dense satin pattern. "largest_worker":
// the largest designs converted (and the preview area drawn) on the dialog's worker thread, as
// typed input is; the CPU time is then the main thread's part of a keystroke, the real time
// includes the wait for the worker.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Brodaline/shapeconv/OrdDialogController.h"
#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdTemplateController.h"
#include "Brodaline/shapeconv/OrdTemplateModel.h"
#include "bench/ShapeBenchInputs.h"
#include "embroidery/RasterCanvas.h"
#include "platform/FileIO.h"
#include "shapeconv/ShapeTestSupport.h"
#include "shapeconv/TemplateBuilder.h"
#include "shapedialogs/FakeDialogHost.h"

namespace {

// The preview area of the family's dialogs at 96 dots per inch.
constexpr OrdPreviewArea kArea{378, 348, 96 / 25.4};

std::string PatternFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("brodaline-bench-" + name);
    platform::WriteFileAtomic(path, bytes);
    return path.string();
}

void Keystroke(benchmark::State& state, COrdDialogController& controller, bool opened, bool background) {
    if (!opened) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    CRasterCanvas area(kArea.width, kArea.height);
    if (background) {
        controller.ConvertInBackground([](std::function<void()>) {});  // FinishPreview takes the result
    }
    for (auto _ : state) {
        if (background) {
            controller.OnInputChanged();
            controller.OnTypedPreview();
            controller.FinishPreview();
        } else {
            controller.OnPreview();
        }
        controller.PaintPreview(area);
        benchmark::DoNotOptimize(area.Pixels().data());
    }
    if (!controller.CanConvert()) {
        state.SkipWithError("no design");
    }
    state.counters["words"] = controller.PreviewDesign().m_stitchCount;
}

void ShapeKeystroke(benchmark::State& state, int shapeType, bool dense, bool largest, bool background) {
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
    Keystroke(state, controller, opened, background);
}

void TemplateKeystroke(benchmark::State& state, bool dense, bool largest, bool background) {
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
    Keystroke(state, controller, opened, background);
}

const bool registered = [] {
    struct Variant {
        const char* name;
        bool dense, largest, background;
    };
    for (const Variant& v : {Variant{"zigzag", false, false, false}, {"satin", true, false, false},
                             {"largest", true, true, false}, {"largest_worker", true, true, true}}) {
        for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
            std::string name = std::string("BM_DialogKeystroke/") + v.name + "/" + std::to_string(type) + "_" + OrdShapeName(type);
            std::replace(name.begin(), name.end(), ' ', '_');
            benchmark::RegisterBenchmark(name.c_str(), ShapeKeystroke, type, v.dense, v.largest, v.background)
                ->Unit(benchmark::kMillisecond);
        }
        const std::string name = std::string("BM_DialogKeystroke/") + v.name + "/99_Template";
        benchmark::RegisterBenchmark(name.c_str(), TemplateKeystroke, v.dense, v.largest, v.background)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
