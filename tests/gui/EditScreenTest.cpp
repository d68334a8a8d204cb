// The edit screen inside the real main frame: designs handed to the frame appear in the edit view
// and in the Design List, and a drag in the view moves a design with one undo record.
#include <gtest/gtest.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/views/wx/EmbEditView.h"
#include "tests/app/LayoutFiles.h"
#include "tests/embroidery/LayoutBuilder.h"
#include "tests/gui/RibbonClick.h"
#include "tests/gui/ShellFixture.h"
#include "tests/views/ConvertedDesigns.h"

namespace {

CDesignListCtrl* DesignList(CMainFrame& frame) {
    for (wxWindow* child : frame.GetPaneWindow(ID_PANE_DESIGN_LIST)->GetChildren()) {
        if (auto* pane = dynamic_cast<CDesignListPane*>(child)) {
            return pane->GetList();
        }
    }
    return nullptr;
}

} // namespace

TEST_F(ShellTest, TheEditScreenShowsAndEditsTheLayoutInTheMainFrame) {
    ASSERT_EQ(Start(), StartResult::Running);
    auto* view = dynamic_cast<CEmbEditView*>(m_app->ViewEntry(VIEW_EDIT).window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Doc().GetActiveEditView(), &view->Model());
    CDesignListCtrl* list = DesignList(*Frame());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetViewWindow(), view);

    IConvertedDesignSink& shapes = *Frame();
    const auto box = layoutfiles::LayoutImage(EMB_FILE_OVZ, {}, layouttest::MakeBoxDesign(600, 400, 0, 0, 12, 2000).get());
    ASSERT_TRUE(shapes.OnOrdConverted(box.data(), box.size()));
    auto star = viewtest::MakeShapeDesign(ORD_SHAPE_STAR, BUILTIN_STITCH_ZIGZAG, 20, 0, 0, 60);
    ASSERT_TRUE(star);
    const auto starImage = layoutfiles::LayoutImage(EMB_FILE_OVZ, {}, star.get());
    ASSERT_TRUE(shapes.OnOrdConverted(starImage.data(), starImage.size()));
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    if (!Frame()->IsPaneVisible(ID_PANE_DESIGN_LIST)) {
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_DESIGN_LIST));
    }
    ASSERT_TRUE(guitest::WaitFor([&] { return list->GetItemCount() == 2; }));
    EXPECT_EQ(list->GetSelectedRows(), std::vector<int>{1});  // the new design is the selected one
    guitest::Pump(100);
    // Fitted to the window at the start: the whole hoop is in view.
    EXPECT_LE(view->Model().m_scrollSize.cy, view->GetClientSize().y);

    CEmbNode* moved = Doc().m_layout.m_nodes[1];
    const int records = Doc().m_undo.GetCount();
    const ViewPoint at = view->Model().DesignToClient(0, 0);
    guitest::Drag(view, wxPoint(at.x, at.y), wxPoint(at.x + 60, at.y - 30));
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_undo.GetCount() == records + 1; }));
    EXPECT_GT(moved->m_posX, 0);
    EXPECT_GT(moved->m_posY, 0);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_MOVE);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "edit-screen-in-frame"));
}

// The screen a command shows takes the keyboard: the select screen's list after the Design
// command, the edit view after Exit, where the arrows then move the selected design at once.
TEST_F(ShellTest, TheScreenACommandShowsTakesTheKeyboard) {
    StartWithDesigns(1);
    auto* view = dynamic_cast<CEmbEditView*>(m_app->ViewEntry(VIEW_EDIT).window);
    ASSERT_NE(view, nullptr);
    CEmbNode* design = Doc().m_layout.m_nodes[0];
    const ViewPoint at = view->Model().DesignToClient(static_cast<int>(design->m_posX), static_cast<int>(design->m_posY));
    guitest::Click(view, wxPoint(at.x, at.y));
    ASSERT_TRUE(guitest::WaitFor([&] { return design->m_selected && view->Model().m_state == GESTURE_IDLE; }));

    ClickRibbonCommand(Frame(), ID_DESIGN_SELECT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeSelect; }));
    wxWindow* select = m_app->ViewEntry(VIEW_SELECT).window;
    EXPECT_TRUE(guitest::WaitFor([&] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == select || select->IsDescendant(focus));
    }));

    ClickRibbonCommand(Frame(), ID_SELECT_EXIT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_app->m_nScreenMode == ScreenModeEdit; }));
    EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == view; }));
    const double x0 = design->m_posX;
    guitest::Key(WXK_RIGHT);
    EXPECT_TRUE(guitest::WaitFor([&] { return design->m_posX == x0 + 1; }));
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "edit-screen-keys-after-select-screen"));
}
