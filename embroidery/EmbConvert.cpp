/*
 * Walks a list of placed nodes and writes their stitches again as one stream of words in hoop
 * coordinates. Convert gathers layers and words in m_outLayers and m_outStitches and hands them to
 * the target design only at the end. Within a design a running position is kept in double, rounded
 * to a needle point, and the step from the last emitted point becomes a stitch or a run of moves.
 * m_lastX and m_lastY carry over from one design to the next, so the order of the nodes shapes the
 * jumps between them.
 */
#include "embroidery/EmbConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/EmbMath.h"
#include "embroidery/StitchData.h"
#include "embroidery/StitchReader.h"

namespace {

// Caps the parts a caller can ask for. AppendMove still goes beyond it when a very long jump would
// not fit otherwise.
constexpr int kMaxMoveParts = 250;

// Rounds a quotient up, for a not below 0 and b above 0: 128 over 127 gives 254 / 127 = 2.
long long CeilDiv(long long a, long long b) { return (a + b - 1) / b; }

// The difference of two points' coordinates, kept within int32.
int Delta(std::int32_t to, std::int32_t from) {
    // Subtracts in 64 bits because the difference of two int32 values can overflow int32.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(to) - from, INT32_MIN, INT32_MAX));
}

// The node's placement applied to one step: mirror in the design's own axes, scale, then a
// clockwise turn (y up); the same rules as the renderer.
class StepTransform {
public:
    // Lettering words are already generated at the node's scale, so they count as 100 here; using
    // m_scalePercent would scale them twice.
    explicit StepTransform(const CEmbData& d)
        : m_sx(d.m_mirrorV ? -1.0 : 1.0),
          m_sy(d.m_mirrorH ? -1.0 : 1.0),
          m_scale(d.IsCompData() ? 100.0 : static_cast<double>(d.m_scalePercent)) {
        // The angle is negated to turn clockwise: at 90 degrees cos is 0 and sin is -1, so a step
        // of (10, 0) becomes (0, -10).
        const double theta = -d.m_angle * EMB_PI / 180.0;
        m_cos = std::cos(theta);
        m_sin = std::sin(theta);
    }

    // Adds the step to x and y without rounding, so fractions are carried along the whole design.
    void Apply(long long dx, long long dy, double& x, double& y) const {
        const double u = m_sx * static_cast<double>(dx) * m_scale / 100.0;
        const double w = m_sy * static_cast<double>(dy) * m_scale / 100.0;
        x += u * m_cos - w * m_sin;
        y += u * m_sin + w * m_cos;
    }

private:
    double m_sx;
    double m_sy;
    double m_scale;
    double m_cos = 1.0;
    double m_sin = 0.0;
};

}  // namespace

bool CEmbConvert::Convert(CEmbData* out, std::span<CEmbNode* const> nodes) {
    if (!out) {
        return false;
    }
    m_outLayers.clear();
    m_outStitches.clear();
    m_lastX = 0;
    m_lastY = 0;
    try {
        std::size_t words = 1;
        for (CEmbNode* node : nodes) {
            words += node ? static_cast<std::size_t>(std::max(0, node->GetStitchCount())) + 2 : 0;
        }
        // Counts one word for the end command and two per node for a colour change, plus an eighth
        // for split steps. This is only a first guess; the vector still grows when needed.
        m_outStitches.reserve(words + words / 8);
        for (CEmbNode* node : nodes) {
            AddNode(node);
        }
        m_outStitches.push_back(MakeCommandWord(STITCH_CMD_END));
    } catch (const std::bad_alloc&) {
        // Drops the half-built result, so the code below sees running out of memory as an input
        // without layers.
        m_outLayers.clear();
    }

    out->ResetTransform();
    out->Clear();
    // The last node gives the design attribute; a group has none of its own.
    if (!nodes.empty() && nodes.back() && nodes.back()->AsData()) {
        out->m_attribute = nodes.back()->AsData()->m_attribute;
    }
    if (!out->AllocLayers(static_cast<int>(m_outLayers.size()))) {
        return false;
    }
    std::copy(m_outLayers.begin(), m_outLayers.end(), out->m_layers.begin());
    try {
        out->SetStitches(m_outStitches);
    } catch (const std::bad_alloc&) {
        // The layers are already in place here; clearing keeps out from ending up with layers but
        // no matching stitches.
        out->Clear();
        return false;
    }
    return out->ValidateStitches();
}

void CEmbConvert::AddNode(CEmbNode* node) {
    if (!node) {
        return;
    }
    if (node->m_nodeKind == EMB_NODE_DATA && node->AsData()) {
        AddData(node->AsData());
    } else if (node->m_nodeKind == EMB_NODE_GROUP && node->AsGroup()) {
        AddGroup(node->AsGroup());
    }
}

// Children are added with their own position, angle and scale and nothing from the group, so their
// values must already be relative to the hoop. Nested groups are walked depth first.
void CEmbConvert::AddGroup(CEmbGroup* group) {
    for (CEmbNode* child : group->m_children) {
        AddNode(child);
    }
}

bool CEmbConvert::AddLayer(const CLayerInfo* layer) {
    m_outLayers.push_back(*layer);
    return true;
}

// A design without valid stitches or layers leaves nothing behind, not even a colour change.
void CEmbConvert::AddData(CEmbData* design) {
    auto layers = design->Layers();
    if (design->m_stitchState <= 0 || layers.empty()) {
        return;
    }
    if (!m_outLayers.empty()) {
        PutColorChange();
    }
    AddLayer(&layers[0]);
    std::size_t nextLayer = 1;

    const StepTransform transform(*design);
    const std::int32_t originX = EmbRound(design->m_posX);
    const std::int32_t originY = EmbRound(design->m_posY);
    double x = originX;
    double y = originY;
    // The jump from the previous design is merged into this design's first point.
    long long pending = CountMoveSteps(Delta(originX, m_lastX), Delta(originY, m_lastY));

    // Measures from the last rounded point, so each step makes up for the rounding before it.
    // Positions 0.4, 0.8 and 1.2 round to 0, 1 and 1, giving steps of 0, 1 and 0.
    auto emit = [&](bool asMove, bool endsWithStitch, long long parts) {
        const std::int32_t px = EmbRound(x);
        const std::int32_t py = EmbRound(y);
        if (asMove) {
            AppendMove(Delta(px, m_lastX), Delta(py, m_lastY),
                       static_cast<int>(std::min<long long>(parts, kMaxMoveParts)), endsWithStitch);
        } else {
            AppendStitch(Delta(px, m_lastX), Delta(py, m_lastY));
        }
        m_lastX = px;
        m_lastY = py;
    };

    CStitchReader(design->Words()).Walk(
        [&](int dx, int dy) {
            transform.Apply(dx, dy, x, y);
            emit(false, true, 0);
            // The stitch just emitted already covered the way from the previous design, so the
            // counted jump is used up.
            pending = 0;
            return true;
        },
        [&](const tagStitchEvent& e) {
            if (e.kind == STITCH_EVENT_END) {
                return false;
            }
            if (!e.IsRun()) {
                return true;  // a part mark (or any other command without operand) is dropped
            }
            if (e.next == e.index + 1) {
                return false;  // a command without its operand word ends the words
            }
            bool split = false;
            if (e.kind == STITCH_EVENT_COLOR) {
                if (nextLayer < layers.size()) {
                    AddLayer(&layers[nextLayer]);
                }
                ++nextLayer;
                PutColorChange();
            } else {
                split = e.splitMark;
            }
            pending += e.moves;
            // A run cut off by a colour change or the end word has no stitch at its end; a
            // split run cut off by the end word is a jump.
            const bool endsWithStitch = e.closedBy != STITCH_RUN_BY_COLOR && e.closedBy != STITCH_RUN_BY_END;
            split = split && e.closedBy != STITCH_RUN_BY_END;
            transform.Apply(e.dx, e.dy, x, y);
            // A split run stands for one long stitch, so it goes to AppendStitch, which splits it
            // anew for its transformed length. CountMoveSteps gives 1 even for no distance, so a
            // design's opening run is otherwise a jump.
            emit(pending != 0 && !split, endsWithStitch, pending);
            pending = 0;
            return true;
        });
}

// A move takes two words, the command and its displacement, and both axes must already fit in one
// step.
void CEmbConvert::PutMove(long long dx, long long dy) {
    m_outStitches.push_back(MakeCommandWord(STITCH_CMD_MOVE));
    m_outStitches.push_back(MakeStitchWord(static_cast<int>(dx), static_cast<int>(dy)));
}

void CEmbConvert::PutStitch(long long dx, long long dy) {
    m_outStitches.push_back(MakeStitchWord(static_cast<int>(dx), static_cast<int>(dy)));
}

void CEmbConvert::PutColorChange() {
    m_outStitches.push_back(MakeCommandWord(STITCH_CMD_COLOR));
    // The operand stays 0; the way to the next point follows in words of its own.
    m_outStitches.push_back(0);
}

void CEmbConvert::AppendStitch(int dx, int dy) {
    if (std::abs(dx) <= STITCH_MAX_STEP && std::abs(dy) <= STITCH_MAX_STEP) {
        PutStitch(dx, dy);
        return;
    }
    const long long signX = dx >= 0 ? 1 : -1;
    const long long signY = dy >= 0 ? 1 : -1;
    const long long ax = std::llabs(dx);
    const long long ay = std::llabs(dy);
    const long long m = std::max(ax, ay);
    // The number of steps the longer axis still needs after the marked first one.
    const long long n = CeilDiv(m - STITCH_SPLIT_MARK, STITCH_MAX_STEP);
    long long fx;
    long long fy;
    if (ax > ay) {
        fx = STITCH_SPLIT_MARK;
        fy = CeilDiv(ay, n + 1);
    } else {
        fy = STITCH_SPLIT_MARK;
        fx = CeilDiv(ax, n + 1);
    }
    // A first move of exactly STITCH_SPLIT_MARK on the longer axis (y on a tie) sets a split
    // stitch apart from a jump.
    PutMove(signX * fx, signY * fy);
    long long rx = ax - fx;
    long long ry = ay - fy;
    const long long stepX = CeilDiv(rx, n);
    const long long stepY = CeilDiv(ry, n);
    // With 300 left on the longer axis, n is 3 and the step 100: two moves leave 100, which fits
    // and becomes the closing stitch.
    while (rx > STITCH_MAX_STEP || ry > STITCH_MAX_STEP) {
        const long long mx = std::min(rx, stepX);
        const long long my = std::min(ry, stepY);
        PutMove(signX * mx, signY * my);
        rx -= mx;
        ry -= my;
    }
    PutStitch(signX * rx, signY * ry);
}

void CEmbConvert::AppendMove(int dx, int dy, int parts, bool endsWithStitch) {
    long long p = std::clamp(parts, 1, kMaxMoveParts);
    // The closing stitch is one part more, so the requested number of moves is kept.
    if (endsWithStitch) {
        ++p;
    }
    const long long signX = dx >= 0 ? 1 : -1;
    const long long signY = dy >= 0 ? 1 : -1;
    const long long ax = std::llabs(dx);
    const long long ay = std::llabs(dy);
    const long long m = std::max(ax, ay);
    // A step of exactly the maximum passes only when it divides evenly: 254 in 2 parts is
    // accepted, while 253 in 2 parts rounds up to 127 with a remainder and gets a third part.
    auto tooLong = [m](long long parts) {
        const double step = std::ceil(static_cast<float>(m) / static_cast<float>(parts));
        return step > STITCH_MAX_STEP || (step == STITCH_MAX_STEP && m % parts != 0);
    };
    // Parts stop growing at 250 unless the steps would still not fit in a word.
    while (tooLong(p) && (p < kMaxMoveParts || CeilDiv(m, p) > STITCH_MAX_STEP)) {
        ++p;
    }
    // A lone move that hits the mark on either axis would read as a split stitch, so it is made in
    // two.
    if (!endsWithStitch && p == 1) {
        if (ax != STITCH_SPLIT_MARK && ay != STITCH_SPLIT_MARK) {
            PutMove(dx, dy);
            return;
        }
        p = 2;
    }
    long long fx = ax / p;
    long long fy = ay / p;
    // The unit taken off here stays in the remainder and goes to the later steps.
    if (fx == STITCH_SPLIT_MARK) {
        fx = STITCH_SPLIT_MARK - 1;
    }
    if (fy == STITCH_SPLIT_MARK) {
        fy = STITCH_SPLIT_MARK - 1;
    }
    PutMove(signX * fx, signY * fy);
    long long rx = ax - fx;
    long long ry = ay - fy;
    // Dividing what is left by the parts left spreads the remainder and ends exactly on the
    // target: after a first step of 66 out of 200 in 3 parts, 134 / 2 gives 67 and the last part
    // is 67.
    for (--p; p > 1; --p) {
        const long long sx = rx / p;
        const long long sy = ry / p;
        PutMove(signX * sx, signY * sy);
        rx -= sx;
        ry -= sy;
    }
    if (endsWithStitch) {
        PutStitch(signX * rx, signY * ry);
    } else {
        PutMove(signX * rx, signY * ry);
    }
}

int CEmbConvert::CountMoveSteps(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return 1;
    }
    const long long ax = std::llabs(dx);
    const long long ay = std::llabs(dy);
    long long n = CeilDiv(std::max(ax, ay), STITCH_MAX_STEP);
    // One step would carry the split mark, so two are needed.
    if (n == 1 && (ax == STITCH_SPLIT_MARK || ay == STITCH_SPLIT_MARK)) {
        n = 2;
    }
    const long long stepX = JumpAxisStep(ax, n);
    const long long stepY = JumpAxisStep(ay, n);
    long long rx = ax;
    long long ry = ay;
    long long count = 0;
    // Mirrors the trimming in AppendMove: the first step gives up one unit on a marked axis and is
    // counted separately.
    if (stepX == STITCH_SPLIT_MARK || stepY == STITCH_SPLIT_MARK) {
        rx -= std::min(rx, stepX == STITCH_SPLIT_MARK ? stepX - 1 : stepX);
        ry -= std::min(ry, stepY == STITCH_SPLIT_MARK ? stepY - 1 : stepY);
        ++count;
    }
    // Each further step takes min(remaining, step) on both axes until both are used up.
    const long long restX = rx > 0 ? CeilDiv(rx, stepX) : 0;
    const long long restY = ry > 0 ? CeilDiv(ry, stepY) : 0;
    count += std::max(restX, restY);
    return static_cast<int>(std::min<long long>(count, INT32_MAX));
}
