// The extra-character picker with the built "gaiji.idx" and "minchou.exd": the grid picture that
// every mouse move over the grid composes, and one scroll step (both files read again, the grid
// filled and its pictures drawn). The files are read from the DataFiles folder beside the
// benchmark's folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Brodaline/lettering/GaijiPickerModel.h"
#include "platform/Paths.h"

namespace {

bool OpenPicker(CGaijiPickerModel& model) {
    return model.Open(tagGaijiGeometry::ForWidth(600, 0)) && model.Index().ScrollMax() > 0;
}

CGaijiPickerModel MakePicker() {
    return CGaijiPickerModel(nullptr, nullptr, [](std::filesystem::path& folder) {
        folder = platform::ProgramFolder().parent_path() / "DataFiles";
        return true;
    });
}

void BM_GaijiHoverPaint(benchmark::State& state) {
    CGaijiPickerModel model = MakePicker();
    if (!OpenPicker(model)) {
        state.SkipWithError("no extra-character files in DataFiles");
        return;
    }
    int cell = 0;
    for (auto _ : state) {
        model.Hover(cell);
        cell = (cell + 1) % 3;
        benchmark::DoNotOptimize(model.Paint(0xF0F0F0));
    }
}
BENCHMARK(BM_GaijiHoverPaint)->Unit(benchmark::kMillisecond);

void BM_GaijiScrollStep(benchmark::State& state) {
    CGaijiPickerModel model = MakePicker();
    if (!OpenPicker(model)) {
        state.SkipWithError("no extra-character files in DataFiles");
        return;
    }
    int position = 0;
    for (auto _ : state) {
        position = 1 - position;
        if (!model.ScrollTo(position)) {
            state.SkipWithError("a grid could not be shown");
            return;
        }
    }
}
BENCHMARK(BM_GaijiScrollStep)->Unit(benchmark::kMillisecond);

} // namespace
