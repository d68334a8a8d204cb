// The stitch renderer drawing a large design into our raster, and the same segments stroked
// by cairo into an image surface of the same size, each in stitches per second. Our lines are
// aliased: cairo with antialiasing off is the like-for-like comparison, cairo's default
// (antialiased) is reported beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/RecordingCanvas.h"
#include "embroidery/StitchData.h"

#include "bench/CairoStrokes.h"

namespace {

constexpr int STITCHES = 200000;
constexpr int LAYERS = 20;
constexpr int RASTER = 1000;
constexpr int ZOOM = 50;         // the design's +-1000 units fill the raster
constexpr int HALF_SPAN = 950;   // needle points stay within this of the origin
constexpr int JUMP_EVERY = 250;  // a long move now and then

// 20 colour layers of random stitches 1 to 12 mm long, with a long jump every few hundred.
std::unique_ptr<CEmbData> MakeDesign() {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> length(10, 120), coord(-HALF_SPAN, HALF_SPAN);
    std::uniform_real_distribution<double> turn(-1.2, 1.2);
    std::vector<std::uint16_t> words;
    int x = 0, y = 0;
    double heading = 0;
    auto jumpTo = [&](int tx, int ty) {
        while (x != tx || y != ty) {
            const int dx = std::clamp(tx - x, -100, 100), dy = std::clamp(ty - y, -100, 100);
            words.push_back(MakeCommandWord(STITCH_CMD_MOVE));
            words.push_back(MakeStitchWord(dx, dy));
            x += dx;
            y += dy;
        }
    };
    for (int layer = 0; layer < LAYERS; ++layer) {
        if (layer > 0) {
            words.push_back(MakeCommandWord(STITCH_CMD_COLOR));
            words.push_back(MakeStitchWord(0, 0));
        }
        for (int n = 0; n < STITCHES / LAYERS; ++n) {
            if (n % JUMP_EVERY == 0) {
                jumpTo(coord(random), coord(random));
            }
            heading += turn(random);
            const int len = length(random);
            int dx = static_cast<int>(len * std::cos(heading)), dy = static_cast<int>(len * std::sin(heading));
            if (std::abs(x + dx) > HALF_SPAN || std::abs(y + dy) > HALF_SPAN) {
                dx = -dx;
                dy = -dy;
                heading += 3.14159;
            }
            words.push_back(MakeStitchWord(dx, dy));
            x += dx;
            y += dy;
        }
    }
    words.push_back(MakeCommandWord(STITCH_CMD_END));
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(LAYERS);
    for (int i = 0; i < LAYERS; ++i) {
        design->m_layers[static_cast<std::size_t>(i)].m_colorIndex = 1 + i * 3;
    }
    design->SetStitches(std::move(words));
    if (!design->ValidateStitches()) {
        std::abort();
    }
    return design;
}

const CEmbData& Design() {
    static const std::unique_ptr<CEmbData> design = MakeDesign();
    return *design;
}

// The renderer's calls for the design, recorded once.
const CRecordingCanvas& Segments() {
    static const CRecordingCanvas recording = [] {
        CRecordingCanvas canvas;
        CDrawCtrl ctrl;
        ctrl.DrawData(&Design(), &canvas, ZOOM, 0, 0);
        return canvas;
    }();
    return recording;
}

// A full frame of the design at a zoom, the raster cleared first.
void RenderDesign(benchmark::State& state, int zoom) {
    CRasterCanvas raster(RASTER, RASTER);
    raster.SetOrigin(RASTER / 2, RASTER / 2);
    CDrawCtrl ctrl;
    const CEmbData& design = Design();
    for (auto _ : state) {
        raster.Fill(0xFFFFFF);
        ctrl.DrawData(&design, &raster, zoom, 0, 0);
        benchmark::DoNotOptimize(raster.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}

void BM_RenderDesignIntoRaster(benchmark::State& state) { RenderDesign(state, ZOOM); }
BENCHMARK(BM_RenderDesignIntoRaster)->Unit(benchmark::kMillisecond);

// The same design at zoom 1: most lines are a pixel or none, so this is mostly the cost of
// reading the words and placing the points.
void BM_RenderDesignAtZoom1(benchmark::State& state) { RenderDesign(state, 1); }
BENCHMARK(BM_RenderDesignAtZoom1)->Unit(benchmark::kMillisecond);

void BM_SegmentsIntoRaster(benchmark::State& state) {
    CRasterCanvas raster(RASTER, RASTER);
    raster.SetOrigin(RASTER / 2, RASTER / 2);
    const auto& ops = Segments().m_ops;
    for (auto _ : state) {
        raster.Fill(0xFFFFFF);
        for (const tagCanvasOp& op : ops) {
            switch (op.m_kind) {
            case CANVAS_OP_PEN: raster.SelectPen(op.m_pen); break;
            case CANVAS_OP_MOVE: raster.MoveTo(op.m_x, op.m_y); break;
            default: raster.LineTo(op.m_x, op.m_y); break;
            }
        }
        benchmark::DoNotOptimize(raster.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
}
BENCHMARK(BM_SegmentsIntoRaster)->Unit(benchmark::kMillisecond);

#if BRODALINE_HAVE_CAIRO
// The same calls stroked by cairo (bench/CairoStrokes.h), y up about the raster's centre.
void StrokeWithCairo(benchmark::State& state, cairo_antialias_t antialias, int chunk) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, RASTER, RASTER);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, antialias);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    const auto& ops = Segments().m_ops;
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        benchcairo::Stroke(cr, ops, RASTER / 2, RASTER / 2, true, chunk);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    state.SetItemsProcessed(state.iterations() * STITCHES);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Argument: lines per stroked path. Our raster draws aliased one-pixel lines, so the like-for-like
// comparison is BM_SegmentsIntoCairoNoAntialias; this one, with cairo's antialiasing, draws
// more than ours does.
void BM_SegmentsIntoCairo(benchmark::State& state) {
    StrokeWithCairo(state, CAIRO_ANTIALIAS_DEFAULT, static_cast<int>(state.range(0)));
    state.SetLabel("antialiased: not like for like");
}
BENCHMARK(BM_SegmentsIntoCairo)->Arg(1)->Arg(16)->Arg(256)->Arg(1 << 30)->Unit(benchmark::kMillisecond);

void BM_SegmentsIntoCairoNoAntialias(benchmark::State& state) {
    StrokeWithCairo(state, CAIRO_ANTIALIAS_NONE, static_cast<int>(state.range(0)));
    state.SetLabel("aliased: like for like with BM_SegmentsIntoRaster");
}
BENCHMARK(BM_SegmentsIntoCairoNoAntialias)->Arg(1)->Arg(16)->Arg(256)->Arg(1 << 30)->Unit(benchmark::kMillisecond);
#endif

} // namespace
