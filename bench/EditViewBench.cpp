// The edit view's frames as the screen makes them (CEmbEditViewModel::Paint), over a layout of
// real designs: copies of the DST samples of tests/data/dst/ filling a 300 x 300 mm hoop with
// 200,000 stitch words, the layout's limit (tests/embroidery/SampleLayout.h), in a 1000 x 1000
// client at the screen's 96 pixels per inch. The window's share (the hand-over of the frame to
// the screen) is measured in a real window by build/bin/brodaline_editwindow_bench.
#include <benchmark/benchmark.h>

#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/RecordingCanvas.h"
#include "tests/views/SampleLayoutView.h"

#include "bench/CairoStrokes.h"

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

#if BRODALINE_HAVE_CAIRO
// The frame of BM_EditViewRepaintAll/100 made by cairo (antialiasing off, like for like with our
// raster): the background painted, then the same segments stroked (every design's, also those
// our painter leaves out as wholly outside the client); arg = lines per stroked path.
static void BM_EditViewFrameByCairoNoAntialias(benchmark::State& state) {
    layouttest::SampleLayoutView s(kClient, 100);
    CRasterCanvas background(kClient.cx, kClient.cy);
    s.view.DrawBackground(background);
    cairo_surface_t* backgroundSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kClient.cx, kClient.cy);
    cairo_surface_flush(backgroundSurface);
    unsigned char* data = cairo_image_surface_get_data(backgroundSurface);
    const int stride = cairo_image_surface_get_stride(backgroundSurface);
    for (int y = 0; y < kClient.cy; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < kClient.cx; ++x) {
            const COLORREF p = background.Pixel(x, y);
            row[x] = (ColorRefRed(p) << 16) | (ColorRefGreen(p) << 8) | ColorRefBlue(p);
        }
    }
    cairo_surface_mark_dirty(backgroundSurface);
    CRecordingCanvas recording;
    {
        CMetricCanvas canvas(recording, s.view.m_mapping.PixelsPerMm());
        for (CEmbNode* node : s.doc.m_layout.m_nodes) {
            if (node->m_nodeKind == EMB_NODE_DATA) {
                s.doc.m_layout.m_drawCtrl.DrawData(node->AsData(), &canvas, s.view.m_zoom, 0, 0);
            }
        }
    }
    const ViewPoint origin = s.view.BufferOrigin();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kClient.cx, kClient.cy);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (auto _ : state) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, backgroundSurface, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        benchcairo::Stroke(cr, recording.m_ops, origin.x, origin.y, true, static_cast<int>(state.range(0)));
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_surface_destroy(backgroundSurface);
    state.SetLabel("like for like with BM_EditViewRepaintAll/100 drawn on one thread");
}
BENCHMARK(BM_EditViewFrameByCairoNoAntialias)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
#endif
