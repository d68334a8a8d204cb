// The preview panel's work for one selection in the file list (a click or an arrow key):
// the file read and its picture and text made, for the largest files of each kind the panel
// previews. Each must stay well under one 16 ms frame.
//
// Each case is a selection of a file of a kind the panel has shown before (one selection of it
// comes before the timing): the panel reads and decodes into what it kept from then, so a case
// allocates nothing large and its figure does not depend on the heap the cases before it left.
// The counter "faults" is the page faults of an iteration. For each case in a fresh process:
//     bench/separately.sh build BM_Preview
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include "DLL/Peekwell/PeekwellModel.h"
#include "tests/peekwell/PeekwellSamples.h"

namespace {

constexpr int kFrame = 190;  // the panel's size on a usual screen

// A folder of the largest files, written once.
struct LargeFiles {
    std::filesystem::path folder;
    std::filesystem::path design;    // 200,000 stitches in 10 colours
    std::filesystem::path layout;    // a 1024 x 768 picture and two designs
    std::filesystem::path pattern;   // 2,000 stitches, taller than three panels
    std::filesystem::path outline;   // 1,000 segments, at the outline's point limit

    LargeFiles() {
        folder = std::filesystem::temp_directory_path() / ("brodaline-preview-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        design = folder / "large.ovz";
        layout = folder / "large.eld";
        pattern = folder / "large.stx";
        outline = folder / "large.vrw";
        auto big = samples::ShapeDesign(samples::Star, 900, 10, 3);
        std::vector<std::uint16_t> words(big->Words().begin(), big->Words().end() - 1);
        while (words.size() < 200000) {
            words.push_back(MakeStitchWord(words.size() % 2 ? 40 : -40, 1));
        }
        words.push_back(MakeCommandWord(STITCH_CMD_END));
        big->SetStitches(std::move(words));
        big->ValidateStitches();
        samples::WriteDesign(design, *big, EMB_HOOP_NONE);

        auto designs = peekwelltest::LayoutDesigns();
        peekwelltest::EldBuilder eld;
        for (auto& d : designs) {
            eld.designs.push_back(d.get());
        }
        const auto grey = [](int x, int y) { return 0x010101u * ((x ^ y) & 0xFF); };
        eld.picture = peekwelltest::BitmapBytes(1024, 768, 24, grey);
        peekwelltest::WriteFile(layout, eld.Build());

        peekwelltest::WriteFile(pattern, peekwelltest::ScallopPattern(2000));

        TemplateBuilder t;
        for (int i = 0; i < 1000; ++i) {
            t.Line(0, 0, 100, 0, 2);
        }
        peekwelltest::WriteFile(outline, t.Build());
    }
    ~LargeFiles() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

const LargeFiles& Files() {
    static const LargeFiles files;
    return files;
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void PreviewOnce(benchmark::State& state, const std::filesystem::path& path, int mode) {
    CPeekwellModel model(1, mode, kFrame, kFrame);
    model.OnFileNameChange(path);
    const long faults = MinorFaults();
    for (auto _ : state) {
        model.OnFileNameChange(path);
        benchmark::DoNotOptimize(model.Bitmap().Pixels().data());
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(MinorFaults() - faults), benchmark::Counter::kAvgIterations);
}

void BM_PreviewDesign200k(benchmark::State& state) { PreviewOnce(state, Files().design, PEEKWELL_MODE_STITCH_INFO); }
void BM_PreviewLayout1024x768(benchmark::State& state) { PreviewOnce(state, Files().layout, PEEKWELL_MODE_LAYOUTS); }
void BM_PreviewStx2000(benchmark::State& state) { PreviewOnce(state, Files().pattern, PEEKWELL_MODE_THUMBNAIL); }
void BM_PreviewTemplateAtPointLimit(benchmark::State& state) {
    PreviewOnce(state, Files().outline, PEEKWELL_MODE_THUMBNAIL);
}

} // namespace

BENCHMARK(BM_PreviewDesign200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewLayout1024x768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewStx2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewTemplateAtPointLimit)->Unit(benchmark::kMillisecond);
