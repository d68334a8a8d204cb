/*
 * Times how long a text of 80 satin letters takes to regenerate, once with a curvature set and
 * once with a first letter four times the size of the rest. Each case fills its node and sets the
 * layout fields untimed, then hands it to Regenerate for the timed loop.
 */
#include <benchmark/benchmark.h>

#include "embroidery/EmbCompData.h"
#include "tests/embroidery/TestFontBuilder.h"

namespace {

// A satin letter as the stitch fonts draw them: two satin columns joined by a satin arc.
testfont::Glyph SatinLetter() {
    return testfont::Glyph().Advance(90).Extents(5, 5).Height(120).SplitHeight(80).Start(0, 0)
        .Move(0, 0).Satin({0, 0}, {18, 0}, {0, 120}, {18, 120})
        .SatinArcOn({45, 80}, {45, 98}, {90, 120}, {72, 120})
        .SatinOn({90, 0}, {72, 0}).End();
}

CEmbCompChar Letter(int size) {
    CEmbCompChar c;
    c.SetGlyph(SatinLetter().Bytes(256));
    c.m_sizePercent = size;
    return c;
}

void Regenerate(benchmark::State& state, CEmbCompData& node) {
    // This untimed run keeps a node that fails from being timed, and leaves first-run work out of
    // the figure.
    if (!node.Regenerate()) {
        state.SkipWithError("regeneration failed");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(node.Regenerate());
    }
    state.counters["stitch words"] = node.m_stitchCount;
}

void BM_RegenerateArc80(benchmark::State& state) {
    CEmbCompData node;
    for (int i = 0; i < 80; ++i) node.InsertChar(i, Letter(100));
    node.m_curvature = 5;
    node.m_layoutType = 33;
    node.ComputeArcRadius();
    Regenerate(state, node);
}

void BM_RegenerateTwoRows80(benchmark::State& state) {
    CEmbCompData node;
    node.m_monogramKind = 1;
    node.m_hasFrame = 1;
    node.m_layoutType = 1;
    node.InsertChar(0, Letter(400));
    // Starting at 1 keeps the total at 80 and appends behind the large letter.
    for (int i = 1; i < 80; ++i) node.InsertChar(i, Letter(100));
    Regenerate(state, node);
}

} // namespace

BENCHMARK(BM_RegenerateArc80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegenerateTwoRows80)->Unit(benchmark::kMicrosecond);
