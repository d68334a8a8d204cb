// The edit view on a real window under the X server: selecting and dragging a design, the
// rubber band, Ctrl+wheel zoom, arrow keys and Delete; the document and its undo history
// afterwards; and screenshots of the edit screen in each grid mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "Brodaline/views/wx/EmbEditView.h"
#include "embroidery/ColorCharts.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/support/wx/GuiTest.h"
#include "tests/views/EditViewFakes.h"
#include "tests/views/ConvertedDesigns.h"

namespace {

// The frame's Delete command: the selected designs go, with their undo record.
class DeletingFrame : public FakeEditFrame {
public:
    void OnDeleteDesigns() override {
        FakeEditFrame::OnDeleteDesigns();
        if (m_delete) {
            m_delete();
        }
    }
    std::function<void()> m_delete;
};

int LightChartIndex() {
    for (int i = 0; i < LAYER_COLOR_CHART_ROWS; ++i) {
        const tagColorData& c = g_layerColorChart[i];
        if (c.m_red > 220 && c.m_green > 220 && c.m_blue > 220) {
            return i;
        }
    }
    return 0;
}

// A top-level window holding the edit view over a 110 x 110 mm hoop with three designs.
class EditScreen {
public:
    explicit EditScreen(bool shapes = false) : doc(0) {
        frameWindow = new wxFrame(nullptr, wxID_ANY, "Edit screen", wxPoint(30, 30), wxSize(900, 700));
        view = new CEmbEditView(frameWindow, tagEditViewSettings{100, GRID_MODE_SOLID, true, 0});
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        frameWindow->SetSizer(sizer);
        doc.m_view = &view->Model();
        frame.m_delete = [this] { DeleteSelected(); };
        a = Add(300, 240, -280, 150, 5);
        b = Add(360, 180, 180, 200, 12);
        c = Add(240, 300, 50, -250, 30);
        if (shapes) {
            AddShape(ORD_SHAPE_SPIRAL, BUILTIN_STITCH_STRAIGHT, 60, -30, 120);
            AddShape(ORD_SHAPE_STAR, BUILTIN_STITCH_ZIGZAG, 20, -280, -230);
            AddShape(ORD_SHAPE_CIRCLE, BUILTIN_STITCH_TRIPLE, 41, 300, -200);
        }
        view->Attach(&doc, &frame);
        guitest::ShowAndWait(frameWindow);
        view->OnInitialUpdate();
        guitest::Pump(100);
    }
    ~EditScreen() {
        frameWindow->Destroy();
        guitest::Pump(50);
    }

    CEmbData* Add(int w, int h, int x, int y, int color) {
        CEmbData* d = layouttest::MakeBoxDesign(w, h, x, y, color, 3000).release();
        doc.m_layout.Append(d);
        return d;
    }
    void AddShape(int type, int stitch, int color, int x, int y) {
        std::unique_ptr<CEmbData> d = viewtest::MakeShapeDesign(type, stitch, color, x, y);
        ASSERT_TRUE(d);
        doc.m_layout.Append(d.release());
    }
    void DeleteSelected() {
        auto& nodes = doc.m_layout.m_nodes;
        for (auto it = nodes.begin(); it != nodes.end();) {
            if ((*it)->m_selected) {
                if (doc.m_layout.m_current == *it) {
                    doc.m_layout.m_current = nullptr;
                }
                delete *it;
                it = nodes.erase(it);
            } else {
                ++it;
            }
        }
        doc.m_undo.Push(UNDO_DELETE);
        doc.SetModifiedFlag(true);
        view->OnUpdate();
    }
    wxPoint At(const CEmbNode* node) const {
        const ViewPoint p = view->Model().DesignToClient(static_cast<int>(node->m_posX), static_cast<int>(node->m_posY));
        return {p.x, p.y};
    }
    wxPoint At(int x, int y) const {
        const ViewPoint p = view->Model().DesignToClient(x, y);
        return {p.x, p.y};
    }

    FakeEditDocument doc;
    DeletingFrame frame;
    wxFrame* frameWindow = nullptr;
    CEmbEditView* view = nullptr;
    CEmbData* a = nullptr;
    CEmbData* b = nullptr;
    CEmbData* c = nullptr;
};

} // namespace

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
