// Random valid stitch streams read by every user of the one stitch reader: the validator, the
// extents, the renderer and the flattener must agree on every needle point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "DesignBuilder.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbConvert.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbMath.h"
#include "embroidery/RecordingCanvas.h"

using testutil::Words;

namespace {

constexpr int SPLIT = STITCH_SPLIT_MARK;

// A stream as the writers of this system make them: stitches, part marks with their zero
// word, jump runs (some split long stitches, marks and second move codes inside) closed by a
// stitch, a colour change or the end, colour changes with moves in their operand (never a
// split mark after a colour change), now and then an empty layer. No stream starts with a
// colour change.
struct Stream {
    Words words;
    int layers = 1;
};

Stream RandomStream(std::mt19937& random) {
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto step = [&](int reach) { return between(-reach, reach); };
    Stream s;
    const int pieces = between(1, 60);
    for (int p = 0; p < pieces; ++p) {
        const int pick = p == 0 ? between(0, 79) : between(0, 99);  // colour changes come later
        if (pick < 45) {
            s.words.St(step(127), step(127));
        } else if (pick < 55) {
            s.words.Mark().St(0, 0);
        } else if (pick < 80) {
            const bool split = between(0, 2) == 0;
            const int first = split ? (between(0, 1) ? SPLIT : -SPLIT) : step(118);
            if (between(0, 1)) {
                s.words.Mv(first, step(127));
            } else {
                s.words.MvAlt(step(127), first);
            }
            for (int k = between(0, 3); k > 0; --k) {
                if (between(0, 5) == 0) {
                    s.words.Mark();
                }
                s.words.Mv(step(127), step(127));
            }
            if (between(0, 4) != 0) {
                s.words.St(step(127), step(127));  // else the next piece or the end closes it
            }
        } else {
            s.words.Col(step(127), step(127));
            ++s.layers;
            for (int k = between(0, 2); k > 0; --k) {
                s.words.Mv(step(118), step(118));
            }
            if (between(0, 5) != 0) {
                s.words.St(step(127), step(127));  // else an empty layer, unless a stitch follows
            }
        }
    }
    s.words.End();
    return s;
}

// The extents as the design model defines them, step by step: a 64-bit sum of the turned
// steps in 1/100000 units, the points rounded outward, the needle points of runs as the rule
// of split long stitches says.
EmbExtents ReferenceExtents(const std::vector<std::uint16_t>& words, int angle, bool mirrorH, bool mirrorV,
                            int scale) {
    const double rad = angle * EMB_PI / 180.0;
    const std::int64_t c = EmbRound(10000.0 * std::cos(rad));
    const std::int64_t sn = EmbRound(-10000.0 * std::sin(rad));
    std::int64_t ax = 0, ay = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto outward = [](std::int64_t a) { return a / 100000 + (a % 100000 == 0 ? 0 : a > 0 ? 1 : -1); };
    auto step = [&](std::int64_t dx, std::int64_t dy) {
        const std::int64_t p = mirrorV ? -dx : dx, q = mirrorH ? -dy : dy;
        ax += (p * c - q * sn) * scale / 10;
        ay += (q * c + p * sn) * scale / 10;
    };
    auto widen = [&] {
        minX = std::min(minX, outward(ax));
        maxX = std::max(maxX, outward(ax));
        minY = std::min(minY, outward(ay));
        maxY = std::max(maxY, outward(ay));
    };
    std::size_t i = 0;
    while (i < words.size()) {
        const std::uint16_t w = words[i];
        if (!IsCommandWord(w)) {
            step(StitchDx(w), StitchDy(w));
            widen();
            ++i;
            continue;
        }
        const std::uint8_t command = CommandOf(w);
        if (command == STITCH_CMD_END) {
            break;
        }
        if (command == STITCH_CMD_MARK) {
            ++i;
            continue;
        }
        std::int64_t sx = StitchDx(words[i + 1]), sy = StitchDy(words[i + 1]);
        bool needle = IsSplitOperand(words[i + 1]);
        bool closed = false;
        for (i += 2; i < words.size(); ++i) {
            const std::uint16_t v = words[i];
            if (!IsCommandWord(v)) {
                sx += StitchDx(v);
                sy += StitchDy(v);
                ++i;
                needle = closed = true;
                break;
            }
            if (CommandOf(v) == STITCH_CMD_COLOR) {
                closed = true;
                break;
            }
            if (CommandOf(v) == STITCH_CMD_END) {
                break;
            }
            if (IsMoveCommand(CommandOf(v))) {
                ++i;
                sx += StitchDx(words[i]);
                sy += StitchDy(words[i]);
            }
        }
        step(sx, sy);
        if (needle && closed) {
            widen();
        }
    }
    return {static_cast<std::int32_t>(-minX), static_cast<std::int32_t>(maxY), static_cast<std::int32_t>(maxX),
            static_cast<std::int32_t>(-minY)};
}

std::vector<tagCanvasOp> Drawing(const CEmbData& design, bool dotted) {
    CDrawCtrl ctrl;
    ctrl.m_dottedMoves = dotted;
    CRecordingCanvas canvas;
    ctrl.DrawData(&design, &canvas, 100, 0, 0);
    return canvas.m_ops;
}

// The last point a drawing reached.
std::pair<int, int> LastPoint(const std::vector<tagCanvasOp>& ops) {
    for (auto op = ops.rbegin(); op != ops.rend(); ++op) {
        if (op->m_kind != CANVAS_OP_PEN) {
            return {op->m_x, op->m_y};
        }
    }
    return {0, 0};
}

}  // namespace

TEST(StitchStreamProperty, EveryReaderAgreesOnEveryNeedlePoint) {
    std::mt19937 random(1107);
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        const Stream s = RandomStream(random);
        auto design = testutil::MakeDesign(s.words, s.layers);
        ASSERT_GT(design->m_stitchState, 0) << round;
        const auto words = design->m_stitches;

        // The extents, for turns that take the quick way and for those that do not.
        for (int angle : {0, 90, 180, 270, 1, 33, 200}) {
            for (int scale : {100, 37, 150}) {
                const bool mirrorH = (angle + scale) % 2 == 1, mirrorV = angle % 3 == 0;
                EXPECT_EQ(design->GetLocalExtents(angle, mirrorH, mirrorV, scale),
                          ReferenceExtents(words, angle, mirrorH, mirrorV, scale))
                    << round << " angle " << angle << " scale " << scale;
            }
        }

        // The flattener writes the same needle points with its own words: the renderer draws
        // both alike, line for line, and the extents of both are the box of those points.
        CEmbConvert convert;
        CEmbData flat;
        CEmbNode* nodes[] = {design.get()};
        ASSERT_TRUE(convert.Convert(&flat, nodes)) << round;
        EXPECT_EQ(Drawing(flat, false), Drawing(*design, false)) << round;
        EXPECT_EQ(Drawing(flat, true), Drawing(*design, true)) << round;
        EmbExtents box;
        for (const auto& p : testutil::NeedlePoints(flat)) {
            box.Include(static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y));
        }
        EXPECT_EQ(design->GetLocalExtents(0, false, false, 100), box) << round;
        EXPECT_EQ(flat.GetLocalExtents(0, false, false, 100), box) << round;

        // The validator's layer starts are where the renderer is at each colour change: a
        // layer drawn alone starts at its start moved by its operand and ends where the next
        // layer starts.
        const auto whole = Drawing(*design, false);
        for (int k = 0; k < design->m_layerCount; ++k) {
            const CLayerInfo& layer = design->m_layers[static_cast<std::size_t>(k)];
            CDrawCtrl ctrl;
            CRecordingCanvas canvas;
            ctrl.DrawLayer(design.get(), k, &canvas, 100);
            ASSERT_FALSE(canvas.m_ops.empty());
            const std::uint16_t opener = words[static_cast<std::size_t>(layer.m_firstStitch)];
            int sx = layer.m_startX, sy = layer.m_startY;
            if (k > 0) {
                ASSERT_EQ(opener, MakeCommandWord(STITCH_CMD_COLOR)) << round << " layer " << k;
                sx += StitchDx(words[static_cast<std::size_t>(layer.m_firstStitch) + 1]);
                sy += StitchDy(words[static_cast<std::size_t>(layer.m_firstStitch) + 1]);
            }
            EXPECT_EQ(canvas.m_ops.front().m_kind, CANVAS_OP_MOVE);
            EXPECT_EQ(std::make_pair(canvas.m_ops.front().m_x, canvas.m_ops.front().m_y), std::make_pair(sx, sy));
            const auto end = k + 1 < design->m_layerCount
                                 ? std::make_pair(design->m_layers[static_cast<std::size_t>(k) + 1].m_startX,
                                                  design->m_layers[static_cast<std::size_t>(k) + 1].m_startY)
                                 : LastPoint(whole);
            EXPECT_EQ(LastPoint(canvas.m_ops), end) << round << " layer " << k;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 400);
}
