// The transfer library's per-file costs: reading a machine folder listing of 1,000 entries,
// and the pictures a folder list draws for each design and pattern it lists.
#include <benchmark/benchmark.h>

#include <string>

#include "DLL/Sendora/MachineListBuffer.h"
#include "DLL/Sendora/StxFile.h"
#include "DLL/Sendora/Thumbnails.h"
#include "embroidery/EmbData.h"
#include "platform/BinaryWriter.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/sendora/StxImages.h"

// Builds each input once before its timed loop, so the loops measure parsing and drawing alone.
// DoNotOptimize keeps results that nothing reads from being optimised away. The three benchmarks
// share no state.
static void BM_ParseMachineListing(benchmark::State& state) {
    platform::BinaryWriter w;
    w.I32(1000);
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "Design " + std::to_string(i) + ".ovm";
        // 32 matches the field widths written here, 4 + 4 + 8 + 16, so a wider name needs a new
        // value.
        w.I32(32);
        w.I32(i % 10 == 0 ? -1 : 0);
        w.U64(1234);
        w.AnsiString(name, 16);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseMachineListBuffer(w.Data(), platform::CodePage::Cp1252));
    }
    // Counts entries, not listings, so the reported rate is per entry.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParseMachineListing);

static void BM_DesignThumbnail(benchmark::State& state) {
    testutil::Words words;
    words.Mv(-300, -300).St(0, 0);
    for (int i = 0; i < 10000; ++i) {
        // Offsets repeat every 40 stitches: i = 0 gives (-60, 3), i = 21 gives (60, -3), and each
        // round sums to zero.
        words.St((i % 2) ? 60 : -60, (i % 40 < 20) ? 3 : -3);
    }
    words.End();
    auto design = testutil::MakeDesign(words, 1);
    design->RecalcExtents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WithCheckBox(DrawDesignThumbnail(*design), true));
    }
}
BENCHMARK(BM_DesignThumbnail);

static void BM_StxReadAndThumbnail(benchmark::State& state) {
    const auto image = stximage::Zigzag();
    for (auto _ : state) {
        // A new object each pass, so no pass starts from an already read pattern.
        CStxFile stx;
        stx.Read(image);
        benchmark::DoNotOptimize(DrawStxThumbnail(stx));
    }
}
BENCHMARK(BM_StxReadAndThumbnail);
