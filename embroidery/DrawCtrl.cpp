#include "embroidery/DrawCtrl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

#include "embroidery/ColorCharts.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/EmbMath.h"
#include "embroidery/LayerInfo.h"
#include "embroidery/StitchReader.h"

namespace {

constexpr COLORREF OFF_WHITE = 0xF0FBFF;

// How one step of the words becomes a step of the running position.
struct StepTransform {
    int m_sx = 1, m_sy = 1, m_scale = 100;
    double m_cos = 1, m_sin = 0;

    StepTransform() = default;
    StepTransform(int angle, bool mirrorH, bool mirrorV, int scale)
        : m_sx(mirrorV ? -1 : 1), m_sy(mirrorH ? -1 : 1), m_scale(scale),
          m_cos(std::cos(-angle * EMB_PI / 180)), m_sin(std::sin(-angle * EMB_PI / 180)) {}

    // No turn and no scale (a mirror only flips signs): every step moves by whole units, so
    // the running position can be kept in integers with the very same results.
    bool KeepsWholeUnits() const { return m_cos == 1.0 && m_sin == 0.0 && m_scale == 100; }
};

// One drawing call: walks the words, keeps the running position in design units and
// sends pens, moves and lines to the canvas. Stitch lines go out in runs (PolylineTo).
class StitchPainter {
public:
    StitchPainter(const CDrawCtrl& ctrl, CCanvas& dc, int zoom, const StepTransform& t,
                  std::span<const std::uint16_t> words)
        : m_ctrl(ctrl), m_dc(dc), m_zoom(zoom), m_t(t), m_words(words) {}

    ~StitchPainter() {
        Flush();
        if (m_penSelected) {
            m_dc.SelectPen(m_previousPen);
        }
    }

    // x and y are whole design units.
    void Begin(double x, double y, const CLayerInfo& layer) {
        // Whole units are exact as long as zoom times any position stays far below 2^53; the
        // position moves by at most 127 a word on each axis.
        const double reach = std::max(std::fabs(x), std::fabs(y)) + 127.0 * static_cast<double>(m_words.size());
        m_whole = m_t.KeepsWholeUnits() && reach * std::fabs(static_cast<double>(m_zoom)) < 0x1p40;
        m_x = x;
        m_y = y;
        m_ix = static_cast<std::int64_t>(x);
        m_iy = static_cast<std::int64_t>(y);
        m_dc.MoveTo(DevX(), DevY());
        UseLayer(layer);
    }

    void UseLayer(const CLayerInfo& layer) {
        Flush();
        const bool tickBrand = layer.m_isCustom && layer.GetBrandNumber() == COLOR_BRAND_TICK;
        const bool black = tickBrand && m_ctrl.m_tickLayersInBlack;
        const COLORREF color = black ? COLORREF{0x000000} : m_ctrl.LayerPenColor(layer);
        m_solid = {color, m_ctrl.m_penWidth, CANVAS_PEN_SOLID};
        m_dotted = {color, m_ctrl.m_penWidth, CANVAS_PEN_DOT};
        m_tick = tickBrand && !black;
        m_tickCode = layer.GetThreadCode();
        const tagCanvasPen previous = m_dc.SelectPen(m_solid);
        if (!m_penSelected) {
            m_previousPen = previous;
            m_penSelected = true;
        }
    }

    // Draws from word i until the end word or the last word. A colour change ends the
    // drawing when oneLayer is set; otherwise nextLayer() chooses the next layer's pens.
    template <typename NextLayer>
    void Paint(std::size_t i, bool oneLayer, NextLayer&& nextLayer) {
        CStitchReader reader(m_words, i);
        reader.Walk(
            [this](int dx, int dy) {
                Stitch(dx, dy);
                return true;
            },
            [&](const tagStitchEvent& e) {
                switch (e.kind) {
                case STITCH_EVENT_END:
                    return false;
                case STITCH_EVENT_COLOR:
                    if (oneLayer) {
                        return false;
                    }
                    nextLayer();
                    MoveRun(e, false);
                    return true;
                case STITCH_EVENT_MOVE:
                    MoveRun(e, true);
                    return true;
                default:
                    return true;  // marks and codes without a meaning
                }
            });
    }

private:
    static int DevOf(std::int64_t v, std::int64_t zoom) {
        // round(zoom * v / 100), half away from zero, in integers.
        const std::int64_t p = zoom * v;
        const std::int64_t q = p >= 0 ? (p + 50) / 100 : -((50 - p) / 100);
        return static_cast<int>(
            std::clamp<std::int64_t>(q, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    int Dev(double v) const { return EmbRound(m_zoom * v / 100); }
    // At zoom 100 a whole position is its own device point.
    int WholeDev(std::int64_t v) const {
        if (m_zoom == 100) {
            return static_cast<int>(
                std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        return DevOf(v, m_zoom);
    }
    int DevX() const { return m_whole ? WholeDev(m_ix) : Dev(m_x); }
    int DevY() const { return m_whole ? WholeDev(m_iy) : Dev(m_y); }

    void Step(std::int64_t dx, std::int64_t dy) {
        if (m_whole) {
            m_ix += m_t.m_sx * dx;
            m_iy += m_t.m_sy * dy;
            return;
        }
        // At scale 100 the quotient is the whole step itself: no division needed.
        const double u = m_t.m_scale == 100 ? static_cast<double>(m_t.m_sx * dx)
                                            : static_cast<double>(m_t.m_sx * dx * m_t.m_scale) / 100;
        const double w = m_t.m_scale == 100 ? static_cast<double>(m_t.m_sy * dy)
                                            : static_cast<double>(m_t.m_sy * dy * m_t.m_scale) / 100;
        m_x += u * m_t.m_cos - w * m_t.m_sin;
        m_y += u * m_t.m_sin + w * m_t.m_cos;
    }

    void Line() {
        m_points[m_pending++] = {DevX(), DevY()};
        if (m_pending == m_points.size()) {
            Flush();
        }
    }

    void Flush() {
        if (m_pending > 0) {
            m_dc.PolylineTo(m_points.data(), m_pending);
            m_pending = 0;
        }
    }

    void MoveDevice() {
        Flush();
        m_dc.MoveTo(DevX(), DevY());
    }

    void Stitch(int dx, int dy) {
        if (!m_tick) [[likely]] {
            Step(dx, dy);
            Line();
            return;
        }
        TickStitch(dx, dy);
    }

    [[gnu::noinline]] void TickStitch(int dx, int dy) {
        // A tick layer marks each needle point with a short fixed tick instead of a line.
        int ox = -4, oy = -4;
        switch (m_tickCode) {
        case 3: ox = 0; oy = -4; break;
        case 4: ox = 4; oy = -4; break;
        case 1: ox = 4; oy = 0; break;
        default: break;
        }
        Flush();
        if (m_whole) {
            m_dc.LineTo(DevOf(m_ix + ox, m_zoom), DevOf(m_iy + oy, m_zoom));
        } else {
            m_dc.LineTo(Dev(m_x + ox), Dev(m_y + oy));
        }
        Step(dx, dy);
        MoveDevice();
    }

    // A move run: a run whose first operand carries the split mark is a long stitch and drawn
    // as one line, unless the end word (or the end of the words) cut it off; other runs are
    // dotted lines or plain moves.
    void MoveRun(const tagStitchEvent& run, bool mayBeSplit) {
        if (run.next == run.index + 1) {
            return;  // a move with its operand missing ends the words
        }
        const bool split = mayBeSplit && run.splitMark &&
                           (run.closedBy == STITCH_RUN_BY_STITCH || run.closedBy == STITCH_RUN_BY_COLOR);
        Step(run.dx, run.dy);
        if (split) {
            Line();
        } else if (m_ctrl.m_dottedMoves) {
            Flush();
            m_dc.SelectPen(m_dotted);
            m_dc.LineTo(DevX(), DevY());
            m_dc.SelectPen(m_solid);
        } else {
            MoveDevice();
        }
    }

    const CDrawCtrl& m_ctrl;
    CCanvas& m_dc;
    int m_zoom;
    StepTransform m_t;
    std::span<const std::uint16_t> m_words;
    bool m_whole = false;
    std::int64_t m_ix = 0, m_iy = 0;
    double m_x = 0, m_y = 0;
    std::array<tagCanvasPoint, 256> m_points;
    std::size_t m_pending = 0;
    tagCanvasPen m_solid, m_dotted, m_previousPen;
    bool m_penSelected = false;
    bool m_tick = false;
    int m_tickCode = 0;
};

bool CanDraw(const CEmbData* design, const CCanvas* dc) {
    return design && dc && design->m_stitchState > 0 && !design->Layers().empty() && !design->Words().empty();
}

} // namespace

COLORREF BlendColor(COLORREF base, COLORREF toward, int percent) {
    const int p = std::clamp(percent, 0, 100);
    auto channel = [p](int b, int t) { return (100 - p) * b / 100 + p * t / 100; };
    return MakeColorRef(channel(ColorRefRed(base), ColorRefRed(toward)),
                        channel(ColorRefGreen(base), ColorRefGreen(toward)),
                        channel(ColorRefBlue(base), ColorRefBlue(toward)));
}

COLORREF CDrawCtrl::LayerPenColor(const CLayerInfo& layer) const {
    COLORREF color;
    if (m_chartColorsOnly == 0 && layer.m_isCustom) {
        color = layer.m_customColor.Rgb();
    } else {
        // A chart index outside the chart draws in the "Any" row's colour.
        const bool inChart = layer.m_colorIndex >= 0 && layer.m_colorIndex < LAYER_COLOR_CHART_ROWS;
        color = g_layerColorChart[inChart ? layer.m_colorIndex : 0].Rgb();
    }
    if (m_replaceNearWhite && ColorRefRed(color) == 255 && ColorRefGreen(color) > 251 &&
        ColorRefBlue(color) > 240) {
        color = OFF_WHITE;
    }
    if (m_fadePercent != 0) {
        color = BlendColor(color, m_fadeColor, m_fadePercent);
    }
    return color;
}

void CDrawCtrl::DrawData(const CEmbData* design, CCanvas* dc, int zoomPercent, int offsetX, int offsetY) {
    if (!CanDraw(design, dc)) {
        return;
    }
    StepTransform t;
    double x = 0, y = 0;
    if (m_applyTransform) {
        const int scale = design->IsCompData() ? 100 : design->m_scalePercent;
        t = StepTransform(design->m_angle, design->m_mirrorH != 0, design->m_mirrorV != 0, scale);
        x = EmbRound(design->m_posX);
        y = EmbRound(design->m_posY);
    }
    const auto layers = design->Layers();
    StitchPainter painter(*this, *dc, zoomPercent, t, design->Words());
    painter.Begin(x + offsetX, y + offsetY, layers[0]);
    std::size_t layer = 0;
    painter.Paint(0, false, [&] {
        // A validated design has a layer for every colour change; extra changes keep the pens.
        if (layer + 1 < layers.size()) {
            painter.UseLayer(layers[++layer]);
        }
    });
}

void CDrawCtrl::DrawLayer(const CEmbData* design, int layerIndex, CCanvas* dc, int zoomPercent) {
    if (!CanDraw(design, dc) || layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= design->Layers().size()) {
        return;
    }
    const CLayerInfo& layer = design->Layers()[static_cast<std::size_t>(layerIndex)];
    const auto words = design->Words();
    if (layer.m_firstStitch < 0 || static_cast<std::size_t>(layer.m_firstStitch) >= words.size()) {
        return;
    }
    double x = layer.m_startX, y = layer.m_startY;
    if (m_applyTransform) {
        x += EmbRound(design->m_posX);
        y += EmbRound(design->m_posY);
    }
    // The layer's colour change and its operand only move the start.
    CStitchReader reader(words, static_cast<std::size_t>(layer.m_firstStitch));
    tagStitchToken opener;
    if (reader.NextToken(opener) && opener.kind == STITCH_TOKEN_COMMAND && opener.command == STITCH_CMD_COLOR) {
        x += opener.dx;
        y += opener.dy;
    } else {
        reader.Seek(opener.index);
    }
    StitchPainter painter(*this, *dc, zoomPercent, StepTransform(), words);
    painter.Begin(x, y, layer);
    painter.Paint(reader.Position(), true, [] {});
}

void CDrawCtrl::DrawGroup(const CEmbGroup* group, CCanvas* dc, int zoomPercent) {
    if (!group) {
        return;
    }
    for (CEmbNode* node : group->m_children) {
        if (!node) {
            continue;
        }
        if (node->m_nodeKind == EMB_NODE_DATA) {
            DrawData(node->AsData(), dc, zoomPercent, 0, 0);
        } else if (node->m_nodeKind == EMB_NODE_GROUP) {
            DrawGroup(node->AsGroup(), dc, zoomPercent);
        }
    }
}
