/*
 * Compares what CDrawCtrl sends to a canvas with the text expected for it. Most tests build a
 * stitch stream with Words and MakeDesign, set placement on the design or options on the control,
 * and let Record draw it on a CRecordingCanvas whose operations come back as one line each. The
 * expected text of a drawing opens with a move to the start, selects the layer's pen and closes
 * with RESTORE. The two tests at the end draw into raster canvases instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DesignBuilder.h"
#include "RasterThreads.h"
#include "embroidery/ColorCharts.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/RasterCanvas.h"
#include "embroidery/RecordingCanvas.h"

using testutil::MakeDesign;
using testutil::Words;

namespace {

// The pen lines of a chart colour as the recording canvas writes them.
std::string Pen(int chartIndex, const char* style = "solid", int width = 1) {
    // The colour prints in COLORREF order, with red in the lowest byte, so pure red is 0x0000ff.
    // chartIndex is used unchecked and must lie within the chart.
    char line[48];
    std::snprintf(line, sizeof line, "pen 0x%06x %d %s\n",
                  static_cast<unsigned>(g_layerColorChart[chartIndex].Rgb()), width, style);
    return line;
}

std::string Record(CDrawCtrl& ctrl, const CEmbData& design, int zoom = 100) {
    CRecordingCanvas canvas;
    ctrl.DrawData(&design, &canvas, zoom, 0, 0);
    return canvas.Describe();
}

// A data node that says it is lettering, to see that drawing ignores its scale.
class LetteringLike : public CEmbData {
public:
    bool IsCompData() const override { return true; }
};

// Drawing puts back the pen it found, and on a new recording canvas that is this one, so it ends
// the expected text even after wide or dotted pens.
const std::string RESTORE = "pen 0x000000 1 solid\n";  // the recording canvas's own first pen

} // namespace

TEST(DrawCtrl, InvalidDesignDrawsNothingAndSelectsNoPen) {
    auto design = MakeDesign(Words().Mv(5, 5).St(10, 0).End());
    CDrawCtrl ctrl;
    for (int state : {0, -2, -4}) {
        design->m_stitchState = state;
        CRecordingCanvas canvas;
        ctrl.DrawData(design.get(), &canvas, 100, 0, 0);
        ctrl.DrawLayer(design.get(), 0, &canvas, 100);
        EXPECT_TRUE(canvas.m_ops.empty()) << state;
    }
}

TEST(DrawCtrl, StitchesAreLinesAndTheFirstStitchAfterAJumpJoinsIt) {
    auto design = MakeDesign(Words().Mv(5, 6).St(1, 1).St(10, 0).St(0, -3).End());
    design->SetPosition(100, 200);
    CDrawCtrl ctrl;
    // The jump ends at (105, 206) and the stitch after it at (106, 207); both become the single
    // move, and lines begin with the next stitch.
    EXPECT_EQ(Record(ctrl, *design),
              "move 100 200\n" + Pen(1) + "move 106 207\nline 116 207\nline 116 204\n" + RESTORE);
    // Half zoom with offsets in design units.
    CRecordingCanvas canvas;
    // Offsets are added before the zoom: (100 + 10) / 2 = 55 and (200 - 20) / 2 = 90. The first
    // needle point has y 187, half of which, 93.5, rounds to 94.
    ctrl.DrawData(design.get(), &canvas, 50, 10, -20);
    EXPECT_EQ(canvas.Describe(),
              "move 55 90\n" + Pen(1) + "move 58 94\nline 63 94\nline 63 92\n" + RESTORE);
}

TEST(DrawCtrl, SplitLongStitchIsOneSolidLine) {
    // A jump of 119 marks a long stitch split into parts. The parts add up to 119 + 100 + 20 = 239
    // and are drawn as one line once a stitch ends the run, so dotted moves do not apply.
    auto design = MakeDesign(Words().Mv(119, 0).Mv(100, 0).St(20, 5).End());
    CDrawCtrl ctrl;
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 239 5\n" + RESTORE);
    ctrl.m_dottedMoves = true;
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 239 5\n" + RESTORE);
}

TEST(DrawCtrl, SplitRunEndedByTheEndWordIsAMove) {
    // A jump of 119 opens a run here too, but no stitch closes it before the end word, so it
    // counts as travel: a plain move, or a dotted line followed by a return to the solid pen.
    auto design = MakeDesign(Words().St(1, 0).Mv(0, -119).Mv(0, -10).End());
    CDrawCtrl ctrl;
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 1 0\nmove 1 -129\n" + RESTORE);
    ctrl.m_dottedMoves = true;
    EXPECT_EQ(Record(ctrl, *design),
              "move 0 0\n" + Pen(1) + "line 1 0\n" + Pen(1, "dot") + "line 1 -129\n" + Pen(1) + RESTORE);
}

TEST(DrawCtrl, ColourChangeOperandMovesWithTheNewPen) {
    auto design = MakeDesign(Words().St(10, 0).Col(0, 20).Mark().St(3, 3).St(1, 0).End(), 2);
    CDrawCtrl ctrl;
    // The colour operand and the first stitch combine into one step: 10 + 0 + 3 = 13 and 0 + 20 +
    // 3 = 23. With dotted moves the new solid pen is selected before its dotted form, hence two
    // pen lines in a row.
    EXPECT_EQ(Record(ctrl, *design),
              "move 0 0\n" + Pen(1) + "line 10 0\n" + Pen(2) + "move 13 23\nline 14 23\n" + RESTORE);
    ctrl.m_dottedMoves = true;
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 10 0\n" + Pen(2) + Pen(2, "dot") +
                                         "line 13 23\n" + Pen(2) + "line 14 23\n" + RESTORE);
}

TEST(DrawCtrl, ColourChangeWithA119OperandIsNotASplitStitch) {
    auto design = MakeDesign(Words().St(1, 0).Col(119, 0).St(1, 0).St(1, 0).End(), 2);
    CDrawCtrl ctrl;
    EXPECT_EQ(Record(ctrl, *design),
              "move 0 0\n" + Pen(1) + "line 1 0\n" + Pen(2) + "move 121 0\nline 122 0\n" + RESTORE);
}

TEST(DrawCtrl, AngleTurnsClockwiseAndMirrorsActBeforeIt) {
    auto design = MakeDesign(Words().St(10, 0).St(0, 5).End());
    CDrawCtrl ctrl;
    design->m_angle = 90;
    // At 90 degrees a step (x, y) becomes (y, -x): (10, 0) goes to (0, -10), then (0, 5) adds (5,
    // 0).
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 0 -10\nline 5 -10\n" + RESTORE);
    design->m_mirrorV = 1;  // x steps negated first
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 0 10\nline 5 10\n" + RESTORE);
    design->m_angle = 0;
    design->m_mirrorV = 0;
    design->m_mirrorH = 1;
    design->m_scalePercent = 150;
    // m_mirrorH negates y: the step of 5 at 150 percent becomes -7.5, which rounds to -8.
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 15 0\nline 15 -8\n" + RESTORE);
    ctrl.m_applyTransform = false;
    design->SetPosition(50, 50);
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line 10 0\nline 10 5\n" + RESTORE);
}

TEST(DrawCtrl, LetteringIsDrawnAtItsGeneratedSize) {
    LetteringLike design;
    design.AllocLayers(1);
    design.m_layers[0].m_colorIndex = 3;
    design.SetStitches(Words().St(10, 0).End().Get());
    ASSERT_TRUE(design.ValidateStitches());
    design.m_scalePercent = 150;
    design.m_angle = 90;
    design.m_mirrorH = 1;
    CDrawCtrl ctrl;
    EXPECT_EQ(Record(ctrl, design), "move 0 0\n" + Pen(3) + "line 0 -10\n" + RESTORE);
}

TEST(DrawCtrl, DeviceCoordinatesRoundHalfAwayFromZero) {
    auto design = MakeDesign(Words().St(-5, 5).St(-1, 1).End());
    design->m_scalePercent = 50;
    CDrawCtrl ctrl;
    // -2.5 rounds to -3, and the next step of -0.5 reaches -3 exactly. Steps add up unrounded:
    // continuing from the rounded -3 would give -3.5 and so -4.
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\n" + Pen(1) + "line -3 3\nline -3 3\n" + RESTORE);
    design->SetPosition(2.5, -2.5);  // the start itself is rounded half away
    EXPECT_EQ(Record(ctrl, *design), "move 3 -3\n" + Pen(1) + "line 1 -1\nline 0 0\n" + RESTORE);
}

TEST(DrawCtrl, TickLayerMarksEachNeedlePointWhateverTheAngle) {
    struct Case { int code; int ox, oy; };
    // With brand 254, the thread code picks the tick's direction. The offsets are device units
    // added after the turn, so code 4 at (0, -20) ends at (4, -24) even at 90 degrees. The next
    // needle point is reached by a move, not a line.
    const Case cases[] = {{4, 4, -4}, {3, 0, -4}, {1, 4, 0}, {7, -4, -4}};
    for (const Case& c : cases) {
        auto design = MakeDesign(Words().Mv(20, 0).St(0, 0).St(10, 0).End());
        CLayerInfo& layer = design->m_layers[0];
        layer.m_isCustom = true;
        layer.m_customColor.m_red = 10;
        layer.m_customColor.m_brand = 254;
        layer.m_customColor.m_threadCode = c.code;
        design->m_angle = 90;
        CDrawCtrl ctrl;
        ctrl.m_chartColorsOnly = 1;  // does not switch the ticks off
        char expected[200];
        std::snprintf(expected, sizeof expected, "move 0 0\n%smove 0 -20\nline %d %d\nmove 0 -30\n%s",
                      Pen(1).c_str(), c.ox, -20 + c.oy, RESTORE.c_str());
        EXPECT_EQ(Record(ctrl, *design), expected) << c.code;
    }
}

TEST(DrawCtrl, PenColourFromChartOrCustomColour) {
    auto design = MakeDesign(Words().St(1, 0).End());
    CLayerInfo& layer = design->m_layers[0];
    layer.m_colorIndex = 10;  // Red
    layer.m_isCustom = true;
    layer.m_customColor.m_red = 1;
    layer.m_customColor.m_green = 2;
    layer.m_customColor.m_blue = 3;
    layer.m_customColor.m_brand = 7;  // the brand never reaches the colour
    CDrawCtrl ctrl;
    EXPECT_EQ(ctrl.LayerPenColor(layer), 0x030201u);
    ctrl.m_chartColorsOnly = 1;
    EXPECT_EQ(ctrl.LayerPenColor(layer), 0x0000FFu);
    layer.m_colorIndex = 500;  // outside the chart: the "Any" colour
    EXPECT_EQ(ctrl.LayerPenColor(layer), 0u);
    layer.m_colorIndex = -1;
    EXPECT_EQ(ctrl.LayerPenColor(layer), 0u);
}

TEST(DrawCtrl, NearWhiteIsReplacedBeforeFading) {
    struct Case { int r, g, b; bool replaced; };
    // The rows fix the limits: red exactly 255, green from 252, blue from 241. The replacement
    // 0xF0FBFF is red 255, green 251, blue 240, just under the last two.
    const Case cases[] = {{255, 252, 241, true}, {255, 255, 255, true}, {255, 251, 255, false},
                          {254, 255, 255, false}, {255, 255, 240, false}};
    CLayerInfo layer;
    layer.m_isCustom = true;
    for (const Case& c : cases) {
        layer.m_customColor.m_red = static_cast<std::uint8_t>(c.r);
        layer.m_customColor.m_green = static_cast<std::uint8_t>(c.g);
        layer.m_customColor.m_blue = static_cast<std::uint8_t>(c.b);
        CDrawCtrl ctrl;
        const COLORREF own = MakeColorRef(c.r, c.g, c.b);
        EXPECT_EQ(ctrl.LayerPenColor(layer), own);
        ctrl.m_replaceNearWhite = true;
        EXPECT_EQ(ctrl.LayerPenColor(layer), c.replaced ? 0xF0FBFFu : own) << c.r << "," << c.g << "," << c.b;
        ctrl.m_fadePercent = 50;
        ctrl.m_fadeColor = 0;
        EXPECT_EQ(ctrl.LayerPenColor(layer), BlendColor(c.replaced ? 0xF0FBFF : own, 0, 50));
    }
}

TEST(DrawCtrl, PrintPassPensAreWideAndFadedToBlack) {
    auto design = MakeDesign(Words().St(1, 0).End());
    design->m_layers[0].m_colorIndex = 3;
    CDrawCtrl ctrl;
    ctrl.m_penWidth = 7;
    ctrl.m_fadePercent = 100;
    ctrl.m_fadeColor = 0;
    EXPECT_EQ(Record(ctrl, *design), "move 0 0\npen 0x000000 7 solid\nline 1 0\n" + RESTORE);
}

TEST(BlendColor, ChannelsAreTruncatedSeparately) {
    // Each colour's share is cut to a whole number before adding: for red 127 + 127 = 254 (0xFE),
    // not 255. The percentage is held to 0 to 100, so 150 gives the target and -5 the original.
    EXPECT_EQ(BlendColor(0x0000FF, 0xFFFFFF, 50), 0x7F7FFEu);
    EXPECT_EQ(BlendColor(0x0000FF, 0xFFFFFF, 150), 0xFFFFFFu);
    EXPECT_EQ(BlendColor(0x0000FF, 0xFFFFFF, -5), 0x0000FFu);
    EXPECT_EQ(BlendColor(0xFF0000FF, 0xFFFFFF, 0), 0x0000FFu);  // the fourth byte is dropped
    EXPECT_EQ(BlendColor(0x123456, 0x000000, 100), 0u);
}

TEST(DrawCtrl, DrawLayerDrawsOneLayerUntransformedFromItsStart) {
    auto design = MakeDesign(Words().Mv(10, 0).St(0, 0).St(5, 0).Col(0, 10).St(0, 5).St(2, 0)
                                 .Col(1, 1).St(3, 3).End(), 3);
    design->SetPosition(100.4, 0.0);
    design->m_angle = 90;
    design->m_scalePercent = 200;
    CDrawCtrl ctrl;
    CRecordingCanvas canvas;
    ctrl.DrawLayer(design.get(), 1, &canvas, 100);
    // Layer 1 starts where layer 0 ends, (15, 0), plus the colour operand (0, 10); the position
    // 100.4 makes x 115.4, rounded to 115. Angle and scale play no part, and the first stitch is
    // already a line, unlike after a colour change in DrawData.
    EXPECT_EQ(canvas.Describe(), "move 115 10\n" + Pen(2) + "line 115 15\nline 117 15\n" + RESTORE);
    canvas.m_ops.clear();
    ctrl.DrawLayer(design.get(), 0, &canvas, 100);
    EXPECT_EQ(canvas.Describe(), "move 100 0\n" + Pen(1) + "move 110 0\nline 115 0\n" + RESTORE);
    canvas.m_ops.clear();
    ctrl.m_applyTransform = false;
    ctrl.DrawLayer(design.get(), 2, &canvas, 100);
    EXPECT_EQ(canvas.Describe(), "move 18 16\n" + Pen(3) + "line 21 19\n" + RESTORE);
    canvas.m_ops.clear();
    ctrl.DrawLayer(design.get(), 3, &canvas, 100);
    ctrl.DrawLayer(design.get(), -1, &canvas, 100);
    EXPECT_TRUE(canvas.m_ops.empty());
}

TEST(DrawCtrl, GroupDrawsItsChildrenInOrder) {
    CEmbGroup outer;
    auto inner = std::make_unique<CEmbGroup>();
    auto a = MakeDesign(Words().St(1, 0).End());
    auto b = MakeDesign(Words().St(0, 1).End());
    b->SetPosition(50, 0);
    inner->AddChild(b.release());
    outer.AddChild(a.release());
    outer.AddChild(inner.release());
    CDrawCtrl ctrl;
    CRecordingCanvas canvas;
    ctrl.DrawGroup(&outer, &canvas, 100);
    const std::string expected = "move 0 0\n" + Pen(1) + "line 1 0\n" + RESTORE + "move 50 0\n" +
                                 Pen(1) + "line 50 1\n" + RESTORE;
    EXPECT_EQ(canvas.Describe(), expected);
}

TEST(DrawCtrl, AStreamEndingInACommandWithoutItsOperandStopsThere) {
    for (std::uint8_t cmd : {STITCH_CMD_MOVE, STITCH_CMD_COLOR, STITCH_CMD_MOVE_ALT}) {
        auto design = MakeDesign(Words().St(1, 0).End(), 2);
        // Forced past the validator: the stream's last word is a command that takes an operand.
        design->SetStitches(Words().St(1, 0).Mv(2, 0).Cmd(cmd).Get());
        // State 2 gets the stream past the check that stops 0 and negative states such as -2.
        design->m_stitchState = 2;
        CDrawCtrl ctrl;
        CRecordingCanvas canvas;
        ctrl.DrawData(design.get(), &canvas, 100, 0, 0);
        const std::string text = canvas.Describe();
        EXPECT_NE(text.find("line 1 0\n"), std::string::npos) << int(cmd);
        // A drawing that ends early still has to put the pen back.
        EXPECT_EQ(text.substr(text.size() - RESTORE.size()), RESTORE);
    }
}

TEST(DrawCtrl, DrawsIntoTheRaster) {
    auto design = MakeDesign(Words().Mv(-20, 0).St(0, 0).St(40, 0).End());
    design->m_layers[0].m_colorIndex = 10;  // Red
    CRasterCanvas raster(60, 60);
    raster.SetOrigin(30, 30);
    CDrawCtrl ctrl;
    ctrl.DrawData(design.get(), &raster, 100, 0, 0);
    // A line leaves out its end point: from -20 to 20 with the origin at 30, pixels 10 to 49 are
    // red and 50 stays white.
    EXPECT_EQ(raster.Pixel(10, 30), 0x0000FFu);
    EXPECT_EQ(raster.Pixel(49, 30), 0x0000FFu);
    EXPECT_EQ(raster.Pixel(50, 30), 0xFFFFFFu);
    EXPECT_EQ(raster.Pixel(9, 30), 0xFFFFFFu);
}

TEST(DrawCtrl, SeparateInstancesDrawTheSameDesignOnTwoThreads) {
    // Steps alternate in x and cancel over seven stitches in y, so only the colour operands drift,
    // ten times (5, 5), which keeps the shape within the raster. Ten changes make the 11 layers
    // asked for.
    Words words;
    for (int i = 0; i < 500; ++i) {
        words.St(i % 2 ? 30 : -30, (i % 7) - 3);
        if (i % 50 == 49) {
            words.Col(5, 5);
        }
    }
    auto design = MakeDesign(words.End(), 11);
    design->m_angle = 33;
    auto draw = [&](CRasterCanvas& raster) {
        // Each call makes its own control, so the two threads share only the design.
        CDrawCtrl ctrl;
        ctrl.m_penWidth = 3;
        ctrl.m_dottedMoves = true;
        raster.SetOrigin(100, 100);
        ctrl.DrawData(design.get(), &raster, 100, 0, 0);
    };
    EXPECT_TRUE(testutil::DrawsAlikeOnTwoThreads(200, 200, draw));
}
