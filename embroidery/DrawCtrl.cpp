#include "embroidery/DrawCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "embroidery/ColorCharts.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/LayerInfo.h"
#include "embroidery/StitchData.h"

namespace {

constexpr double RENDER_PI = 3.141592653589;
constexpr COLORREF OFF_WHITE = 0xF0FBFF;

// The words and layers that count, never past their arrays.
const std::uint16_t* WordsOf(const CEmbData& design) { return design.Words().data(); }
int WordCountOf(const CEmbData& design) { return static_cast<int>(design.Words().size()); }
int LayerCountOf(const CEmbData& design) { return static_cast<int>(design.Layers().size()); }
const CLayerInfo& LayerOf(const CEmbData& design, int index) { return design.Layers()[index]; }

int RoundHalfAway(double v) {
    const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return std::isnan(r) ? 0 : static_cast<int>(std::clamp(r, lo, hi));
}

// How one step of the words becomes a step of the running position.
struct StepTransform {
    int m_sx = 1, m_sy = 1, m_scale = 100;
    double m_cos = 1, m_sin = 0;

    StepTransform() = default;
    StepTransform(int angle, bool mirrorH, bool mirrorV, int scale)
        : m_sx(mirrorV ? -1 : 1), m_sy(mirrorH ? -1 : 1), m_scale(scale),
          m_cos(std::cos(-angle * RENDER_PI / 180)), m_sin(std::sin(-angle * RENDER_PI / 180)) {}
};

// One drawing call: walks the words, keeps the running position in design units and
// sends pens, moves and lines to the canvas.
class StitchPainter {
public:
    StitchPainter(const CDrawCtrl& ctrl, CCanvas& dc, int zoom, const StepTransform& t,
                  const std::uint16_t* words, int count)
        : m_ctrl(ctrl), m_dc(dc), m_zoom(zoom), m_t(t), m_words(words), m_count(count) {}

    ~StitchPainter() {
        if (m_penSelected) {
            m_dc.SelectPen(m_previousPen);
        }
    }

    void Begin(double x, double y, const CLayerInfo& layer) {
        m_x = x;
        m_y = y;
        m_dc.MoveTo(Dev(m_x), Dev(m_y));
        UseLayer(layer);
    }

    void UseLayer(const CLayerInfo& layer) {
        const COLORREF color = m_ctrl.LayerPenColor(layer);
        m_solid = {color, m_ctrl.m_penWidth, CANVAS_PEN_SOLID};
        m_dotted = {color, m_ctrl.m_penWidth, CANVAS_PEN_DOT};
        m_tick = layer.m_isCustom && layer.GetBrandNumber() == COLOR_BRAND_TICK;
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
    void Paint(int i, bool oneLayer, NextLayer&& nextLayer) {
        while (i < m_count) {
            const std::uint16_t w = m_words[i];
            if (!IsCommandWord(w)) {
                Stitch(StitchDx(w), StitchDy(w));
                ++i;
                continue;
            }
            switch (CommandOf(w)) {
            case STITCH_CMD_END:
                return;
            case STITCH_CMD_COLOR:
                if (oneLayer) {
                    return;
                }
                nextLayer();
                i = MoveRun(i + 1, false);
                break;
            case STITCH_CMD_MOVE:
            case STITCH_CMD_MOVE_ALT:
                i = MoveRun(i + 1, true);
                break;
            default:
                ++i;  // marks and codes without a meaning
            }
        }
    }

private:
    int Dev(double v) const { return RoundHalfAway(m_zoom * v / 100); }

    void Step(std::int64_t dx, std::int64_t dy) {
        const double u = static_cast<double>(m_t.m_sx * dx * m_t.m_scale) / 100;
        const double w = static_cast<double>(m_t.m_sy * dy * m_t.m_scale) / 100;
        m_x += u * m_t.m_cos - w * m_t.m_sin;
        m_y += u * m_t.m_sin + w * m_t.m_cos;
    }

    void Stitch(int dx, int dy) {
        if (!m_tick) {
            Step(dx, dy);
            m_dc.LineTo(Dev(m_x), Dev(m_y));
            return;
        }
        // A tick layer marks each needle point with a short fixed tick instead of a line.
        int ox = -4, oy = -4;
        switch (m_tickCode) {
        case 3: ox = 0; oy = -4; break;
        case 4: ox = 4; oy = -4; break;
        case 1: ox = 4; oy = 0; break;
        default: break;
        }
        m_dc.LineTo(Dev(m_x + ox), Dev(m_y + oy));
        Step(dx, dy);
        m_dc.MoveTo(Dev(m_x), Dev(m_y));
    }

    // A move run whose operand is word j: further moves add their operands, marks are
    // skipped, the first plain stitch joins the run and ends it, a colour change or the end
    // word ends it unconsumed. A run whose first operand carries the split mark is a long
    // stitch and drawn as one line; other runs are dotted lines or plain moves.
    int MoveRun(int j, bool mayBeSplit) {
        if (j >= m_count) {
            return m_count;  // a move with its operand missing ends the words
        }
        std::int64_t sx = StitchDx(m_words[j]), sy = StitchDy(m_words[j]);
        bool split = mayBeSplit && (std::abs(sx) == STITCH_SPLIT_MARK || std::abs(sy) == STITCH_SPLIT_MARK);
        ++j;
        for (;;) {
            if (j >= m_count) {
                split = false;
                break;
            }
            const std::uint16_t w = m_words[j];
            if (!IsCommandWord(w)) {
                sx += StitchDx(w);
                sy += StitchDy(w);
                ++j;
                break;
            }
            const std::uint8_t cmd = CommandOf(w);
            if (IsMoveCommand(cmd)) {
                if (j + 1 >= m_count) {
                    j = m_count;
                    split = false;
                    break;
                }
                sx += StitchDx(m_words[j + 1]);
                sy += StitchDy(m_words[j + 1]);
                j += 2;
            } else if (cmd == STITCH_CMD_COLOR) {
                break;
            } else if (cmd == STITCH_CMD_END) {
                split = false;
                break;
            } else {
                ++j;
            }
        }
        Step(sx, sy);
        if (split) {
            m_dc.LineTo(Dev(m_x), Dev(m_y));
        } else if (m_ctrl.m_dottedMoves) {
            m_dc.SelectPen(m_dotted);
            m_dc.LineTo(Dev(m_x), Dev(m_y));
            m_dc.SelectPen(m_solid);
        } else {
            m_dc.MoveTo(Dev(m_x), Dev(m_y));
        }
        return j;
    }

    const CDrawCtrl& m_ctrl;
    CCanvas& m_dc;
    int m_zoom;
    StepTransform m_t;
    const std::uint16_t* m_words;
    int m_count;
    double m_x = 0, m_y = 0;
    tagCanvasPen m_solid, m_dotted, m_previousPen;
    bool m_penSelected = false;
    bool m_tick = false;
    int m_tickCode = 0;
};

bool CanDraw(const CEmbData* design, const CCanvas* dc) {
    return design && dc && design->m_stitchState > 0 && LayerCountOf(*design) > 0 &&
           WordCountOf(*design) > 0;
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
        x = RoundHalfAway(design->m_posX);
        y = RoundHalfAway(design->m_posY);
    }
    StitchPainter painter(*this, *dc, zoomPercent, t, WordsOf(*design), WordCountOf(*design));
    painter.Begin(x + offsetX, y + offsetY, LayerOf(*design, 0));
    int layer = 0;
    const int layerCount = LayerCountOf(*design);
    painter.Paint(0, false, [&] {
        // A validated design has a layer for every colour change; extra changes keep the pens.
        if (layer + 1 < layerCount) {
            painter.UseLayer(LayerOf(*design, ++layer));
        }
    });
}

void CDrawCtrl::DrawLayer(const CEmbData* design, int layerIndex, CCanvas* dc, int zoomPercent) {
    if (!CanDraw(design, dc) || layerIndex < 0 || layerIndex >= LayerCountOf(*design)) {
        return;
    }
    const CLayerInfo& layer = LayerOf(*design, layerIndex);
    const int count = WordCountOf(*design);
    int i = layer.m_firstStitch;
    if (i < 0 || i >= count) {
        return;
    }
    double x = layer.m_startX, y = layer.m_startY;
    if (m_applyTransform) {
        x += RoundHalfAway(design->m_posX);
        y += RoundHalfAway(design->m_posY);
    }
    // The layer's colour change and its operand only move the start.
    const std::uint16_t* words = WordsOf(*design);
    if (IsCommandWord(words[i]) && CommandOf(words[i]) == STITCH_CMD_COLOR) {
        if (i + 1 < count) {
            x += StitchDx(words[i + 1]);
            y += StitchDy(words[i + 1]);
        }
        i += 2;
    }
    StitchPainter painter(*this, *dc, zoomPercent, StepTransform(), words, count);
    painter.Begin(x, y, layer);
    painter.Paint(i, true, [] {});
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
