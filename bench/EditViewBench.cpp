#include <benchmark/benchmark.h>

#include "Brodaline/views/EmbEditViewModel.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/views/EditViewFakes.h"

namespace {

// The edit view in a 1000 x 800 client at 96 pixels per inch over a 300 x 300 mm hoop holding
// 50 designs of 4,000 stitch words each (200,000 in all, the layout's limit), on a grid of
// 10 by 5.
struct BenchView {
    explicit BenchView(int zoom) : view(tagEditViewSettings{100, GRID_MODE_SOLID, true, 1}) {
        doc.m_view = &view;
        view.SetWindow(&window);
        view.Attach(&doc, &frame);
        window.m_client = {1000, 800};
        view.UpdateBufferSize(window.m_client);
        view.OnInitialUpdate();
        const EmbExtents hoop{1500, 1500, 1500, 1500};
        doc.m_layout.SetHoopExtents(hoop);
        view.m_hoop = hoop;
        for (int i = 0; i < 50; ++i) {
            const int x = -1350 + 300 * (i % 10);
            const int y = -600 + 300 * (i / 10);
            doc.m_layout.Append(layouttest::MakeBoxDesign(240, 240, x, y, 1 + i % 60, 4000).release());
        }
        view.m_zoom = zoom;
        view.UpdateScrollSizes();
        view.OnScrollTo({view.m_scrollSize.cx / 2 - 500, view.m_scrollSize.cy / 2 - 400});
        view.OnUpdate();
        view.Paint();
    }

    // The client point of a design's centre.
    ViewPoint CenterOf(int index) const {
        const CEmbNode* node = doc.m_layout.m_nodes[static_cast<std::size_t>(index)];
        return view.DesignToClient(static_cast<int>(node->m_posX), static_cast<int>(node->m_posY));
    }

    FakeViewWindow window;
    FakeEditDocument doc;
    FakeEditFrame frame;
    CEmbEditViewModel view;
};

} // namespace

// A repaint after the document changed: every design drawn again.
static void BM_EditViewRepaintAll(benchmark::State& state) {
    BenchView b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.view.m_painter.InvalidateDesigns();
        benchmark::DoNotOptimize(b.view.Paint().Pixels().data());
    }
    state.SetLabel("50 designs x 4,000 stitches, 1000 x 800 pixels; arg = zoom");
}
BENCHMARK(BM_EditViewRepaintAll)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A repaint with nothing changed (an expose): the layers are copied.
static void BM_EditViewRepaintUnchanged(benchmark::State& state) {
    BenchView b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.view.Paint().Pixels().data());
    }
}
BENCHMARK(BM_EditViewRepaintUnchanged)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One step of a drag-move of a selected design: the move through the layout controller and the
// frame that shows it. arg 0: the selected design is the first in sewing order (the other 49
// lie on the layer drawn over it); arg 25: it is in the middle.
static void BM_EditViewDragFrame(benchmark::State& state) {
    BenchView b(100);
    const ViewPoint press = b.CenterOf(static_cast<int>(state.range(0)));
    b.view.OnLeftDown(press, 0);
    b.view.Paint();
    int step = 0;
    for (auto _ : state) {
        ++step;
        b.view.OnMouseMove({press.x + (step % 2 == 0 ? 0 : 3), press.y}, 0);
        benchmark::DoNotOptimize(b.view.Paint().Pixels().data());
    }
    b.view.OnLeftUp(press);
    state.SetLabel("200,000 stitches in the layout");
}
BENCHMARK(BM_EditViewDragFrame)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);
