// The ribbon's number boxes on the real frame: Resize, Rotate, Grid Size and Space Size, each an
// edit with spin arrows in its range. The arrows are clicked as a person does (at and beyond the
// ends of the range, twice in a double click, while the box is disabled); typing and Enter still
// run the command with the typed number.
#include <wx/ribbon/page.h>
#include <wx/textctrl.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/DocumentView.h"
#include "Brodaline/app/EditViewDisplay.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/shapeconv/wx/OrdSpinArrows.h"
#include "embroidery/EmbNode.h"
#include "embroidery/RecordList.h"
#include "platform/wx/WxText.h"
#include "tests/gui/ShellFixture.h"

namespace {

class RibbonNumberBoxTest : public ShellTest {
protected:
    CCustomRibbonBar* Ribbon() { return Frame()->GetRibbonBar(); }
    void ShowPageOf(int id) {
        Ribbon()->SetActivePage(Ribbon()->GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
    }
    std::u16string Text(int id) { return platform::FromWx(Ribbon()->GetEditBox(id)->GetValue()); }

    // Types into the box and presses Enter.
    void Enter(int id, const std::string& text) {
        ShowPageOf(id);
        wxTextCtrl* edit = Ribbon()->GetEditBox(id);
        const wxPoint at(edit->GetClientSize().x / 2, edit->GetClientSize().y / 2);
        guitest::WaitApartFromLastClick(edit, at);
        guitest::Click(edit, at);
        edit->SelectAll();
        guitest::Type(text);
        guitest::Key(WXK_RETURN);
        guitest::Pump(100);
    }
    // A click on the box's upper (+1) or lower (-1) arrow; a double click is two presses.
    void Arrow(int id, int step, bool doubleClick = false) {
        ShowPageOf(id);
        COrdSpinArrows* arrows = Ribbon()->GetSpinArrows(id);
        ASSERT_NE(arrows, nullptr) << id;
        const wxSize size = arrows->GetClientSize();
        const wxPoint at(size.x / 2, step > 0 ? size.y / 4 : size.y * 3 / 4);
        guitest::WaitApartFromLastClick(arrows, at);
        if (doubleClick) {
            guitest::DoubleClick(arrows, at);
        } else {
            guitest::Click(arrows, at);
        }
        guitest::Pump(100);
    }

    const CEmbNode& Node() { return *Doc().m_layout.m_nodes.at(0); }
    int CurrentRecord() { return Doc().m_undo.m_currentRecord; }
    int Records() { return Doc().m_undo.GetCount(); }
    IEditViewDisplay& Display() { return *m_app->m_pViews[VIEW_EDIT]->AsEditViewDisplay(); }
};

} // namespace

// Resize 80..120 and Rotate -360..720 on the one selected design: an arrow steps the number and
// runs the command as Enter does; at the end of the range it does nothing. Rotate's command turns
// the angle round, so its arrows go on through 0 and 359.
TEST_F(RibbonNumberBoxTest, ResizeAndRotateStepWithinTheirRanges) {
    StartWithDesigns(1);
    ASSERT_TRUE(Node().m_selected);
    ASSERT_EQ(Text(ID_EDIT_RESIZE), u"100");

    Enter(ID_EDIT_RESIZE, "119");
    ASSERT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 119; }));
    Arrow(ID_EDIT_RESIZE, 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 120; }));
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"120");
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_RESIZE);
    const int records = Records();
    const int current = CurrentRecord();
    Arrow(ID_EDIT_RESIZE, 1);  // beyond the end
    EXPECT_EQ(Node().m_scalePercent, 120);
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"120");
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(CurrentRecord(), current);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-number-resize-at-end"));

    Enter(ID_EDIT_RESIZE, "50");  // typed numbers come into the range as before
    ASSERT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 80; }));
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"80");
    Arrow(ID_EDIT_RESIZE, -1);
    EXPECT_EQ(Node().m_scalePercent, 80);
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"80");
    Arrow(ID_EDIT_RESIZE, 1, true);  // a double click: two steps
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 82; }));
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"82");

    Enter(ID_EDIT_ROTATE, "359");
    ASSERT_TRUE(guitest::WaitFor([&] { return Node().m_angle == 359; }));
    Arrow(ID_EDIT_ROTATE, 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_angle == 0; }));
    EXPECT_EQ(Text(ID_EDIT_ROTATE), u"0");
    Arrow(ID_EDIT_ROTATE, -1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_angle == 359; }));
    EXPECT_EQ(Text(ID_EDIT_ROTATE), u"359");
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ROTATE);
    Enter(ID_EDIT_ROTATE, "800");  // typed: 800 turns to 80 as before, not the range's end
    ASSERT_TRUE(guitest::WaitFor([&] { return Node().m_angle == 80; }));
    EXPECT_EQ(Text(ID_EDIT_ROTATE), u"80");

    // A number typed beyond the range and not entered: the arrow towards that end does nothing.
    wxTextCtrl* rotate = Ribbon()->GetEditBox(ID_EDIT_ROTATE);
    rotate->SetFocus();
    rotate->SelectAll();
    guitest::Type("-360");
    guitest::Pump(50);
    Arrow(ID_EDIT_ROTATE, -1);
    EXPECT_EQ(Text(ID_EDIT_ROTATE), u"-360");
    EXPECT_EQ(Node().m_angle, 80);
    // The keyboard stays in the box after a click on an arrow.
    EXPECT_EQ(wxWindow::FindFocus(), rotate);

    ASSERT_TRUE(Frame()->ExecuteCommand(ID_VIEW_APPLOOK_OFF_2007_BLUE));
    ShowPageOf(ID_EDIT_RESIZE);
    EXPECT_TRUE(guitest::SaveScreenshot(Ribbon(), "ribbon-number-boxes-blue"));
}

// Grid Size 1..30 and Space Size 0..100 (whose command keeps 1..40): the arrows step to the ends
// and stop there; the arrows of a disabled box do nothing.
TEST_F(RibbonNumberBoxTest, GridAndSpaceSizeStepWithinTheirRanges) {
    ASSERT_EQ(Start(), StartResult::Running);
    ASSERT_EQ(Text(ID_GRID_SIZE), u"10");
    Arrow(ID_GRID_SIZE, 1);
    EXPECT_EQ(Text(ID_GRID_SIZE), u"11");
    EXPECT_EQ(Display().GetGridInterval(), 110);
    Enter(ID_GRID_SIZE, "29");
    ASSERT_EQ(Display().GetGridInterval(), 290);
    Arrow(ID_GRID_SIZE, 1, true);  // 30, then beyond the end
    EXPECT_EQ(Text(ID_GRID_SIZE), u"30");
    EXPECT_EQ(Display().GetGridInterval(), 300);
    EXPECT_EQ(m_app->m_nGridInterval, 300);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-number-grid-size"));
    Enter(ID_GRID_SIZE, "2");
    Arrow(ID_GRID_SIZE, -1);
    Arrow(ID_GRID_SIZE, -1);
    EXPECT_EQ(Text(ID_GRID_SIZE), u"1");
    EXPECT_EQ(Display().GetGridInterval(), 10);
    Enter(ID_GRID_SIZE, "45");
    EXPECT_EQ(Text(ID_GRID_SIZE), u"30");

    // Resize and Rotate work on one selected design: without one their arrows change nothing.
    for (int id : {ID_EDIT_RESIZE, ID_EDIT_ROTATE}) {
        ShowPageOf(id);
        ASSERT_FALSE(Ribbon()->GetSpinArrows(id)->IsEnabled()) << id;
        Arrow(id, 1);
        EXPECT_EQ(Text(id), u"") << id;
    }
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-number-disabled"));

    Frame()->ShowPane(ID_PANE_MONOGRAM, true);
    guitest::Pump(100);
    const auto spaceWidth = [&] { return Frame()->GetMonogramPane()->GetLetterWindow()->Model().m_nSpaceWidth; };
    ASSERT_EQ(Text(ID_SPACE_SIZE), u"9");
    Arrow(ID_SPACE_SIZE, 1);
    EXPECT_EQ(Text(ID_SPACE_SIZE), u"10");
    EXPECT_EQ(spaceWidth(), 10);
    Enter(ID_SPACE_SIZE, "40");
    ASSERT_EQ(spaceWidth(), 40);
    Arrow(ID_SPACE_SIZE, 1);
    EXPECT_EQ(Text(ID_SPACE_SIZE), u"40");
    EXPECT_EQ(spaceWidth(), 40);
    Enter(ID_SPACE_SIZE, "1");
    Arrow(ID_SPACE_SIZE, -1);
    EXPECT_EQ(Text(ID_SPACE_SIZE), u"1");
    EXPECT_EQ(spaceWidth(), 1);
    Enter(ID_SPACE_SIZE, "99");
    EXPECT_EQ(Text(ID_SPACE_SIZE), u"40");
    EXPECT_EQ(spaceWidth(), 40);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-number-space-size"));
}

// With the keyboard in a number box, Up and Down step the number as the arrows do: the command
// runs with each step, the ends of the range stop it, and the keyboard stays in the box.
TEST_F(RibbonNumberBoxTest, UpAndDownInTheBoxStepAsItsArrowsDo) {
    StartWithDesigns(1);
    Enter(ID_EDIT_RESIZE, "118");
    ASSERT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 118; }));
    wxTextCtrl* resize = Ribbon()->GetEditBox(ID_EDIT_RESIZE);
    ASSERT_EQ(wxWindow::FindFocus(), resize);
    guitest::Key(WXK_UP);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 119; }));
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"119");
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_RESIZE);
    guitest::Key(WXK_UP);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 120; }));
    const int records = Records();
    const int current = CurrentRecord();
    guitest::Key(WXK_UP);  // beyond the end
    guitest::Pump(100);
    EXPECT_EQ(Node().m_scalePercent, 120);
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"120");
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(CurrentRecord(), current);
    guitest::Key(WXK_DOWN);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_scalePercent == 119; }));
    EXPECT_EQ(Text(ID_EDIT_RESIZE), u"119");
    EXPECT_EQ(wxWindow::FindFocus(), resize);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "ribbon-number-resize-keys"));

    Enter(ID_EDIT_ROTATE, "0");  // Rotate turns round through 0 as its arrows do
    guitest::Key(WXK_DOWN);
    EXPECT_TRUE(guitest::WaitFor([&] { return Node().m_angle == 359; }));
    EXPECT_EQ(Text(ID_EDIT_ROTATE), u"359");

    Enter(ID_GRID_SIZE, "2");
    guitest::Key(WXK_DOWN);
    guitest::Key(WXK_DOWN);
    guitest::Pump(100);
    EXPECT_EQ(Text(ID_GRID_SIZE), u"1");
    EXPECT_EQ(Display().GetGridInterval(), 10);
    EXPECT_EQ(wxWindow::FindFocus(), Ribbon()->GetEditBox(ID_GRID_SIZE));
    // Other keys still edit the text.
    guitest::Key(WXK_END);
    guitest::Type("5");
    guitest::Pump(50);
    EXPECT_EQ(Text(ID_GRID_SIZE), u"15");
}
