// The edit screen inside the real main frame: designs handed to the frame appear in the edit view
// and in the Design List, and a drag in the view moves a design with one undo record.
#include <gtest/gtest.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/views/wx/DesignListCtrl.h"
#include "Brodaline/views/wx/DesignListPane.h"
#include "Brodaline/views/wx/EmbEditView.h"
#include "tests/app/LayoutFiles.h"
#include "tests/embroidery/LayoutBuilder.h"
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
