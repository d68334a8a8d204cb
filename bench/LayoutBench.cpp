#include <benchmark/benchmark.h>

#include "embroidery/EmbCtrl.h"
#include "embroidery/RecordList.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/embroidery/LayoutFakes.h"

namespace {

// 50 designs of 4,000 stitch words each, on a grid of 10 by 5 in a 300 by 300 mm hoop.
void FillLayout(CEmbCtrl& layout) {
    for (int i = 0; i < 50; ++i) {
        const int x = -1400 + 300 * (i % 10);
        const int y = -600 + 300 * (i / 10);
        layout.Append(layouttest::MakeBoxDesign(240, 240, x, y, 1 + i % 60, 4000).release());
    }
}

}  // namespace

static void BM_LayoutUndoRedo(benchmark::State& state) {
    FakeLayoutDocument doc(20);
    doc.m_layout.SetHoopExtents({1500, 1500, 1500, 1500});
    FillLayout(doc.m_layout);
    CRecordList history(&doc, 101);
    history.Push(UNDO_INITIAL);
    for (CEmbNode* node : doc.m_layout.m_nodes) {
        node->m_selected = true;
    }
    doc.m_layout.MoveSelected(10, 10);
    history.Push(UNDO_MOVE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo());
        benchmark::DoNotOptimize(history.Redo());
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("items = undo or redo steps");
}
BENCHMARK(BM_LayoutUndoRedo)->Unit(benchmark::kMillisecond);

static void BM_LayoutHitTest(benchmark::State& state) {
    CEmbCtrl layout;
    FillLayout(layout);
    // The first design in sewing order lies at the bottom: every design is tested.
    const int x = -1400 + static_cast<int>(state.range(0));
    const int y = -600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.FindNodeAt(x, y));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayoutHitTest)->Arg(0)->Arg(150);  // on the first design, between designs
