// The edit view's model: gestures, keys, touch, updates, hoop, fit and the Design List's
// requests, on a fake window, document and frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Brodaline/views/EmbEditViewModel.h"
#include "embroidery/ColorCharts.h"
#include "embroidery/EditTracker.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/views/EditViewFakes.h"

namespace {

using layouttest::AddBox;

// Hoop 1 (50 x 50 mm) at one pixel per 0.1 mm in an 800 x 800 client: the hoop centre is the
// client point (400, 400) and nothing scrolls.
struct EditView {
    // Links document, frame, list, dialogs and buffer size before the initial update. The boxes go
    // straight into the layout without an undo record, so a test starts with the initial record
    // alone; OnUpdate and Paint then let the view take them in.
    EditView() : view(tagEditViewSettings{100, GRID_MODE_SOLID, true, 1}, CLoMetricMapping(10.0)) {
        doc.m_view = &view;
        view.SetWindow(&window);
        view.Attach(&doc, &frame);
        view.LinkDesignList(&list);
        view.SetShapeReeditor(&reeditor);
        view.UpdateBufferSize(window.m_client);
        view.OnInitialUpdate();
        // 100 wide and high around (-100, 0), so it covers x -150..-50 and y -50..50. The next box
        // covers x 50..150, which leaves a gap between them and free space above for presses on
        // nothing.
        a = AddBox(doc.m_layout, 100, 100, -100, 0);
        b = AddBox(doc.m_layout, 100, 100, 100, 0);
        view.OnUpdate();
        view.Paint();
    }

    // Turns design units into client pixels; y grows upwards in the layout and downwards on
    // screen. At(-100, 0) is (300, 400), the middle of a, and At(0, 200) is (400, 200), above both
    // boxes. This holds at zoom 100 without scrolling.
    static ViewPoint At(int x, int y) { return {400 + x, 400 - y}; }

    void Click(ViewPoint p, unsigned keys = 0) {
        view.OnLeftDown(p, keys);
        view.OnLeftUp(p);
        view.Paint();
    }
    // Goes to the end point in a single move, so what happens on the way is not covered. The paint
    // at the end keeps the drawn frame up to date for Handle.
    void Drag(ViewPoint from, ViewPoint to, unsigned keys = 0) {
        view.OnLeftDown(from, keys);
        view.OnMouseMove(to, keys);
        view.OnLeftUp(to);
        view.Paint();
    }
    // The middle of a corner handle of the current design's frame, as last drawn.
    ViewPoint Handle(int corner) const {
        // The stored rectangle is taken in by 8 on each side before the tracker is built from it,
        // because TRACKER_RESIZE_OUTSIDE puts the handles outside the rectangle it is given. Paint
        // must have run since the last change of selection or scale, or this yields the handle of
        // an older frame.
        tagTrackerRect r = doc.m_layout.m_trackerRect;
        r.left += 8;
        r.top += 8;
        r.right -= 8;
        r.bottom -= 8;
        const tagTrackerRect h =
            CEditTracker(r, TRACKER_SOLID_LINE | TRACKER_RESIZE_OUTSIDE, 24).GetHandleRect(corner);
        return {(h.left + h.right) / 2, (h.top + h.bottom) / 2};
    }
    int Records() const { return doc.m_undo.GetCount(); }

    FakeViewWindow window;
    FakeEditDocument doc;
    FakeEditFrame frame;
    FakeDesignList list;
    FakeReeditor reeditor;
    CEmbEditViewModel view;
    CEmbData* a = nullptr;
    CEmbData* b = nullptr;
};

// Searches the chart for a row above 220 in all three channels instead of fixing an index, so the
// tests do not depend on the order of the chart. The first such row wins; -1 means there is none.
int LightChartIndex() {
    for (int i = 0; i < LAYER_COLOR_CHART_ROWS; ++i) {
        const tagColorData& c = g_layerColorChart[i];
        if (c.m_red > 220 && c.m_green > 220 && c.m_blue > 220) {
            return i;
        }
    }
    return -1;
}

} // namespace

TEST(EmbEditView, StartsWithTheSettingsAndAFreshHistory) {
    EditView v;
    // Hoop 1 is 50 mm wide, so it reaches 25 mm, or 250 units of 0.1 mm, from its centre to each
    // side.
    EXPECT_EQ(v.view.m_hoop, (EmbExtents{250, 250, 250, 250}));
    EXPECT_EQ(v.doc.m_layout.m_hoopArea, v.view.m_hoop);
    EXPECT_EQ(v.view.m_outsideColor, 0x000000u);
    EXPECT_EQ(v.view.m_hoopAreaColor, 0xFFFFFFu);
    EXPECT_EQ(v.view.m_hoopPen, (tagCanvasPen{0x9B9B88, 8, CANVAS_PEN_SOLID}));
    EXPECT_EQ(v.view.m_centerPen, (tagCanvasPen{0x842F0B, 1, CANVAS_PEN_SOLID}));
    EXPECT_EQ(v.view.m_hoopCenter, (ViewPoint{400, 400}));
    EXPECT_EQ(v.Records(), 1);
    EXPECT_EQ(v.doc.LastOperation(), UNDO_INITIAL);
    v.view.SetGridMode(GRID_MODE_DOTTED);
    EXPECT_EQ(v.view.m_gridPen, (tagCanvasPen{0xDCDCDC, 1, CANVAS_PEN_DOT}));
    // Coming from the dotted mode, this shows that the style is set back to solid and not left
    // over.
    v.view.SetGridMode(GRID_MODE_HIDDEN);
    EXPECT_EQ(v.view.m_gridPen.m_style, CANVAS_PEN_SOLID);
}

TEST(EmbEditView, ClickSelectsCtrlClickTogglesAndEmptySpaceStartsARubberBand) {
    EditView v;
    v.view.OnLeftDown(EditView::At(-100, 0), 0);
    EXPECT_EQ(v.view.m_state, GESTURE_MOVE);
    EXPECT_EQ(v.window.m_captures, 1);
    v.view.OnLeftUp(EditView::At(-100, 0));
    EXPECT_EQ(v.view.m_state, GESTURE_IDLE);
    EXPECT_EQ(v.window.m_releases, 1);
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{true, false}));
    EXPECT_EQ(v.Records(), 1);  // a click without a move records nothing
    EXPECT_FALSE(v.doc.m_modified);
    EXPECT_GE(v.list.m_rowRefreshes, 1);

    // Control changes just the design under the pointer: adding b gives (true, true), and the
    // click on a then leaves (false, true).
    v.Click(EditView::At(100, 0), EDIT_KEY_CONTROL);
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{true, true}));
    v.Click(EditView::At(-100, 0), EDIT_KEY_CONTROL);
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{false, true}));

    // The selection is cleared at the press, before any release, and no design stays current.
    v.view.OnLeftDown(EditView::At(0, 200), 0);
    EXPECT_EQ(v.view.m_state, GESTURE_BAND);
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{false, false}));
    EXPECT_EQ(v.doc.m_layout.m_current, nullptr);
    v.view.OnLeftUp(EditView::At(0, 200));
    EXPECT_EQ(v.Records(), 1);
}

TEST(EmbEditView, RubberBandSelectsEveryDesignItOverlapsOrTouches) {
    struct Case {
        ViewPoint to;  // design units; the band starts at (-240, 240)
        std::vector<bool> selected;
    };
    // a's box has its top left corner at (-150, 50) and b's at (50, 50). A band ending at (-151,
    // 51) misses a by one unit on both axes, while one ending at (-150, 50) meets the corner, and
    // touching counts as overlapping.
    const Case cases[] = {
        {{50, 50}, {true, true}},    // touches the corner of the right design's box
        {{49, 40}, {true, false}},   // one unit short of it
        {{-151, 51}, {false, false}},
        {{-150, 50}, {true, false}},
    };
    for (const Case& c : cases) {
        // A new view for each case, so that no selection carries over.
        EditView v;
        v.view.OnLeftDown(EditView::At(-240, 240), 0);
        v.view.OnMouseMove(EditView::At(c.to.x, c.to.y), 0);
        // The band is kept in client pixels: for the first case it runs from (160, 160) to (450,
        // 350).
        EXPECT_EQ(v.view.m_band, RectBetween(EditView::At(-240, 240), EditView::At(c.to.x, c.to.y)));
        ASSERT_FALSE(v.window.m_invalidRects.empty());
        v.view.OnLeftUp(EditView::At(c.to.x, c.to.y));
        EXPECT_EQ(layouttest::Selection(v.doc.m_layout), c.selected) << c.to.x << "," << c.to.y;
        EXPECT_TRUE(IsEmptyRect(v.view.m_band));
        // Selecting is not an edit, so the history stays at its initial record.
        EXPECT_EQ(v.Records(), 1);
    }
}

TEST(EmbEditView, CtrlAndShiftConstrainTheMove) {
    struct Case {
        unsigned keys;
        int dx;
        int dy;
    };
    // The pointer goes 30 right and 20 up each time. Control drops the horizontal part and Shift
    // the vertical one.
    const Case cases[] = {{0, 30, 20}, {EDIT_KEY_CONTROL, 0, 20}, {EDIT_KEY_SHIFT, 30, 0}};
    for (const Case& c : cases) {
        EditView v;
        v.Drag(EditView::At(-100, 0), EditView::At(-70, 20), c.keys);
        EXPECT_EQ(v.a->m_posX, -100 + c.dx) << c.keys;
        EXPECT_EQ(v.a->m_posY, c.dy) << c.keys;
        EXPECT_EQ(v.Records(), 2);
        EXPECT_EQ(v.doc.LastOperation(), UNDO_MOVE);
        EXPECT_TRUE(v.doc.m_modified);
    }
}

TEST(EmbEditView, CornerDragStopsAtTheScaleLimitsAndResumesInsideThem) {
    EditView v;
    v.Click(EditView::At(100, 0));
    // The centre of b is the fixed point of the resize: the scale follows the pointer's distance
    // from here compared with its distance at the press.
    const ViewPoint anchor = EditView::At(100, 0);
    const ViewPoint handle = v.Handle(TRACKER_HIT_BOTTOM_RIGHT);
    const int offset = handle.x - anchor.x;
    // The handle has to lie on the diagonal through the anchor, because the helper below moves
    // both axes by the same amount.
    ASSERT_EQ(handle.y - anchor.y, offset);
    auto along = [&](int percent) {
        // Cut to a whole pixel, so the true ratio can fall just below the percentage asked for.
        // With an offset of 66, for example, 110 percent gives 72, which is 109 percent of 66 and
        // in line with the 109 expected below.
        const int d = offset * percent / 100;
        return ViewPoint{anchor.x + d, anchor.y + d};
    };
    v.view.OnLeftDown(handle, 0);
    ASSERT_EQ(v.view.m_state, GESTURE_RESIZE);
    EXPECT_EQ(v.view.m_anchor, anchor);

    struct Step {
        int percent;  // pointer distance from the anchor, percent of the press distance
        int scale;
        ViewCursor cursor;
    };
    const Step steps[] = {
        {200, 120, ViewCursor::Arrow},    // beyond the limit: stops once at 120
        {250, 120, ViewCursor::NoEntry},  // further out: nothing changes
        {110, 109, ViewCursor::Arrow},    // back inside: applied again
        {50, 80, ViewCursor::Arrow},
        {30, 80, ViewCursor::NoEntry},
        {200, 120, ViewCursor::Arrow},
        {250, 120, ViewCursor::NoEntry},
    };
    // All steps belong to one drag, so their order matters. The first move past a limit still
    // applies the limit and keeps the arrow; a further move outside the same limit changes nothing
    // and shows NoEntry. Going from 30 straight to 200 crosses to the other limit, so 120 is
    // applied again.
    for (const Step& s : steps) {
        v.view.OnMouseMove(along(s.percent), 0);
        EXPECT_EQ(v.b->m_scalePercent, s.scale) << s.percent;
        EXPECT_EQ(v.window.m_cursor, s.cursor) << s.percent;
    }
    // The whole drag gives one record, and a release while NoEntry is showing has to bring the
    // arrow back.
    v.view.OnLeftUp(along(250));
    EXPECT_EQ(v.doc.LastOperation(), UNDO_RESIZE);
    EXPECT_EQ(v.Records(), 2);
    EXPECT_EQ(v.window.m_cursor, ViewCursor::Arrow);

    // The next drag is judged against the design's own scale, not the last drag's end.
    v.doc.m_layout.ScaleSelected(100);
    // The handle is read from the frame as last drawn, which would otherwise still be the frame of
    // the 120 percent box.
    v.view.Paint();
    const ViewPoint again = v.Handle(TRACKER_HIT_BOTTOM_RIGHT);
    v.view.OnLeftDown(again, 0);
    // Twice the press distance, so the first move already hits the upper limit. If the last drag's
    // state at that limit were still in force, the move would change nothing and the scale would
    // stay at 100.
    v.view.OnMouseMove({anchor.x + 2 * (again.x - anchor.x), anchor.y + 2 * (again.y - anchor.y)}, 0);
    EXPECT_EQ(v.b->m_scalePercent, 120);
    v.view.OnLeftUp(again);
}

TEST(EmbEditView, RightDragRotatesAndRecordsOnlyWhenThePointerMoved) {
    EditView v;
    v.Click(EditView::At(-100, 0));
    // The middle of a's right edge, straight to the right of its centre, so the later pointer
    // positions are whole quarter turns from here.
    const ViewPoint press = EditView::At(-50, 0);
    v.view.OnRightDown(press);
    ASSERT_EQ(v.view.m_state, GESTURE_ROTATE);
    EXPECT_EQ(v.window.m_cursor, ViewCursor::Rotate);
    // Pressed and released without a move: no record, and the cursor is restored.
    v.view.OnRightUp(press);
    EXPECT_EQ(v.Records(), 1);
    EXPECT_EQ(v.window.m_cursor, ViewCursor::Arrow);

    v.view.OnRightDown(press);
    v.view.OnMouseMove(EditView::At(-100, -50), 0);  // a quarter turn clockwise on screen
    EXPECT_EQ(v.a->m_angle, 90);
    v.view.OnLeftUp(EditView::At(-100, -50));  // the left button does not end a rotation
    EXPECT_EQ(v.view.m_state, GESTURE_ROTATE);
    // Straight above the centre is three quarters of a turn clockwise from the press, hence 270
    // and not -90. Back at the press point the angle is 0, not 360.
    v.view.OnMouseMove(EditView::At(-100, 50), 0);
    EXPECT_EQ(v.a->m_angle, 270);
    v.view.OnMouseMove(press, 0);
    EXPECT_EQ(v.a->m_angle, 0);
    v.view.OnRightUp(press);
    EXPECT_EQ(v.Records(), 2);  // it came back, but it had moved
    EXPECT_EQ(v.doc.LastOperation(), UNDO_ROTATE);
}

TEST(EmbEditView, TenArrowRepeatsMoveOneMillimetreAndRecordOneMoveOnRelease) {
    EditView v;
    v.Click(EditView::At(-100, 0));
    // Each repeat moves by one unit of 0.1 mm, which takes a from -100 to -90. The record waits
    // for the key release; otherwise a held key would fill the history with tiny moves.
    for (int i = 0; i < 10; ++i) {
        v.view.OnKeyDown(EditKey::Right);
    }
    EXPECT_EQ(v.a->m_posX, -90);
    EXPECT_EQ(v.Records(), 1);
    v.view.OnKeyUp(EditKey::Right);
    EXPECT_EQ(v.Records(), 2);
    EXPECT_EQ(v.doc.LastOperation(), UNDO_MOVE);
    EXPECT_TRUE(v.doc.m_modified);
    v.view.OnKeyUp(EditKey::Right);  // a second release moved nothing
    EXPECT_EQ(v.Records(), 2);

    struct Case {
        EditKey key;
        int dx;
        int dy;
    };
    for (const Case& c : {Case{EditKey::Left, -1, 0}, Case{EditKey::Up, 0, 1}, Case{EditKey::Down, 0, -1}}) {
        // Read anew for each case, because the moves add up on the same design.
        const double x = v.a->m_posX, y = v.a->m_posY;
        v.view.OnKeyDown(c.key);
        EXPECT_EQ(v.a->m_posX, x + c.dx);
        EXPECT_EQ(v.a->m_posY, y + c.dy);
    }
    // The key is passed on to the frame, whose fake just counts it, so the design stays in the
    // layout.
    v.view.OnKeyDown(EditKey::Delete);
    EXPECT_EQ(v.frame.m_deletes, 1);
}

TEST(EmbEditView, ArrowKeyThatMovesNothingRecordsNothing) {
    EditView v;
    CEmbData* edge = AddBox(v.doc.m_layout, 100, 100, -200, 200);  // touches the left and top limits
    v.view.OnUpdate();
    v.Click(EditView::At(-200, 200));
    ASSERT_TRUE(edge->m_selected);
    // The box covers x -250..-150 and y 150..250, flush with the hoop's limits of 250, so a step
    // left or up has no room. The release must then find that nothing moved.
    v.view.OnKeyDown(EditKey::Left);
    v.view.OnKeyDown(EditKey::Up);
    v.view.OnKeyUp(EditKey::Up);
    EXPECT_EQ(edge->m_posX, -200);
    EXPECT_EQ(v.Records(), 1);
    EXPECT_FALSE(v.doc.m_modified);

    v.Click(EditView::At(0, 200));  // nothing selected: the keys do nothing
    v.view.OnKeyDown(EditKey::Delete);
    EXPECT_EQ(v.frame.m_deletes, 0);
}

TEST(EmbEditView, SewingOrderClicksBringADesignToTheEndAndFoldIntoOneRecord) {
    EditView v;
    v.frame.m_sewingOrder = true;
    // In this mode the press alone does the work: no gesture starts and the mouse is not captured,
    // so no release has to follow.
    v.view.OnLeftDown(EditView::At(-100, 0), 0);
    EXPECT_EQ(v.doc.m_layout.m_nodes.back(), v.a);
    EXPECT_EQ(v.Records(), 2);
    EXPECT_EQ(v.doc.LastOperation(), UNDO_SEWING_ORDER);
    EXPECT_TRUE(v.doc.m_modified);
    EXPECT_EQ(v.list.m_rows, v.doc.m_layout.m_nodes);
    EXPECT_EQ(v.view.m_state, GESTURE_IDLE);
    EXPECT_EQ(v.window.m_captures, 0);

    // The order goes from b, a back to the starting a, b. The second click updates the existing
    // record even so, and the count stays at 2.
    v.view.OnLeftDown(EditView::At(100, 0), 0);
    EXPECT_EQ(v.doc.m_layout.m_nodes.back(), v.b);
    EXPECT_EQ(v.Records(), 2);  // the same record, updated

    // Taken just before the click, since earlier steps have filled the list already.
    const int fills = v.list.m_fills;
    v.view.OnLeftDown(EditView::At(0, 200), 0);  // empty space
    EXPECT_EQ(v.Records(), 2);
    EXPECT_EQ(v.list.m_fills, fills);

    // Keys, the right button and touch do nothing meanwhile.
    v.view.OnKeyDown(EditKey::Right);
    v.view.OnKeyUp(EditKey::Right);
    v.view.OnRightDown(EditView::At(100, 0));
    EXPECT_EQ(v.view.m_state, GESTURE_IDLE);
    EXPECT_FALSE(v.view.OnGestureRotate(GesturePhase::Begin, EditView::At(100, 0), 0));
    EXPECT_EQ(v.Records(), 2);
}

TEST(EmbEditView, FitToWindowTakesTheSmallerAxisWithTheCapForThreeHoops) {
    struct Case {
        int hoop;
        ViewSize client;
        int screen;
        int zoom;
    };
    // The figures agree with (client - 20) * 100 / hoop size, cut to a whole percent. Hoop 1 is
    // 500 units wide: 2980 * 100 / 500 = 596. Hoop 0 is 1100: the smaller axis gives 580 * 100 /
    // 1100 = 52, and a 50 pixel client would give 2 but is raised to 10. Hoop 14 reaches 298 in
    // screen mode 2 and is held to 200 in mode 1.
    const Case cases[] = {
        {14, {3000, 3000}, 1, 200}, {14, {3000, 3000}, 2, 298}, {30, {3000, 3000}, 1, 200},
        {42, {3000, 3000}, 1, 200}, {1, {3000, 3000}, 1, 596},  {0, {800, 600}, 1, 52},
        {0, {50, 50}, 1, 10},
    };
    for (const Case& c : cases) {
        EditView v;
        v.frame.m_screenMode = c.screen;
        v.window.m_client = c.client;
        // Set by hand to match the code passed to FitToWindow, because the document itself stays
        // on hoop 1.
        v.view.m_hoop = HoopExtentsOf(c.hoop);
        v.view.FitToWindow(c.hoop);
        EXPECT_EQ(v.view.m_zoom, c.zoom) << c.hoop << " " << c.client.cx;
        EXPECT_EQ(v.window.m_scrollSizes, v.view.m_scrollSize);
    }
    EditView v;
    v.window.m_client = {3000, 3000};
    v.view.FitToWindow(1);
    ASSERT_EQ(v.view.m_zoom, 596);
    EXPECT_EQ(v.view.OnMouseWheel(120, EDIT_KEY_CONTROL), WheelAction::Zoomed);
    EXPECT_EQ(v.view.m_zoom, 200);  // the next zoom step is clamped again

    // Had the view been fitted while hidden, the zoom would be back at 596.
    v.window.m_shown = false;
    v.view.FitToWindow(1);
    EXPECT_EQ(v.view.m_zoom, 200);  // a hidden view is not fitted
}

TEST(EmbEditView, WheelLeavesFitModeZoomsWithCtrlAndIsIgnoredWithCtrlDuringADrag) {
    EditView v;
    v.frame.m_fit = true;
    // A plain turn is left to scrolling and does not zoom, yet it ends fit mode.
    EXPECT_EQ(v.view.OnMouseWheel(-120, 0), WheelAction::Scroll);
    EXPECT_FALSE(v.frame.m_fit);
    // One notch of 120 changes the zoom by 10, here from 100 to 110 and back.
    EXPECT_EQ(v.view.OnMouseWheel(120, EDIT_KEY_CONTROL), WheelAction::Zoomed);
    EXPECT_EQ(v.view.m_zoom, 110);
    EXPECT_EQ(v.view.OnMouseWheel(-120, EDIT_KEY_CONTROL), WheelAction::Zoomed);
    EXPECT_EQ(v.view.m_zoom, 100);

    v.view.OnLeftDown(EditView::At(-100, 0), 0);
    v.view.OnMouseMove(EditView::At(-90, 0), 0);
    // A new zoom in the middle of a move would change how many design units a pixel stands for, so
    // the turn is swallowed.
    EXPECT_EQ(v.view.OnMouseWheel(120, EDIT_KEY_CONTROL), WheelAction::Ignored);
    EXPECT_EQ(v.view.m_zoom, 100);
    v.view.OnLeftUp(EditView::At(-90, 0));
}

TEST(EmbEditView, LightDesignsGreyTheHoopAreaUntilTheyAreGone) {
    EditView v;
    const int light = LightChartIndex();
    ASSERT_GE(light, 0);
    AddBox(v.doc.m_layout, 50, 50, 0, 150, light);
    // Taken before the update, so the later comparison proves that the background was drawn anew
    // and not just that the colour field changed.
    const int built = v.view.m_painter.m_backgroundBuilds;
    v.view.OnUpdate();
    EXPECT_EQ(v.view.m_hoopAreaColor, EDIT_HOOP_AREA_GREY);
    EXPECT_GT(v.view.m_painter.m_backgroundBuilds, built);
    EXPECT_FALSE(v.view.IsBackgroundRebuildPending());
    // Client point (420, 310) is (20, 90) in design units: inside the hoop, below the light box,
    // which ends at 125, and above a and b, which end at 50. It therefore shows bare hoop area.
    EXPECT_EQ(v.view.Paint().Pixel(420, 310), EDIT_HOOP_AREA_GREY);

    // This takes a and b out along with the light box; an empty layout has no light design and
    // goes back to white.
    v.doc.m_layout.RemoveAll();
    v.view.OnUpdate();
    EXPECT_EQ(v.view.m_hoopAreaColor, EDIT_HOOP_AREA_WHITE);

    v.doc.m_userBackground = true;  // the user's own colour stays either way
    v.view.SetHoopAreaColor(0x123456);
    // The same light box that brought the grey above must now leave the chosen colour alone.
    AddBox(v.doc.m_layout, 50, 50, 0, 150, light);
    v.view.OnUpdate();
    EXPECT_EQ(v.view.m_hoopAreaColor, 0x123456u);
}

TEST(EmbEditView, UndoOfADeletionBringsTheGreyHoopAreaBack) {
    EditView v;
    AddBox(v.doc.m_layout, 50, 50, 0, 150, LightChartIndex());
    v.view.OnUpdate();
    // Records are pushed by hand after each change. This one holds the state with the light box,
    // to which the undo of the deletion has to return.
    v.doc.m_undo.Push(UNDO_ADD);
    v.doc.m_layout.RemoveAll();
    v.doc.m_undo.Push(UNDO_DELETE);
    v.view.OnUpdate();
    ASSERT_EQ(v.view.m_hoopAreaColor, EDIT_HOOP_AREA_WHITE);
    ASSERT_TRUE(v.doc.m_undo.Undo());
    // No OnUpdate in between: the undo itself must refresh the colour, and it can reach the view
    // through the document's GetActiveEditView.
    EXPECT_EQ(v.view.m_hoopAreaColor, EDIT_HOOP_AREA_GREY);
    EXPECT_EQ(v.view.Paint().Pixel(420, 310), EDIT_HOOP_AREA_GREY);
}

TEST(EmbEditView, RefusedHoopChangeLeavesViewAndControllerAsTheyWere) {
    EditView v;
    AddBox(v.doc.m_layout, 100, 100, 200, 0);  // reaches 250 to the right
    v.view.OnUpdate();
    // The document refuses because 250 is more than 150. The view must then keep its own extents
    // and the layout's, or the drawn hoop and the limits for moving designs would disagree with
    // the document.
    v.view.ChangeHoop(18);  // 150 on each side: too small
    EXPECT_EQ(v.doc.m_refusedTooSmall, 1);
    EXPECT_EQ(v.doc.m_hoopCode, 1);
    EXPECT_EQ(v.view.m_hoop, (EmbExtents{250, 250, 250, 250}));
    EXPECT_EQ(v.doc.m_layout.m_hoopArea, v.view.m_hoop);
    EXPECT_FALSE(v.doc.m_hoopChanged);
    EXPECT_EQ(v.frame.m_statusBuilds, 1);

    v.view.ChangeHoop(0);
    EXPECT_EQ(v.doc.m_hoopCode, 0);
    EXPECT_EQ(v.view.m_hoop, (EmbExtents{550, 550, 550, 550}));
    EXPECT_EQ(v.doc.m_layout.m_hoopArea, v.view.m_hoop);
    EXPECT_TRUE(v.doc.m_hoopChanged);
    // The update takes up the pending hoop change and clears its flag. At zoom 100 the scroll size
    // is twice 550 plus 20, which makes 1120.
    v.view.OnUpdate();
    EXPECT_FALSE(v.doc.m_hoopChanged);
    EXPECT_EQ(v.view.m_scrollSize, (ViewSize{1120, 1120}));
    EXPECT_EQ(v.frame.m_hoopPaneUpdates, 2);
}

TEST(EmbEditView, TouchRotationTurnsTheCurrentDesignAndRecordsOnlyWhenItTurned) {
    EditView v;
    v.Click(EditView::At(100, 0));
    ASSERT_TRUE(v.view.OnGestureRotate(GesturePhase::Begin, EditView::At(100, 0), 0));
    EXPECT_TRUE(v.view.OnGestureRotate(GesturePhase::Step, EditView::At(100, 0), -0.5));
    EXPECT_EQ(v.b->m_angle, 28);  // 28.6 degrees clockwise, truncated
    // The angle is in radians, counter-clockwise positive, and counts from the start of the
    // gesture, not from the last step. If the steps were added up, -0.5 and then 0.5 would return
    // to 0 instead of giving 332.
    EXPECT_TRUE(v.view.OnGestureRotate(GesturePhase::Step, EditView::At(100, 0), 0.5));
    EXPECT_EQ(v.b->m_angle, 332);  // -28 brought into 0..359
    EXPECT_TRUE(v.view.OnGestureRotate(GesturePhase::End, EditView::At(100, 0), 0.5));
    EXPECT_EQ(v.Records(), 2);
    EXPECT_EQ(v.doc.LastOperation(), UNDO_ROTATE);
    EXPECT_TRUE(v.doc.m_modified);

    EditView off;  // a gesture that starts beside the designs turns nothing and records nothing
    off.Click(EditView::At(100, 0));
    off.view.OnGestureRotate(GesturePhase::Begin, EditView::At(0, 200), 0);
    off.view.OnGestureRotate(GesturePhase::Step, EditView::At(0, 200), 1.0);
    off.view.OnGestureRotate(GesturePhase::End, EditView::At(0, 200), 1.0);
    EXPECT_EQ(off.b->m_angle, 0);
    EXPECT_EQ(off.Records(), 1);
    EXPECT_FALSE(off.doc.m_modified);

    // The gesture starts over b this time, so it is the screen mode that makes the view decline
    // it.
    off.frame.m_screenMode = 2;
    EXPECT_FALSE(off.view.OnGestureRotate(GesturePhase::Begin, EditView::At(100, 0), 0));
}

TEST(EmbEditView, DesignListRequestsSelectReorderAndReopen) {
    EditView v;
    AddBox(v.doc.m_layout, 50, 50, 0, 150);
    // The nodes are a, b and the small box at 0, 1 and 2. The indices 7 and -1 match no node and
    // are passed over without failing the request.
    const std::vector<int> indices{1, 7, -1};
    EXPECT_TRUE(v.view.OnSelectDesigns(indices));
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(v.doc.m_layout.m_current, nullptr);
    EXPECT_TRUE(v.view.OnSelectDesigns({}));
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{false, false, false}));

    v.view.OnSelectDesigns(std::vector<int>{0});
    // 3 is the position behind the last of three nodes, so the order a, b, box becomes b, box, a.
    EXPECT_TRUE(v.view.OnMoveDesigns(3));
    EXPECT_EQ(v.doc.m_layout.m_nodes.back(), v.a);
    EXPECT_EQ(v.list.m_rows, v.doc.m_layout.m_nodes);
    EXPECT_EQ(v.doc.LastOperation(), UNDO_SEWING_ORDER);
    EXPECT_EQ(v.Records(), 2);
    EXPECT_TRUE(v.view.OnMoveDesigns(3));  // already there: no record
    EXPECT_EQ(v.Records(), 2);

    // Index 0 is b after the move. An index outside the list, like the 9 below, selects nothing
    // and clears what was selected.
    EXPECT_TRUE(v.view.OnReeditDesign(0));
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(v.view.OnReeditDesign(9));
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(v.reeditor.m_kinds.empty());  // none of them was converted

    // A model that was not attached to a document returns false. The true results above mean that
    // the request was handled, even where it changed nothing.
    CEmbEditViewModel detached(tagEditViewSettings{});
    EXPECT_FALSE(detached.OnSelectDesigns({}));
    EXPECT_FALSE(detached.OnMoveDesigns(0));
    EXPECT_FALSE(detached.OnReeditDesign(0));
}

TEST(EmbEditView, DoubleClickReopensAConvertedDesignInTheDialogOfItsShape) {
    EditView v;
    tagOrdSetting record;
    record.shapeType = ORD_SHAPE_STRAIGHT;
    // A design counts as converted through the settings record it carries. WriteOrdSetting turns
    // the record into the bytes SetSettings takes, and the dialog later gets it back together with
    // the stx bytes.
    const std::vector<std::uint8_t> bytes = WriteOrdSetting(record);
    v.b->SetSettings(bytes.data(), bytes.size());
    const std::uint8_t stx[] = {1, 2, 3};
    v.b->SetStxBytes(stx, sizeof stx);

    v.view.OnLeftDoubleClick(EditView::At(-100, 0));  // not converted: only selected
    EXPECT_TRUE(v.a->m_selected);
    EXPECT_TRUE(v.reeditor.m_kinds.empty());

    v.view.OnLeftDown(EditView::At(100, 0), 0);  // the second press comes before the double click
    v.view.OnLeftDoubleClick(EditView::At(100, 0));
    EXPECT_EQ(v.view.m_state, GESTURE_IDLE);
    // The move begun by the second press has to be ended when the dialog opens, or the mouse would
    // stay captured.
    EXPECT_EQ(v.window.m_captures, v.window.m_releases);
    EXPECT_EQ(layouttest::Selection(v.doc.m_layout), (std::vector<bool>{false, true}));
    ASSERT_EQ(v.reeditor.m_kinds, (std::vector<OrdShapeFamily>{OrdShapeFamily::Straight}));
    EXPECT_EQ(v.reeditor.m_shapeType, ORD_SHAPE_STRAIGHT);
    EXPECT_EQ(v.reeditor.m_stx, (std::vector<std::uint8_t>{1, 2, 3}));

    v.frame.m_sewingOrder = true;  // no dialog in sewing-order mode
    v.view.OnReeditDesign(1);
    EXPECT_EQ(v.reeditor.m_kinds.size(), 1u);
    v.frame.m_sewingOrder = false;
    v.view.SetShapeReeditor(nullptr);  // no dialogs yet: the design is only selected
    v.view.OnReeditDesign(1);
    EXPECT_TRUE(v.b->m_selected);
}

TEST(EmbEditView, ShowingAndHidingTakeTheDesignListPaneAndEndSewingOrderMode) {
    EditView v;
    v.frame.m_listVisible = true;
    v.frame.m_sewingOrder = true;
    v.view.OnShowWindow(false);
    EXPECT_FALSE(v.frame.m_sewingOrder);
    EXPECT_EQ(v.frame.m_sizeRotateClears, 1);
    v.view.OnShowWindow(true);
    // The visible flag outlives the hiding of the view, so showing the view again finds it set and
    // brings the pane back.
    EXPECT_EQ(v.frame.m_paneCalls, (std::vector<FakeEditFrame::PaneCall>{{false, false}, {true, false}}));
    EXPECT_EQ(v.frame.m_monogramHides, 2);
    EXPECT_EQ(v.frame.m_statusBuilds, 1);

    v.frame.m_listVisible = false;  // the user closed the pane: it stays closed
    v.view.OnShowWindow(true);
    EXPECT_EQ(v.frame.m_paneCalls.size(), 2u);
}

TEST(EmbEditView, DesignListRefreshFollowsTheDocumentsRequest) {
    EditView v;
    struct Case {
        int request;
        int fills;
        int rowRefreshes;
    };
    for (const Case& c : {Case{LIST_REFRESH_NONE, 0, 0}, Case{LIST_REFRESH_ROWS, 0, 1}, Case{LIST_REFRESH_ALL, 1, 0}}) {
        // Setting up the view may already have filled or refreshed the list, so the differences
        // are compared.
        const int fills = v.list.m_fills, rows = v.list.m_rowRefreshes;
        v.doc.m_listRefresh = c.request;
        v.view.RefreshDesignList();
        EXPECT_EQ(v.list.m_fills - fills, c.fills) << c.request;
        EXPECT_EQ(v.list.m_rowRefreshes - rows, c.rowRefreshes) << c.request;
        EXPECT_EQ(v.doc.m_listRefresh, LIST_REFRESH_NONE);
    }
    v.view.LinkDesignList(nullptr);  // without a list the request waits
    v.doc.m_listRefresh = LIST_REFRESH_ALL;
    // Neither selecting nor clicking may use up the request while no list is there to carry it
    // out.
    v.view.OnSelectDesigns({});
    v.Click(EditView::At(-100, 0));
    EXPECT_EQ(v.doc.m_listRefresh, LIST_REFRESH_ALL);
}

TEST(EmbEditView, LostMouseEndsTheGestureAsAReleaseWould) {
    EditView v;
    v.view.OnLeftDown(EditView::At(-100, 0), 0);
    v.view.OnMouseMove(EditView::At(-80, 0), 0);
    // After the capture is lost no release can be relied on, so the 20 units moved so far are
    // recorded here and the state goes back to idle.
    v.view.OnCaptureLost();
    EXPECT_EQ(v.view.m_state, GESTURE_IDLE);
    EXPECT_EQ(v.doc.LastOperation(), UNDO_MOVE);
    v.view.OnLeftDown(EditView::At(-80, 0), 0);  // the next press starts a new gesture
    EXPECT_EQ(v.view.m_state, GESTURE_MOVE);
}
