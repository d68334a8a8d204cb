/*
 * Times the conversion of 50 designs, each with its own position, angle, mirroring and scale, into
 * one output design. The designs are built once before the timing, from a fixed seed, and the
 * converter and output are reused by every iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "tests/embroidery/DesignBuilder.h"

namespace {

// One design of 4000 stitch words' worth of stitches in 5 colour layers, with a jump every
// 200 stitches and a long split stitch every 500.
std::unique_ptr<CEmbData> BenchDesign(std::mt19937& rng) {
    std::uniform_int_distribution<int> step(-120, 120);
    testutil::Words words;
    words.Mv(step(rng), step(rng)).St(0, 0);
    int layers = 1;
    for (int i = 1; i < 4000; ++i) {
        // The order of the tests matters: 800 is also a multiple of 200, and 1000 takes the jump
        // branch, so the split stitch comes only at 500, 1500, 2500 and 3500.
        if (i % 800 == 0) {
            words.Col(step(rng), step(rng));
            ++layers;
        } else if (i % 200 == 0) {
            words.Mv(step(rng), step(rng)).Mv(step(rng), step(rng));
        } else if (i % 500 == 0) {
            words.Mv(119, 40).Mv(step(rng), step(rng));
        }
        words.St(step(rng), step(rng));
    }
    words.End();
    return testutil::MakeDesign(words, layers);
}

void BM_FlattenLayout50x4000(benchmark::State& state) {
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> pos(-800, 800);
    std::vector<std::unique_ptr<CEmbData>> designs;
    std::vector<CEmbNode*> nodes;
    for (int k = 0; k < 50; ++k) {
        auto d = BenchDesign(rng);
        d->SetPosition(pos(rng), pos(rng));
        d->SetAngle(k * 37);
        d->SetMirror(k % 3 == 0, k % 5 == 0);
        d->SetScale(80 + k % 60);
        // nodes only borrows: designs keeps ownership, and moving the unique_ptr leaves the
        // object's address unchanged.
        nodes.push_back(d.get());
        designs.push_back(std::move(d));
    }
    CEmbConvert convert;
    CEmbData out;
    for (auto _ : state) {
        bool ok = convert.Convert(&out, nodes);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.m_stitches.data());
    }
    state.SetItemsProcessed(state.iterations() * 50 * 4000);
}
BENCHMARK(BM_FlattenLayout50x4000)->Unit(benchmark::kMillisecond);

}  // namespace
