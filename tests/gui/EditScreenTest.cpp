// The edit screen inside the real main frame: designs handed to the frame appear in the edit view
// and in the Design List, and a drag in the view moves a design with one undo record.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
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

// Starts with one design and selects it with a click in the edit view, which takes the keyboard.
class EditKeysTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartWithDesigns(1);
        view = dynamic_cast<CEmbEditView*>(m_app->ViewEntry(VIEW_EDIT).window);
        ASSERT_NE(view, nullptr);
        design = Doc().m_layout.m_nodes[0];
        const ViewPoint at = view->Model().DesignToClient(static_cast<int>(design->m_posX), static_cast<int>(design->m_posY));
        guitest::Click(view, wxPoint(at.x, at.y));
        ASSERT_TRUE(guitest::WaitFor([&] {
            return design->m_selected && view->Model().m_state == GESTURE_IDLE && wxWindow::FindFocus() == view;
        }));
    }
    CEmbEditView* view = nullptr;
    CEmbNode* design = nullptr;
};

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
TEST_F(EditKeysTest, TheScreenACommandShowsTakesTheKeyboard) {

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

// A click on a page tab of the ribbon, or on a ribbon button whose command opens no window,
// leaves the keyboard where it was: the arrows go on moving the selected design, and a number
// box that has the keyboard keeps it.
TEST_F(EditKeysTest, ARibbonClickLeavesTheKeyboardWhereItWas) {
    CCustomRibbonBar* ribbon = Frame()->GetRibbonBar();
    const auto clickTab = [&](RibbonPage page) {
        const wxRect tab = ribbon->GetTabRect(page);
        ASSERT_FALSE(tab.IsEmpty());
        const wxPoint on(tab.x + tab.width / 2, tab.y + tab.height / 2);
        guitest::WaitApartFromLastClick(ribbon, on);
        guitest::Click(ribbon, on);
        ASSERT_TRUE(guitest::WaitFor([&] { return ribbon->GetActivePage() == ribbon->GetPageNumber(ribbon->GetRibbonPage(page)); }));
    };
    const auto pressRight = [&](int times) {
        const double x0 = design->m_posX;
        for (int i = 0; i < times; ++i) {
            guitest::Key(WXK_RIGHT);
        }
        return guitest::WaitFor([&] { return design->m_posX == x0 + times; });
    };

    clickTab(RibbonPage::Edit);
    EXPECT_EQ(wxWindow::FindFocus(), view) << "after the Edit tab";
    EXPECT_TRUE(pressRight(30)) << "after the Edit tab";
    clickTab(RibbonPage::View);
    clickTab(RibbonPage::Home);
    EXPECT_EQ(wxWindow::FindFocus(), view) << "after the View and Home tabs";
    EXPECT_TRUE(pressRight(3)) << "after the View and Home tabs";
    ClickRibbonCommand(Frame(), ID_MIRROR_VERTICAL);
    ASSERT_TRUE(guitest::WaitFor([&] { return design->m_mirrorV != 0; }));
    EXPECT_EQ(wxWindow::FindFocus(), view) << "after Vertical Mirror";
    EXPECT_TRUE(pressRight(3)) << "after Vertical Mirror";
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "edit-screen-keys-after-ribbon-clicks"));

    // In the Resize box the keyboard stays there when a tab is clicked.
    ribbon->SetActivePage(ribbon->GetRibbonPage(RibbonPage::Edit));
    guitest::Pump(100);
    wxTextCtrl* resize = ribbon->GetEditBox(ID_EDIT_RESIZE);
    const wxPoint inBox(resize->GetClientSize().x / 2, resize->GetClientSize().y / 2);
    guitest::WaitApartFromLastClick(resize, inBox);
    guitest::Click(resize, inBox);
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == resize; }));
    resize->SetInsertionPointEnd();
    clickTab(RibbonPage::Edit);
    EXPECT_EQ(wxWindow::FindFocus(), resize);
    guitest::Key(WXK_BACK);
    EXPECT_TRUE(guitest::WaitFor([&] { return resize->GetValue() == "10"; })) << resize->GetValue();
}
