// The edit view's frames as the screen makes them (CEmbEditViewModel::Paint), over a layout of
// real designs: copies of the DST samples of tests/data/dst/ filling a 300 x 300 mm hoop with
// 200,000 stitch words, the layout's limit (tests/embroidery/SampleLayout.h), in a 1000 x 1000
// client at the screen's 96 pixels per inch. The window's share (the hand-over of the frame to
// the screen) is measured in a real window by build/bin/brodaline_editwindow_bench.
#include <benchmark/benchmark.h>

#include "tests/views/SampleLayoutView.h"

namespace {

constexpr ViewSize kClient{1000, 1000};

// The client point of a design's centre.
ViewPoint CenterOf(const layouttest::SampleLayoutView& s, int index) {
    const CEmbNode* node = s.nodes[static_cast<std::size_t>(index)];
    const EmbExtents& e = node->m_extents;
    return s.view.DesignToClient(static_cast<int>(node->m_posX) + (e.right - e.left) / 2,
                                 static_cast<int>(node->m_posY) + (e.up - e.down) / 2);
}

// The measured work, apart from the set-up so that bench/instructions.sh counts only it.
[[gnu::noinline]] const std::uint32_t* MeasuredPaint(CEmbEditViewModel& view) {
    return view.Paint().Pixels().data();
}

[[gnu::noinline]] const std::uint32_t* MeasuredDragStep(CEmbEditViewModel& view, const ViewPoint& to) {
    view.OnMouseMove(to, 0);
    return view.Paint().Pixels().data();
}

// How many pixels of the frame the designs ink.
int Inked(layouttest::SampleLayoutView& s, const CRasterCanvas& frame) {
    CRasterCanvas empty(kClient.cx, kClient.cy);
    s.view.DrawBackground(empty);
    int n = 0;
    for (std::size_t i = 0; i < empty.Pixels().size(); ++i) {
        n += frame.Pixels()[i] != empty.Pixels()[i];
    }
    return n;
}

void Label(benchmark::State& state, layouttest::SampleLayoutView& s, const CRasterCanvas& frame) {
    state.SetLabel(std::to_string(s.nodes.size()) + " sample designs, " + std::to_string(Inked(s, frame)) +
                   " pixels inked; arg = zoom");
}

} // namespace

// A repaint after the document changed (zoom, undo, open): every design drawn again.
static void BM_EditViewRepaintAll(benchmark::State& state) {
    layouttest::SampleLayoutView s(kClient, static_cast<int>(state.range(0)));
    const CRasterCanvas& frame = s.view.Paint();
    for (auto _ : state) {
        s.view.m_painter.InvalidateDesigns();
        benchmark::DoNotOptimize(MeasuredPaint(s.view));
    }
    Label(state, s, frame);
}
BENCHMARK(BM_EditViewRepaintAll)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A repaint with nothing changed (an expose).
static void BM_EditViewRepaintUnchanged(benchmark::State& state) {
    layouttest::SampleLayoutView s(kClient, static_cast<int>(state.range(0)));
    const CRasterCanvas& frame = s.view.Paint();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeasuredPaint(s.view));
    }
    Label(state, s, frame);
}
BENCHMARK(BM_EditViewRepaintUnchanged)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One step of a drag-move of a selected design: the move through the layout controller and the
// frame that shows it. arg 0: the selected design is the first in sewing order (the others lie
// on the layer drawn over it); arg 40: it is in the middle.
static void BM_EditViewDragFrame(benchmark::State& state) {
    layouttest::SampleLayoutView s(kClient, 100);
    const ViewPoint press = CenterOf(s, static_cast<int>(state.range(0)));
    s.view.OnLeftDown(press, 0);
    s.view.Paint();
    int step = 0;
    for (auto _ : state) {
        ++step;
        benchmark::DoNotOptimize(MeasuredDragStep(s.view, {press.x + (step % 2 == 0 ? 0 : 3), press.y}));
    }
    s.view.OnLeftUp(press);
    state.SetLabel("200,000 stitches in the layout; arg = the selected design's place in sewing order");
}
BENCHMARK(BM_EditViewDragFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
