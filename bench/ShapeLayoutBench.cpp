// One conversion (layout plus converted design image) of every gallery shape at its
// dialog's default size with the built-in zigzag, as a dialog runs it on every keystroke.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "shapeconv/ShapeTestSupport.h"

namespace {

void ConvertShape(benchmark::State& state, int shapeType) {
    auto model = CreateShapeModel(shapeType, 5);
    model->SetHoop(1000, 1000);
    model->LoadStitchData(shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG));
    if (auto* sized = dynamic_cast<COrdSizedShapeModel*>(model.get())) {
        sized->MeasureLimits();
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> image = model->ConvertPattern(false);
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    if (bytes == 0) {
        state.SkipWithError("no design");
    }
    state.counters["image_bytes"] = static_cast<double>(bytes);
}

const bool registered = [] {
    for (int type = 0; type < ORD_GALLERY_ITEMS; ++type) {
        std::string name = std::string("BM_ConvertShape/") + std::to_string(type) + "_" + OrdShapeName(type);
        std::replace(name.begin(), name.end(), ' ', '_');
        benchmark::RegisterBenchmark(name.c_str(), ConvertShape, type)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
