// One conversion as a shape dialog runs it on every keystroke: layout plus converted image.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "shapeconv/TemplateBuilder.h"

namespace {

std::vector<std::uint8_t> Zigzag() {
    // The first call, without a buffer, returns the size in bytes; the second fills it. Braces
    // here would mean a one-element list instead of a size.
    std::vector<std::uint8_t> stx(BuildBuiltinStitch(BUILTIN_STITCH_ZIGZAG, -1, nullptr));
    BuildBuiltinStitch(BUILTIN_STITCH_ZIGZAG, static_cast<int>(stx.size()), stx.data());
    return stx;
}

// Settings are read back from the engine, so only width and space change. Both callers keep stx
// alive longer than the engine.
void SetUp(COrdPatternLayout& engine, const std::vector<std::uint8_t>& stx) {
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    engine.ApplyMirror(0, 0);
    OrdConversionSettings settings = engine.Settings();
    settings.width = 42 * 9;
    settings.space = 6;
    engine.Configure(settings);
}

int WrapImage(const COrdPatternLayout& engine, const std::vector<std::uint8_t>& stx, std::int32_t shape, int recordSize) {
    tagOrdSetting record;
    record.shapeType = shape;
    // The image size comes from the engine, so the layout has to run first. The buffer's
    // allocation and zero fill count in the timing.
    const int capacity = engine.ImageSize() + recordSize + static_cast<int>(stx.size()) + 104;
    std::vector<std::uint8_t> out(capacity);
    return engine.BuildOutput(capacity, out.data(), recordSize, &record);
}

void BM_Line300mmZigzag(benchmark::State& state) {
    const auto stx = Zigzag();
    for (auto _ : state) {
        // A new engine per iteration puts parsing and setup into the figure.
        COrdPatternLayout engine;
        SetUp(engine, stx);
        engine.LayoutLine(300.0, 0);
        const int bytes = WrapImage(engine, stx, ORD_SHAPE_STRAIGHT, 564);
        benchmark::DoNotOptimize(bytes);
        state.counters["image_bytes"] = bytes;
        engine.Free();
    }
}
BENCHMARK(BM_Line300mmZigzag)->Unit(benchmark::kMicrosecond);

// 40 segments: ten squares of 20 mm lines with rounded corners, alternating lines and arcs.
std::vector<std::uint8_t> FortySegments() {
    TemplateBuilder b;
    const double pi = 3.141592653589793;
    for (int i = 0; i < 20; ++i) {
        // A grid of 5 by 4 cells, 40 apart. For i = 7, x is 0 and y is -20: the line ends at (20,
        // -20), where the arc about (20, -10) with radius 10 starts.
        const double x = (i % 5) * 40.0 - 80, y = (i / 5) * 40.0 - 60;
        b.Line(x, y, x + 20, y, 1, 0, 2, 450, 0);
        b.Arc(x + 20, y + 10, 10, -pi / 2, 0, 3);
    }
    return b.Build();
}

void BM_Template40SegmentsZigzag(benchmark::State& state) {
    const auto stx = Zigzag();
    const auto tpl = FortySegments();
    for (auto _ : state) {
        COrdPatternLayout engine;
        SetUp(engine, stx);
        // Starting from the current settings keeps the width and space from SetUp.
        OrdConversionSettings settings = engine.Settings();
        settings.taperedTip = 1;
        engine.Configure(settings);
        engine.LayoutTemplate(tpl.data(), tpl.size());
        const int bytes = WrapImage(engine, stx, ORD_SHAPE_TEMPLATE, 1076);
        benchmark::DoNotOptimize(bytes);
        state.counters["image_bytes"] = bytes;
        engine.Free();
    }
}
BENCHMARK(BM_Template40SegmentsZigzag)->Unit(benchmark::kMicrosecond);

} // namespace
