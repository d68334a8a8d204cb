// The layout printing's work for one job on the largest hoop (280 x 460 mm) filled with
// 60,000 stitches: preparing the job (the traced contour for the outline template) and
// drawing one page at print resolution (one pixel per 0.1 mm) and at a preview's.
#include <benchmark/benchmark.h>

#include <memory>

#include "Brodaline/views/EmbPrint.h"
#include "tests/views/PrintFixture.h"

namespace {

// A satin fill of the whole box: rows 0.2 mm apart, stitches at most 10 mm long.
std::shared_ptr<const CEmbData> FilledBox(int width, int height) {
    std::vector<std::uint16_t> words;
    layouttest::JumpTo(words, -width / 2, -height / 2);
    for (int row = 0; row * 2 < height; ++row) {
        layouttest::StitchTo(words, row % 2 == 0 ? width : -width, 2);
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    auto design = std::make_shared<CEmbData>();
    design->AllocLayers(1);
    design->m_layers[0].m_colorIndex = 12;
    design->SetStitches(std::move(words));
    design->ValidateStitches();
    design->RecalcExtents();
    return design;
}

const std::shared_ptr<const CEmbData>& LargeLayout() {
    static const std::shared_ptr<const CEmbData> design = FilledBox(2800, 4600);
    return design;
}

void BM_PrintJobOutline(benchmark::State& state) {
    CEmbPrint print;
    print.ApplySetup(PRINT_TEMPLATE_OUTLINE, {});
    const EmbRect page = print.GetPrintPageRect(printtest::kPaper);
    for (auto _ : state) {
        benchmark::DoNotOptimize(print.BeginPrintDesign(LargeLayout(), page, false));
    }
    state.counters["stitches"] = LargeLayout()->m_stitchCount;
}
BENCHMARK(BM_PrintJobOutline)->Unit(benchmark::kMillisecond);

void DrawPage(benchmark::State& state, int templateMode, double pixelsPerMm) {
    CEmbPrint print;
    print.ApplySetup(templateMode, {});
    const EmbRect page = print.GetPrintPageRect(printtest::kPaper);
    print.BeginPrintDesign(LargeLayout(), page, pixelsPerMm < kPrintPixelsPerMm);
    for (auto _ : state) {
        const tagPrintPage plan = print.PlanPage(1, page, u"Layout1");
        for (const tagPrintStrip& strip : plan.strips) {
            benchmark::DoNotOptimize(print.RenderStrip(strip, pixelsPerMm).Pixels().data());
        }
    }
}

void BM_PrintPageColour(benchmark::State& state) {
    DrawPage(state, PRINT_TEMPLATE_COLOR, kPrintPixelsPerMm);
}
BENCHMARK(BM_PrintPageColour)->Unit(benchmark::kMillisecond);

void BM_PrintPageOutline(benchmark::State& state) {
    DrawPage(state, PRINT_TEMPLATE_OUTLINE, kPrintPixelsPerMm);
}
BENCHMARK(BM_PrintPageOutline)->Unit(benchmark::kMillisecond);

// A print preview at 65 % on a 96 dpi screen: about 2.5 pixels a mm.
void BM_PrintPreviewPage(benchmark::State& state) {
    DrawPage(state, PRINT_TEMPLATE_COLOR, 2.5);
}
BENCHMARK(BM_PrintPreviewPage)->Unit(benchmark::kMillisecond);

} // namespace
