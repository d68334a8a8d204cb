// The Design List beside the edit view on a real window: rows in sewing order, clicks that
// select in the view, Delete from the list, and rows dragged to another place in the order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "Brodaline/views/DesignListModel.h"
#include "tests/views/wx/EditScreen.h"

using edittest::EditScreen;

namespace {

// The middle of a row in the list's client area.
wxPoint RowPoint(const CDesignListCtrl& list, int row) {
    return {list.GetClientSize().x / 2, row * list.MeasureItem() + list.MeasureItem() / 2};
}

std::vector<std::u16string> FirstLines(const CDesignListCtrl& list) {
    std::vector<std::u16string> lines;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        lines.push_back(list.GetItem(row)->m_text[0]);
    }
    return lines;
}

} // namespace

TEST(DesignListGui, RowsFollowTheLayoutAndClicksSelectInTheView) {
    EditScreen s(false, true);
    s.AddShape(ORD_SHAPE_STAR, BUILTIN_STITCH_ZIGZAG, 20, -280, -230);
    s.doc.m_listRefresh = LIST_REFRESH_ALL;
    s.view->OnUpdate();
    guitest::Pump(100);
    CDesignListCtrl& list = *s.list;
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(FirstLines(list), (std::vector<std::u16string>{u"Design : 1", u"Design : 2", u"Design : 3", u"Design : 4"}));
    EXPECT_EQ(list.GetItem(3)->m_text[3], u"Shape Copy");
    EXPECT_EQ(list.GetItem(0)->m_text[3], u"");
    EXPECT_EQ(list.GetItem(3)->m_node, s.doc.m_layout.m_nodes[3]);

    guitest::Click(&list, RowPoint(list, 1));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.b->m_selected; }));
    EXPECT_EQ(layouttest::Selection(s.doc.m_layout), (std::vector<bool>{false, true, false, false}));
    guitest::Drag(&list, RowPoint(list, 3), RowPoint(list, 3), wxMOD_CONTROL);  // Ctrl+click adds
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_layout.m_nodes[3]->m_selected; }));
    EXPECT_EQ(layouttest::Selection(s.doc.m_layout), (std::vector<bool>{false, true, false, true}));
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "design_list"));
    // Selected rows in the system's highlight inside a dotted frame of its button face, with
    // its highlight text; other rows white on black.
    const wxImage shot((std::filesystem::path(guitest::ScreenshotDir()) / "design_list.png").string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    auto colourAt = [&](int x, int y) {
        const wxPoint p = s.frameWindow->ScreenToClient(list.ClientToScreen(wxPoint(x, y)));
        return wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y));
    };
    const int right = list.GetClientSize().x - 20;
    EXPECT_EQ(colourAt(right, RowPoint(list, 1).y + 40), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(colourAt(right, RowPoint(list, 0).y + 40), *wxBLACK);
    EXPECT_EQ(list.m_frameColour, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    EXPECT_EQ(list.m_highlightTextColour, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    EXPECT_EQ(list.m_textColour, *wxWHITE);

    // A click in the view: the list follows.
    guitest::Click(s.view, s.At(s.a));
    ASSERT_TRUE(guitest::WaitFor([&] { return list.GetSelectedRows() == std::vector<int>{0}; }));

    // A click below the rows deselects every design.
    guitest::Click(&list, wxPoint(100, list.GetClientSize().y - 20));
    ASSERT_TRUE(guitest::WaitFor([&] { return !s.a->m_selected; }));
    EXPECT_EQ(layouttest::Selection(s.doc.m_layout), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(list.GetSelectedRows().empty());
    EXPECT_EQ(s.doc.m_undo.GetCount(), 1);  // selecting records nothing
}

TEST(DesignListGui, DeleteInTheListDeletesTheSelectedDesigns) {
    EditScreen s(false, true);
    CDesignListCtrl& list = *s.list;
    guitest::Click(&list, RowPoint(list, 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.c->m_selected; }));
    guitest::Key(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_layout.m_nodes.size() == 2; }));
    EXPECT_EQ(s.doc.LastOperation(), UNDO_DELETE);
    EXPECT_EQ(s.doc.m_layout.m_nodes, (std::vector<CEmbNode*>{s.a, s.b}));
    ASSERT_TRUE(guitest::WaitFor([&] { return list.GetItemCount() == 2; }));
    EXPECT_EQ(list.GetItem(1)->m_node, s.b);
}

TEST(DesignListGui, DraggedRowsChangeTheSewingOrder) {
    EditScreen s(false, true);
    CDesignListCtrl& list = *s.list;
    const wxPoint first = RowPoint(list, 0);

    // Onto itself: nothing moves, nothing is recorded.
    guitest::Drag(&list, first, first + wxPoint(0, 20));
    ASSERT_TRUE(guitest::WaitFor([&] { return !list.IsDragging(); }));
    EXPECT_EQ(s.doc.m_layout.m_nodes, (std::vector<CEmbNode*>{s.a, s.b, s.c}));
    EXPECT_EQ(s.doc.m_undo.GetCount(), 1);

    // Below the last row: the first design is sewn last. (Each press starts away from the one
    // before, which would make it the second click of a double click.)
    guitest::Drag(&list, first + wxPoint(30, 10), wxPoint(first.x, 3 * list.MeasureItem() + 60));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_layout.m_nodes.back() == s.a; }));
    EXPECT_EQ(s.doc.m_layout.m_nodes, (std::vector<CEmbNode*>{s.b, s.c, s.a}));
    EXPECT_EQ(s.doc.LastOperation(), UNDO_SEWING_ORDER);
    EXPECT_EQ(s.doc.m_undo.GetCount(), 2);
    EXPECT_EQ(list.GetItem(2)->m_node, s.a);
    EXPECT_EQ(FirstLines(list), (std::vector<std::u16string>{u"Design : 1", u"Design : 2", u"Design : 3"}));

    // The last row onto the upper half of the first: it goes first.
    guitest::Click(&list, RowPoint(list, 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.a->m_selected && !s.b->m_selected; }));
    guitest::Drag(&list, RowPoint(list, 2) + wxPoint(-40, -20), wxPoint(first.x, 10));
    ASSERT_TRUE(guitest::WaitFor([&] { return s.doc.m_layout.m_nodes.front() == s.a; }));
    EXPECT_EQ(s.doc.m_layout.m_nodes, (std::vector<CEmbNode*>{s.a, s.b, s.c}));
    EXPECT_EQ(s.doc.m_undo.GetCount(), 3);
    ASSERT_TRUE(guitest::SaveScreenshot(s.frameWindow, "design_list_reordered"));
}

TEST(DesignListGui, HeldNearTheBottomADraggedRowScrollsTheListAndARightClickCancels) {
    EditScreen s(false, true);
    for (int i = 0; i < 5; ++i) {
        s.Add(100, 100, -400 + 160 * i, -450, 3 + 9 * i);
    }
    s.doc.m_listRefresh = LIST_REFRESH_ALL;
    s.view->OnUpdate();
    guitest::Pump(100);
    CDesignListCtrl& list = *s.list;
    ASSERT_EQ(list.GetItemCount(), 8);
    ASSERT_LT(static_cast<int>(list.GetVisibleRowsEnd()), 8);
    const std::vector<CEmbNode*> order = s.doc.m_layout.m_nodes;

    wxUIActionSimulator sim;
    sim.MouseMove(list.ClientToScreen(RowPoint(list, 0)));
    guitest::Pump(30);
    sim.MouseDown();
    guitest::Pump(30);
    const wxPoint nearBottom(list.GetClientSize().x / 2, list.GetClientSize().y - 10);
    for (int step = 1; step <= 6; ++step) {
        sim.MouseMove(list.ClientToScreen(wxPoint(nearBottom.x, RowPoint(list, 0).y + (nearBottom.y - 56) * step / 6)));
        guitest::Pump(20);
    }
    ASSERT_TRUE(guitest::WaitFor([&] { return list.IsDragging(); }));
    // The dragged row's picture is centred under the pointer.
    const wxWindow* picture = nullptr;
    for (const wxWindow* child : list.GetChildren()) {
        picture = dynamic_cast<const wxPopupWindow*>(child) ? child : picture;
    }
    ASSERT_NE(picture, nullptr);
    const wxPoint centre = picture->GetScreenRect().GetPosition() + picture->GetSize() / 2;
    const wxPoint pointer = wxGetMousePosition();
    EXPECT_LE(std::abs(centre.x - pointer.x), 2);
    EXPECT_LE(std::abs(centre.y - pointer.y), 2);
    EXPECT_TRUE(guitest::WaitFor([&] { return list.GetVisibleRowsEnd() == 8u; }));
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    guitest::Pump(50);
    sim.MouseUp();
    guitest::Pump(50);
    EXPECT_FALSE(list.IsDragging());
    EXPECT_EQ(s.doc.m_layout.m_nodes, order);  // cancelled: nothing moved
    EXPECT_EQ(s.doc.m_undo.GetCount(), 1);
}

TEST(DesignListGui, ShowingAndHidingThePaneIsTheUsersChoiceOnlyWhileTracked) {
    EditScreen s(false, true);
    s.pane->Hide();
    EXPECT_FALSE(s.frame.m_listVisible);
    s.pane->Show();
    EXPECT_TRUE(s.frame.m_listVisible);
    s.pane->m_trackVisibility = false;  // hidden with the edit screen
    s.pane->Hide();
    EXPECT_TRUE(s.frame.m_listVisible);
    EXPECT_TRUE(CDesignListModel::StoredVisibility(s.frame.m_listVisible, s.pane->IsShown()));
}
