// The edit view on a real window under the X server: selecting and dragging a design, the
// rubber band, Ctrl+wheel zoom, arrow keys and Delete; the document and its undo history
// afterwards; and screenshots of the edit screen in each grid mode.
#include <gtest/gtest.h>

#include "Brodaline/views/wx/ScreenBitmap.h"
#include "tests/views/wx/EditScreen.h"

using edittest::EditScreen;
using edittest::LightChartIndex;

TEST(EditViewGui, DragMovesTheDesignUnderThePointerAndRecordsOneMove) {
    EditScreen s;
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_designs"));
    const wxPoint from = s.At(s.a);
    const double x0 = s.a->m_posX, y0 = s.a->m_posY;
    const ViewPoint d0 = s.view->Model().DeviceToDesign({from.x, from.y});
    const ViewPoint d1 = s.view->Model().DeviceToDesign({from.x + 80, from.y + 40});
    guitest::Drag(s.view, from, from + wxPoint(80, 40));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_state == GESTURE_IDLE && s.doc.m_undo.GetCount() == 2; }));
    EXPECT_EQ(s.a->m_posX - x0, d1.x - d0.x);
    EXPECT_EQ(s.a->m_posY - y0, d1.y - d0.y);
    EXPECT_LT(s.a->m_posY, y0);  // downwards on the screen is down in the hoop
    EXPECT_TRUE(s.a->m_selected);
    EXPECT_FALSE(s.b->m_selected);
    EXPECT_EQ(s.doc.LastOperation(), UNDO_MOVE);
    EXPECT_TRUE(s.doc.m_modified);
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_dragged"));

    // The undo record holds the layout after the move.
    ASSERT_EQ(s.doc.m_undo.m_records.back()->m_nodes.size(), 3u);
    EXPECT_EQ(s.doc.m_undo.m_records.back()->m_nodes[0]->m_posX, s.a->m_posX);
}

TEST(EditViewGui, RubberBandSelectsTheDesignsItTouches) {
    EditScreen s;
    guitest::Click(s.view, s.At(0, 480));  // empty hoop area: nothing selected
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_state == GESTURE_IDLE; }));
    // From the empty top right corner over part of the right design only.
    guitest::Drag(s.view, s.At(500, 500), s.At(300, 250));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_state == GESTURE_IDLE; }));
    EXPECT_EQ(layouttest::Selection(s.doc.m_layout), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s.doc.m_undo.GetCount(), 1);

    // Ctrl+click adds the bottom design to the selection.
    guitest::Drag(s.view, s.At(s.c), s.At(s.c), wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.c->m_selected; }));
    EXPECT_EQ(layouttest::Selection(s.doc.m_layout), (std::vector<bool>{false, true, true}));
}

TEST(EditViewGui, CtrlWheelZoomsAndAPlainWheelScrolls) {
    EditScreen s;
    s.frame.m_fit = true;
    ASSERT_EQ(s.view->Model().m_zoom, 100);
    if (!guitest::Wheel(s.view, s.At(0, 0), 3, wxMOD_CONTROL)) {
        GTEST_SKIP() << "no X test extension";
    }
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_zoom == 130; }));
    EXPECT_FALSE(s.frame.m_fit);
    guitest::Wheel(s.view, s.At(0, 0), -1, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_zoom == 120; }));
    guitest::Wheel(s.view, s.At(0, 0), 12, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_zoom == 200; }));
    guitest::Pump(100);
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_zoom200"));

    const wxPoint before = s.view->GetViewStart();
    guitest::Wheel(s.view, wxPoint(400, 300), -2);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->GetViewStart().y > before.y; }));
    EXPECT_EQ(s.view->Model().m_scroll.y, s.view->GetViewStart().y);
    EXPECT_EQ(s.view->Model().m_zoom, 200);
}

// A hoop wider than the window but not taller: there is only a horizontal scroll bar, and the
// wheel turned down scrolls right, up scrolls back left.
TEST(EditViewGui, APlainWheelScrollsSidewaysWhenOnlyTheWidthOverflows) {
    EditScreen s;
    s.frameWindow->SetClientSize(s.view->Model().m_scrollSize.cx * 3 / 4, s.view->Model().m_scrollSize.cy * 3 / 2);
    ASSERT_TRUE(guitest::WaitFor([&] {
        const ViewSize client = s.view->Model().m_client;
        return client.cx < s.view->Model().m_scrollSize.cx && client.cy > s.view->Model().m_scrollSize.cy;
    }));
    guitest::Pump(100);
    ASSERT_EQ(s.view->GetViewStart(), wxPoint(0, 0));
    if (!guitest::Wheel(s.view, wxPoint(100, 100), -2)) {
        GTEST_SKIP() << "no X test extension";
    }
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->GetViewStart().x > 0; }));
    EXPECT_EQ(s.view->GetViewStart().y, 0);
    EXPECT_EQ(s.view->Model().m_scroll.x, s.view->GetViewStart().x);
    EXPECT_EQ(s.view->Model().m_zoom, 100);
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_wheel_sideways"));
    guitest::Wheel(s.view, wxPoint(100, 100), 2);
    EXPECT_TRUE(guitest::WaitFor([&] { return s.view->GetViewStart().x == 0; }));
}

TEST(EditViewGui, HeldArrowKeyMovesTheSelectionAndDeleteRemovesIt) {
    EditScreen s;
    guitest::Click(s.view, s.At(s.b));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.b->m_selected && s.view->Model().m_state == GESTURE_IDLE; }));
    // Held down, the key repeats (the X server's own auto-repeat) until it is released.
    const double x0 = s.b->m_posX;
    guitest::KeyDown(WXK_RIGHT);
    EXPECT_TRUE(guitest::WaitFor([&] { return s.b->m_posX >= x0 + 10; }));
    EXPECT_EQ(s.doc.m_undo.GetCount(), 1);
    guitest::KeyUp(WXK_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_undo.GetCount() == 2; }));
    guitest::Pump(100);
    EXPECT_EQ(s.doc.m_undo.GetCount(), 2);  // one record for the whole hold
    EXPECT_EQ(s.doc.LastOperation(), UNDO_MOVE);
    EXPECT_EQ(s.doc.m_undo.m_records.back()->m_nodes[1]->m_posX, s.b->m_posX);
    EXPECT_EQ(s.b->m_posY, 200);

    guitest::Key(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_layout.m_nodes.size() == 2; }));
    EXPECT_EQ(s.doc.LastOperation(), UNDO_DELETE);
    EXPECT_EQ(s.doc.m_undo.GetCount(), 3);
}

TEST(EditViewGui, ScreenshotsOfTheGridModesAndALightDesign) {
    EditScreen s(true);
    s.Add(200, 200, 300, -300, LightChartIndex());
    s.view->OnUpdate();
    guitest::Click(s.view, s.At(s.b));
    struct Mode {
        int mode;
        const char* name;
    };
    for (const Mode& m : {Mode{GRID_MODE_SOLID, "edit_view_grid_solid"}, Mode{GRID_MODE_DOTTED, "edit_view_grid_dotted"},
                          Mode{GRID_MODE_HIDDEN, "edit_view_grid_hidden"}}) {
        s.view->Model().SetGridMode(m.mode);
        s.view->Model().RedrawBackground();
        s.view->Refresh(false);
        guitest::Pump(100);
        ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, m.name));
    }
    EXPECT_EQ(s.view->Model().m_hoopAreaColor, EDIT_HOOP_AREA_GREY);
}

TEST(EditViewGui, DoubleClickOnAConvertedDesignOpensTheDialogOfItsShape) {
    EditScreen s(true);
    FakeReeditor reeditor;
    s.view->Model().SetShapeReeditor(&reeditor);
    CEmbNode* star = s.doc.m_layout.m_nodes[4];
    guitest::DoubleClick(s.view, s.At(star));
    ASSERT_TRUE(guitest::WaitFor([&] { return !reeditor.m_kinds.empty(); }));
    EXPECT_EQ(reeditor.m_kinds, (std::vector<OrdShapeFamily>{OrdShapeFamily::Radial}));
    EXPECT_EQ(reeditor.m_shapeType, ORD_SHAPE_STAR);
    EXPECT_FALSE(reeditor.m_stx.empty());
    EXPECT_TRUE(star->m_selected);
    EXPECT_FALSE(s.view->HasCapture());
    guitest::Pump(100);
    EXPECT_EQ(s.view->Model().m_state, GESTURE_IDLE);
    EXPECT_EQ(s.doc.m_undo.GetCount(), 1);  // opening a dialog changes nothing
}

TEST(EditViewGui, FitModeZoomsTheHoopIntoTheWindowAndFollowsItsSize) {
    EditScreen s;
    s.frame.m_fit = true;
    s.view->OnUpdate();
    guitest::Pump(100);
    const CEmbEditViewModel& m = s.view->Model();
    const int fitted = m.m_zoom;
    EXPECT_GT(fitted, 100);
    EXPECT_LE(m.m_scrollSize.cy, s.view->GetClientSize().y);  // the whole hoop is in view
    EXPECT_EQ(s.view->GetViewStart(), wxPoint(0, 0));
    s.frameWindow->SetSize(wxSize(600, 450));
    ASSERT_TRUE(guitest::WaitFor([&] { return m.m_zoom < fitted; }));
    EXPECT_LE(m.m_scrollSize.cy, s.view->GetClientSize().y);
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_fit_small"));
}

TEST(EditViewGui, TwoFingerTurnRotatesTheCurrentDesignClockwiseAsTheFingersTurn) {
    EditScreen s;
    guitest::Click(s.view, s.At(s.b));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_layout.m_current == s.b; }));
    auto turn = [&](bool start, bool end, double clockwise) {
        wxRotateGestureEvent event(s.view->GetId());
        event.SetEventObject(s.view);
        event.SetPosition(s.At(s.b));
        event.SetGestureStart(start);
        event.SetGestureEnd(end);
        event.SetRotationAngle(clockwise);
        s.view->GetEventHandler()->ProcessEvent(event);
    };
    turn(true, false, 0.0);
    turn(false, false, 0.5);
    EXPECT_EQ(s.b->m_angle, 28);  // 28.6 degrees clockwise
    turn(false, true, 0.5);
    EXPECT_EQ(s.doc.LastOperation(), UNDO_ROTATE);
    EXPECT_EQ(s.doc.m_undo.GetCount(), 2);
}

namespace {

// How many pixels of the view's client on the screen differ from the frame its model made (the
// strips along the right and bottom edges, where the toolkit may lay its scroll bars over the
// client, left out).
int PixelsOffTheFrame(CEmbEditView* view) {
    constexpr int kBars = 16;
    const wxImage shown = guitest::GrabWindow(view);
    const CRasterCanvas& frame = view->Model().Paint();
    const wxSize client = view->GetClientSize();
    if (!shown.IsOk() || shown.GetWidth() < client.x || shown.GetHeight() < client.y ||
        frame.Width() != client.x || frame.Height() != client.y) {
        return -1;
    }
    int off = 0;
    for (int y = 0; y < client.y - kBars; ++y) {
        for (int x = 0; x < client.x - kBars; ++x) {
            const COLORREF p = frame.Pixel(x, y);
            off += shown.GetRed(x, y) != ColorRefRed(p) || shown.GetGreen(x, y) != ColorRefGreen(p) ||
                   shown.GetBlue(x, y) != ColorRefBlue(p);
        }
    }
    return off;
}

} // namespace

TEST(EditViewGui, TheScreenShowsTheFramePixelForPixelAfterEveryKindOfRepaint) {
    EditScreen s;
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "first paint";
    guitest::Drag(s.view, s.At(s.b), s.At(s.b) + wxPoint(-60, 35));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_state == GESTURE_IDLE && s.b->m_selected; }));
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "after a drag";
    s.view->Model().SetZoom(170);
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "zoomed";
    s.frameWindow->SetSize(wxSize(640, 520));  // a smaller client, then a larger one
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_client.cx < 640; }));
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "smaller";
    s.frameWindow->SetSize(wxSize(980, 760));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.view->Model().m_client.cx > 640; }));
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "larger";
}

TEST(EditViewGui, TheScreenPictureIsKeptUntilTheClientChangesSize) {
    EditScreen s;
    const CScreenBitmap& picture = s.view->ScreenPicture();
    const int builds = picture.m_builds;
    EXPECT_GE(builds, 1);
    for (int i = 0; i < 5; ++i) {
        s.view->Refresh(false);
        s.view->Update();
    }
    s.view->Model().SetZoom(150);
    guitest::Pump(50);
    EXPECT_EQ(picture.m_builds, builds);
    s.frameWindow->SetSize(wxSize(700, 560));
    ASSERT_TRUE(guitest::WaitFor([&] { return picture.m_builds > builds; }));
    guitest::Pump(100);
    const int resized = picture.m_builds;
    s.view->Refresh(false);
    s.view->Update();
    EXPECT_EQ(picture.m_builds, resized);
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0);
}

// The window writes the frame into its picture only when the frame changed: an expose with
// nothing changed hands the picture over as it is; selecting and deselecting (another buffer of
// the same drawings) and zooming write it again, and the screen shows the frame each time.
TEST(EditViewGui, AnExposeWithNothingChangedWritesNothingIntoThePicture) {
    EditScreen s;
    const CScreenBitmap& picture = s.view->ScreenPicture();
    s.view->Refresh(false);
    s.view->Update();
    const int writes = picture.m_writes;
    EXPECT_GE(writes, 1);
    for (int i = 0; i < 5; ++i) {
        s.view->Refresh(false);
        s.view->Update();
    }
    EXPECT_EQ(picture.m_writes, writes);
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "exposed";

    guitest::Click(s.view, s.At(s.b));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.b->m_selected; }));
    s.view->Update();
    EXPECT_GT(picture.m_writes, writes);
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "selected";
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_selected_after_exposes"));

    guitest::Click(s.view, s.At(0, 480));  // empty hoop area: nothing selected
    ASSERT_TRUE(guitest::WaitFor([&] { return !s.b->m_selected; }));
    s.view->Update();
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "deselected";

    const int before = picture.m_writes;
    s.view->Model().SetZoom(60);
    s.view->Update();
    EXPECT_GT(picture.m_writes, before);
    EXPECT_EQ(PixelsOffTheFrame(s.view), 0) << "zoomed out";
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "edit_view_zoom60_after_exposes"));
}
