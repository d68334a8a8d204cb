/*
 * Times BinaryReader taking 100,000 consecutive I32 values from a memory buffer that BinaryWriter
 * filled beforehand; a new reader over the same bytes starts each pass.
 */
#include <benchmark/benchmark.h>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

static void BM_ReadInt32Fields(benchmark::State& state) {
    platform::BinaryWriter w;
    for (int i = 0; i < 100000; ++i) {
        w.I32(i);
    }
    for (auto _ : state) {
        platform::BinaryReader r(w.Data());
        std::int64_t sum = 0;
        while (!r.AtEnd()) {
            sum += r.I32();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ReadInt32Fields);
