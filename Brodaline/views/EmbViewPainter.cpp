#include "Brodaline/views/EmbViewPainter.h"

#include <algorithm>
#include <cstring>

#include "Brodaline/views/EmbViewModel.h"
#include "Brodaline/views/MetricCanvas.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/EmbMath.h"
#include "platform/Processors.h"

namespace {

constexpr tagCanvasPen kBandPen{0x808080, 1, CANVAS_PEN_DOT};

// FNV-1a over the bytes of plain values.
class Hash {
public:
    template <typename T>
    Hash& Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            m_value = (m_value ^ b) * 0x100000001B3ULL;
        }
        return *this;
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ULL;
};

// What a node looks like when drawn: its placement, its stitches and its colours.
void AddNode(Hash& h, const CEmbNode& node) {
    h.Add(&node).Add(node.m_nodeKind).Add(node.m_posX).Add(node.m_posY).Add(node.m_angle);
    h.Add(node.m_mirrorH).Add(node.m_mirrorV).Add(node.m_scalePercent);
    if (const CEmbData* data = const_cast<CEmbNode&>(node).AsData()) {
        const auto words = data->Words();
        h.Add(words.data()).Add(words.size()).Add(data->m_stitchState);
        for (const CLayerInfo& layer : data->Layers()) {
            h.Add(layer.m_colorIndex).Add(layer.m_isCustom).Add(layer.m_customColor.Rgb());
            h.Add(layer.m_customColor.m_brand).Add(layer.m_customColor.m_threadCode);
        }
    } else if (const CEmbGroup* group = const_cast<CEmbNode&>(node).AsGroup()) {
        h.Add(group->m_children.size());
        for (const CEmbNode* child : group->m_children) {
            if (child) {
                AddNode(h, *child);
            }
        }
    }
}

// Whether a design lies wholly outside a buffer of the given size, with room for the pen, the
// ticks of a tick layer and the rounding of the zoom. Only placed designs whose box of needle
// points is up to date are judged (moves drawn dotted reach beyond that box). The drawing starts
// at the design's origin, which the box takes in. The box of a turned or scaled design is summed
// with sines and cosines to 1/10000, the drawing with doubles: each step of at most 127 units on
// each axis may part them by 254 / 20000 units at scale 100, which the margin allows for.
bool WhollyOutside(const CEmbViewModel& view, const CDrawCtrl& renderer, CEmbNode& node, int width, int top,
                   int bottom) {
    const CEmbData* data = node.AsData();
    if (!data || !node.IsData() || node.m_dirty || !renderer.m_applyTransform || renderer.m_dottedMoves) {
        return false;
    }
    const EmbExtents& e = node.m_extents;
    const long long left = std::max(e.left, 0), right = std::max(e.right, 0);
    const long long up = std::max(e.up, 0), down = std::max(e.down, 0);
    const bool exact = node.m_angle == 0 && (node.m_scalePercent == 100 || data->IsCompData());
    const long long scale = std::max<long long>(100, std::llabs(node.m_scalePercent));
    const long long drift = static_cast<long long>(data->Words().size()) * 254 * scale / 2000000 + 1;
    const long long margin = 8 + (exact ? 0 : drift);
    const long long x = EmbRound(node.m_posX), y = EmbRound(node.m_posY);
    static constexpr long long kFar = 1LL << 24;  // far outside any hoop, and safe to zoom
    const auto clamp = [](long long v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    const ViewPoint topLeft = view.DesignToClient(clamp(x - left - margin), clamp(y + up + margin));
    const ViewPoint bottomRight = view.DesignToClient(clamp(x + right + margin), clamp(y - down - margin));
    const int pad = std::max(1, view.m_mapping.ToPixels(renderer.m_penWidth)) + 2;
    return bottomRight.x + pad < 0 || topLeft.x - pad >= width || bottomRight.y + pad < top ||
           topLeft.y - pad >= bottom;
}

// The stitch words a node draws, its children's included.
std::size_t WordsOf(CEmbNode& node) {
    if (const CEmbData* data = node.AsData()) {
        return data->Words().size();
    }
    std::size_t words = 0;
    if (const CEmbGroup* group = node.AsGroup()) {
        for (CEmbNode* child : group->m_children) {
            words += child ? WordsOf(*child) : 0;
        }
    }
    return words;
}

// Below this many stitch words the designs are drawn on one thread: the helpers' hand-over
// would cost more than they save.
constexpr std::size_t kWordsPerBand = 20000;
// A band is at least this many rows high.
constexpr int kRowsPerBand = 64;
constexpr int kMostBands = 4;

std::uint64_t RendererHash(const CDrawCtrl& r) {
    Hash h;
    h.Add(r.m_fadeColor).Add(r.m_fadePercent).Add(r.m_penWidth).Add(r.m_dottedMoves);
    h.Add(r.m_chartColorsOnly).Add(r.m_applyTransform).Add(r.m_replaceNearWhite);
    return h.Value();
}

} // namespace

CEmbViewPainter::CEmbViewPainter()
    : m_background(0, 0), m_lower(0, 0), m_upper(0, 0), m_frame(0, 0),
      m_workers(std::make_unique<CPaintWorkers>(std::min(platform::UsableProcessors(), kMostBands))) {}

void CEmbViewPainter::RebuildBackground(const CEmbViewModel& view) {
    const ViewSize size = view.m_client;
    if (m_background.Width() != size.cx || m_background.Height() != size.cy) {
        m_background = CRasterCanvas(size.cx, size.cy);
    }
    view.DrawBackground(m_background);
    m_backgroundState = view.BackgroundState();
    m_hasBackgroundState = true;
    ++m_backgroundBuilds;
}

void CEmbViewPainter::EnsureBackground(const CEmbViewModel& view) {
    if (!m_hasBackgroundState || !(m_backgroundState == view.BackgroundState())) {
        RebuildBackground(view);
    }
}

CEmbViewPainter::LayerKey CEmbViewPainter::KeyFor(const CEmbViewModel& view, const CEmbCtrl& layout, int from,
                                                  int to, bool withBackground) const {
    LayerKey key;
    key.backgroundBuild = withBackground ? m_backgroundBuilds : -1;
    key.zoom = view.m_zoom;
    key.origin = view.BufferOrigin();
    key.width = m_background.Width();
    key.height = m_background.Height();
    key.pixelsPerMm = view.m_mapping.PixelsPerMm();
    key.renderer = RendererHash(layout.m_drawCtrl);
    key.designGeneration = m_designGeneration;
    key.from = from;
    for (int i = from; i < to; ++i) {
        Hash h;
        AddNode(h, *layout.m_nodes[static_cast<std::size_t>(i)]);
        key.nodes.push_back(h.Value());
    }
    return key;
}

// Each design drawn whole, or the buffer cut into bands of rows that threads draw side by side:
// every band draws, in sewing order, the designs that reach into it, clipped to its rows, so the
// pixels are those of one pass.
void CEmbViewPainter::DrawNodes(CRasterCanvas& raster, const CEmbViewModel& view, CEmbCtrl& layout, int from,
                                int to) {
    std::vector<CEmbNode*> nodes;
    std::size_t words = 0;
    for (int i = from; i < to; ++i) {
        CEmbNode* node = layout.m_nodes[static_cast<std::size_t>(i)];
        if (!WhollyOutside(view, layout.m_drawCtrl, *node, raster.Width(), 0, raster.Height())) {
            nodes.push_back(node);
            words += WordsOf(*node);
        }
    }
    m_designsDrawn += static_cast<int>(nodes.size());
    int bands = std::min({m_workers->Threads(), static_cast<int>(words / kWordsPerBand),
                          raster.Height() / kRowsPerBand});
    if (bands > 1 && !m_threadsSet) {
        // Helpers that wait for a processor would hold the frame back: only idle ones help.
        bands = std::min(bands, platform::IdleProcessors());
    }
    if (bands <= 1) {
        DrawRows(raster, 0, view, layout, nodes);
        return;
    }
    m_workers->Run(bands, [&](int band) {
        const int top = static_cast<int>(static_cast<long long>(raster.Height()) * band / bands);
        const int bottom = static_cast<int>(static_cast<long long>(raster.Height()) * (band + 1) / bands);
        CRasterCanvas rows = CRasterCanvas::RowsOf(raster, top, bottom);
        DrawRows(rows, top, view, layout, nodes);
    });
}

// The designs into a buffer whose row 0 is row `top` of the frame.
void CEmbViewPainter::DrawRows(CRasterCanvas& rows, int top, const CEmbViewModel& view, CEmbCtrl& layout,
                               const std::vector<CEmbNode*>& nodes) {
    const ViewPoint origin = view.BufferOrigin();
    rows.SetOrigin(origin.x, origin.y - top);
    rows.SetYUp(true);
    CMetricCanvas canvas(rows, view.m_mapping.PixelsPerMm());
    for (CEmbNode* node : nodes) {
        if (WhollyOutside(view, layout.m_drawCtrl, *node, rows.Width(), top, top + rows.Height())) {
            continue;
        }
        if (node->m_nodeKind == EMB_NODE_DATA) {
            layout.m_drawCtrl.DrawData(node->AsData(), &canvas, view.m_zoom, 0, 0);
        } else if (node->m_nodeKind == EMB_NODE_GROUP) {
            layout.m_drawCtrl.DrawGroup(node->AsGroup(), &canvas, view.m_zoom);
        }
    }
}

const CRasterCanvas& CEmbViewPainter::Paint(const CEmbViewModel& view, CEmbCtrl* layout, const ViewRect& band) {
    EnsureBackground(view);
    const int count = layout ? static_cast<int>(layout->m_nodes.size()) : 0;
    if (count == 0 || view.m_zoom <= 0) {
        if (IsEmptyRect(band)) {
            return m_background;
        }
        m_frame = m_background;
        ++m_frameCopies;
        DrawBand(band);
        return m_frame;
    }
    int first = count, last = -1;
    for (int i = 0; i < count; ++i) {
        if (layout->m_nodes[static_cast<std::size_t>(i)]->m_selected) {
            first = std::min(first, i);
            last = i;
        }
    }
    LayerKey lower = KeyFor(view, *layout, 0, first, true);
    if (!(lower == m_lowerKey)) {
        m_lower = m_background;
        DrawNodes(m_lower, view, *layout, 0, first);
        m_lowerKey = std::move(lower);
        ++m_lowerBuilds;
    }
    m_upperUsed = last >= 0 && last + 1 < count;
    if (m_upperUsed) {
        LayerKey upper = KeyFor(view, *layout, last + 1, count, false);
        if (!(upper == m_upperKey)) {
            if (m_upper.Width() != m_background.Width() || m_upper.Height() != m_background.Height()) {
                m_upper = CRasterCanvas(m_background.Width(), m_background.Height());
            }
            m_upper.Fill(kTransparent);
            DrawNodes(m_upper, view, *layout, last + 1, count);
            m_upperKey = std::move(upper);
            ++m_upperBuilds;
        }
    }
    if (last < 0 && IsEmptyRect(band)) {
        return m_lower;  // nothing selected: the frame is the lower layer as it stands
    }
    m_frame = m_lower;
    ++m_frameCopies;
    if (last >= first) {
        DrawNodes(m_frame, view, *layout, first, last + 1);
    }
    if (m_upperUsed) {
        m_frame.DrawOver(m_upper, kTransparent);
    }
    if (last >= 0) {
        const ViewPoint origin = view.BufferOrigin();
        m_frame.SetOrigin(0, 0);
        m_frame.SetYUp(false);
        layout->m_pixelsPerInch = view.m_mapping.PixelsPerInch();
        layout->DrawTracker(&m_frame, view.m_zoom, origin.x, origin.y);
    }
    DrawBand(band);
    return m_frame;
}

void CEmbViewPainter::DrawBand(const ViewRect& band) {
    if (IsEmptyRect(band)) {
        return;
    }
    m_frame.SetOrigin(0, 0);
    m_frame.SetYUp(false);
    const tagCanvasPen previous = m_frame.SelectPen(kBandPen);
    const int right = band.right - 1, bottom = band.bottom - 1;
    m_frame.MoveTo(band.left, band.top);
    m_frame.LineTo(right, band.top);
    m_frame.LineTo(right, bottom);
    m_frame.LineTo(band.left, bottom);
    m_frame.LineTo(band.left, band.top);
    m_frame.SelectPen(previous);
}
