// The design list reading a folder of 1,000 designs (sub-folders, header probes, hoop
// grouping, rows in order) without a window: the work one click on a folder costs the
// main thread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "Brodaline/setup/MachineHoops.h"
#include "Brodaline/views/EmbFileListModel.h"
#include "platform/Paths.h"
#include "support/FakePlaces.h"
#include "views/SampleDesigns.h"

namespace {

namespace fs = std::filesystem;

const fs::path& DesignFolder() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("brodaline-folder-bench-" + std::to_string(::getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        const char* const types[] = {".ovm", ".ovm+", ".ovz"};
        for (int i = 0; i < 1000; ++i) {
            auto design = samples::ShapeDesign(samples::Flower, 150 + (i * 37) % 1100, 2, i % 70);
            char name[64];
            std::snprintf(name, sizeof name, "design-%04d%s", i, types[i % 3]);
            samples::WriteDesign(f / name, *design, i % 2 ? 40 : 41);
        }
        return f;
    }();
    return folder;
}

void BM_DesignListReadsAFolderOf1000Designs(benchmark::State& state) {
    FakePlaces places;
    places.desktop = DesignFolder();
    CEmbFileListModel list(places, BuildMachineHoopList(11).hoops);
    for (auto _ : state) {
        list.SetFolder(FILE_KIND_DESKTOP, platform::PathToUtf16(DesignFolder()), 0);
        benchmark::DoNotOptimize(list.Rows().size());
    }
}
BENCHMARK(BM_DesignListReadsAFolderOf1000Designs)->Unit(benchmark::kMillisecond);

} // namespace
