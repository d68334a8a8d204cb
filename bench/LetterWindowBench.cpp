// One key typed into the letter window with a long text: both copies regenerated and the
// window's picture drawn again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "embroidery/RasterCanvas.h"
#include "tests/lettering/LetteringTestFonts.h"

namespace {

class FontFolder {
public:
    FontFolder() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("brodaline_bench_fonts_" + std::to_string(rd()));
        letteringfonts::WriteFonts(m_path);
    }
    ~FontFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A key typed at the end of a text of 79 letters (the 80th letter), in a window 500 x 64
// pixels that must scroll, and the repaint; Back Space takes the letter out again untimed.
void TypeKeyInto80LetterText(benchmark::State& state, const std::filesystem::path& fonts) {
    CEmbLetterModel model;
    model.m_dataFolder = [&](std::filesystem::path& folder) {
        folder = fonts;
        return true;
    };
    model.m_clientWidth = 500;
    model.m_clientHeight = 64;
    model.m_nZoom = 25;
    if (!model.SelectFontType(LETTER_FONT_GOTHIC)) {
        state.SkipWithError("no font");
        return;
    }
    for (int i = 0; i < 79; ++i) {
        model.TypeChar(static_cast<char16_t>(u'A' + i % 26));
    }
    CRasterCanvas canvas(model.m_clientWidth, model.m_clientHeight);
    for (auto _ : state) {
        if (!model.TypeChar(u'W')) {
            state.SkipWithError("the letter was refused");
            return;
        }
        model.Paint(canvas, true);
        benchmark::DoNotOptimize(canvas.Pixels().data());
        state.PauseTiming();
        model.Key(LetterKey::Back);
        state.ResumeTiming();
    }
    state.counters["letters"] = 80;
    state.counters["stitch words"] = model.m_realText.m_stitchCount;
}

// With block letters of the test fonts.
void BM_TypeKeyInto80LetterText(benchmark::State& state) {
    const FontFolder fonts;
    TypeKeyInto80LetterText(state, fonts.Path());
}

// With the Gothic stitch font the build compiles into DataFiles.
void BM_TypeKeyInto80LetterTextBuiltFont(benchmark::State& state) {
    std::filesystem::path folder;
    if (!GetDataFilesFolder(folder) || !std::filesystem::exists(folder / "Gothic.uni")) {
        state.SkipWithError("no stitch fonts in DataFiles");
        return;
    }
    TypeKeyInto80LetterText(state, folder);
}

} // namespace

BENCHMARK(BM_TypeKeyInto80LetterText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeKeyInto80LetterTextBuiltFont)->Unit(benchmark::kMillisecond);
