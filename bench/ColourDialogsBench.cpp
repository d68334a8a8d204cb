// The colour dialogs' work per click and per opening: a chart file read into rows, a colour
// given to one layer of a large design with that layer's picture drawn again (one click on a
// chart colour), and the pictures of every layer (the dialog opening).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Brodaline/app/ColorChangeModel.h"
#include "Brodaline/app/ThreadChartFile.h"
#include "Brodaline/views/EmbListThumbnail.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/StitchData.h"

namespace {

constexpr int LAYERS = 200;
constexpr int STITCHES_PER_LAYER = 500;  // 100,000 stitches in all
// 96 pixels per inch over 25.4 mm per inch, about 3.78 pixels per mm.
constexpr double PIXELS_PER_MM = 96 / 25.4;

// 200 layers of random stitches within 100 x 100 mm.
std::unique_ptr<CEmbData> LargeDesign() {
    // The fixed seed gives the same stitches on every run, so timings can be compared.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> step(-60, 60);
    std::vector<std::uint16_t> words{MakeCommandWord(STITCH_CMD_MOVE), MakeStitchWord(0, 0), MakeStitchWord(0, 0)};
    int x = 0, y = 0;
    for (int layer = 0; layer < LAYERS; ++layer) {
        // The first layer needs no colour change before it, so 200 layers take 199 colour
        // commands.
        if (layer > 0) {
            words.push_back(MakeCommandWord(STITCH_CMD_COLOR));
            words.push_back(MakeStitchWord(0, 0));
        }
        for (int i = 0; i < STITCHES_PER_LAYER; ++i) {
            // The step is what remains after clamping the target, so the walk never leaves
            // -500..500: at x = 480 a random step of 50 is cut to 20.
            const int dx = std::clamp(x + step(random), -500, 500) - x;
            const int dy = std::clamp(y + step(random), -500, 500) - y;
            x += dx;
            y += dy;
            words.push_back(MakeStitchWord(dx, dy));
        }
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(LAYERS);
    // Colour indexes run from 1 to 78 and start over, so layer 78 has index 1 again.
    for (int i = 0; i < LAYERS; ++i) design->m_layers[static_cast<std::size_t>(i)].m_colorIndex = 1 + i % 78;
    // The words must be in the design before it is validated and measured.
    design->SetStitches(std::move(words));
    design->ValidateStitches();
    design->RecalcExtents();
    return design;
}

// Parses 1,000 rows such as "5,,Colour 5,,10,20,30,9". The text is built before the loop, so only
// the parsing is timed, and the rate is in rows per second.
void BM_ReadThreadChart(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += std::to_string(i) + ",,Colour " + std::to_string(i) + ",,10,20,30,9\r\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseThreadChart(text, platform::CodePage::Cp1252));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReadThreadChart)->Unit(benchmark::kMillisecond);

// The design is declared before the model that is given its bare pointer, so it outlives the
// model.
void BM_AssignColourToOneLayer(benchmark::State& state) {
    auto design = LargeDesign();
    CColorChangeModel model(platform::CodePage::Cp1252);
    model.SetTarget(design.get());
    CDrawCtrl renderer;
    const int side = LayerThumbnailSide(model.Working(), PIXELS_PER_MM);
    tagColorData color;
    color.m_threadCode = -1;
    // AssignColor takes a list of layers; this one holds a single layer from the middle of the
    // 200.
    const int layer[] = {100};
    for (auto _ : state) {
        // Red moves on by one in each pass, so the colour assigned always differs from the one
        // before it. The cast makes 255 go back to 0.
        color.m_red = static_cast<std::uint8_t>(color.m_red + 1);
        model.AssignColor(color, layer);
        benchmark::DoNotOptimize(
            RenderLayerThumbnail(model.Working(), layer[0], layer[0], side, side, renderer, PIXELS_PER_MM));
    }
}
BENCHMARK(BM_AssignColourToOneLayer)->Unit(benchmark::kMillisecond);

// One pass draws all 200 pictures, so the reported time is for the whole set, not for one picture.
// The renderer and the picture side are prepared once, outside the timing.
void BM_PicturesOfEveryLayer(benchmark::State& state) {
    auto design = LargeDesign();
    CColorChangeModel model(platform::CodePage::Cp1252);
    model.SetTarget(design.get());
    CDrawCtrl renderer;
    const int side = LayerThumbnailSide(model.Working(), PIXELS_PER_MM);
    for (auto _ : state) {
        for (int layer = 0; layer < LAYERS; ++layer) {
            benchmark::DoNotOptimize(
                RenderLayerThumbnail(model.Working(), layer, layer, side, side, renderer, PIXELS_PER_MM));
        }
    }
}
BENCHMARK(BM_PicturesOfEveryLayer)->Unit(benchmark::kMillisecond);

} // namespace
