#include <gtest/gtest.h>

#include <algorithm>

#include "embroidery/EditTracker.h"
#include "embroidery/RecordingCanvas.h"

TEST(EditTracker, CornerHandlesOnlyOutsideTheFrame) {
    const CEditTracker tracker({100, 100, 200, 150}, TRACKER_SOLID_LINE | TRACKER_RESIZE_OUTSIDE, 6);
    EXPECT_EQ(tracker.GetHandleMask(), 15u);
    // Line one pixel out, then the handles of 6 just outside it.
    EXPECT_EQ(tracker.GetTrueRect(), (tagTrackerRect{94, 94, 206, 156}));
    EXPECT_EQ(tracker.GetHandleRect(TRACKER_HIT_TOP_LEFT), (tagTrackerRect{94, 94, 100, 100}));
    EXPECT_EQ(tracker.GetHandleRect(TRACKER_HIT_BOTTOM_RIGHT), (tagTrackerRect{200, 150, 206, 156}));
    struct Case {
        int x, y, hit;
    };
    const Case cases[] = {
        {94, 94, TRACKER_HIT_TOP_LEFT},     {205, 94, TRACKER_HIT_TOP_RIGHT},
        {205, 155, TRACKER_HIT_BOTTOM_RIGHT}, {94, 155, TRACKER_HIT_BOTTOM_LEFT},
        {150, 125, TRACKER_HIT_MIDDLE},     {99, 125, TRACKER_HIT_MIDDLE},  // on the line
        {150, 96, TRACKER_HIT_NOTHING},     // between the handles, off the frame
        {150, 97, TRACKER_HIT_NOTHING},     {150, 99, TRACKER_HIT_MIDDLE},
        {206, 125, TRACKER_HIT_NOTHING},    {93, 94, TRACKER_HIT_NOTHING},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tracker.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
    // An inverted rectangle hits the same way.
    const CEditTracker inverted({200, 150, 100, 100}, TRACKER_SOLID_LINE | TRACKER_RESIZE_OUTSIDE, 6);
    EXPECT_EQ(inverted.HitTest(94, 94), TRACKER_HIT_TOP_LEFT);
    // Without a resize style the whole true rectangle is the inside.
    const CEditTracker plain({100, 100, 200, 150}, TRACKER_SOLID_LINE);
    EXPECT_EQ(plain.HitTest(99, 99), TRACKER_HIT_MIDDLE);
    EXPECT_EQ(plain.HitTest(98, 99), TRACKER_HIT_NOTHING);
}

TEST(EditTracker, DrawsTheLineWithTheCurrentPenAndRoundHandlesOnTheCorners) {
    CRecordingCanvas canvas;
    canvas.m_pen = {0x00FF00, 1, CANVAS_PEN_SOLID};
    CEditTracker({10, 20, 30, 40}, TRACKER_SOLID_LINE).Draw(canvas);
    EXPECT_EQ(canvas.Describe(),
              "move 9 19\nline 30 19\nline 30 40\nline 9 40\nline 9 19\n");

    canvas.m_ops.clear();
    CEditTracker({10, 20, 30, 40}, TRACKER_SOLID_LINE | TRACKER_RESIZE_OUTSIDE, 4).Draw(canvas);
    EXPECT_EQ(canvas.m_pen.m_color, 0x00FF00u);  // restored
    // Each corner handle is a circle in an 8 by 8 square around the frame's corner (10, 20):
    // its rows run from 16 to 23.
    int minY = 1000;
    int maxY = -1000;
    for (const tagCanvasOp& op : canvas.m_ops) {
        if (op.m_kind != CANVAS_OP_PEN && op.m_x < 15) {
            minY = std::min(minY, op.m_y);
            maxY = std::max(maxY, op.m_y < 30 ? op.m_y : -1000);
        }
    }
    EXPECT_EQ(minY, 16);
    EXPECT_EQ(maxY, 23);
}
