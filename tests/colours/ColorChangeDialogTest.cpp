// The Colors command on a real window: the colour change dialog on a two-layer design, a chart
// colour picked with real clicks, then OK or Cancel; the custom colours shown and edited from it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "Brodaline/app/CustomColorFile.h"
#include "Brodaline/app/wx/colours/ColorChangeDialog.h"
#include "Brodaline/app/wx/colours/ColorLayerListCtrl.h"
#include "Brodaline/app/wx/colours/ColorsCommandRunner.h"
#include "Brodaline/app/wx/colours/CustomColorDialog.h"
#include "embroidery/ColorCharts.h"
#include "tests/app/FakeColorHost.h"
#include "tests/colours/ColorDialogTestSupport.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

using colourtest::ClickRow;
using colourtest::WhenShown;

namespace {

// The main frame's part in the test: a window whose document holds an unselected design and
// the selected two-layer design.
class ColorsFixture : public ::testing::Test {
protected:
    // The unselected design goes in first, so the selected one is at index 1 of the layout, where
    // the tests later look for it. The history is counted after both are added, so that a test
    // measures only the records its own command makes.
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "layout", wxPoint(20, 20), wxSize(300, 200));
        guitest::ShowAndWait(m_frame);
        m_host.Add(false);
        m_design = m_host.Add(true);
        m_recordsBefore = m_host.m_history.GetCount();
    }
    void TearDown() override {
        // A wxWidgets frame is deleted later, from the event loop, and not by Destroy() itself.
        // Pumping events lets that happen before the next test opens its own frame.
        m_frame->Destroy();
        guitest::Pump(20);
    }

    // Clicks the second layer's row, then the third colour of the chart shown; the colour.
    tagColorData PickThirdChartColourForSecondLayer(CColorChangeDialog& dialog) {
        CColorLayerListCtrl* layers = dialog.LayerList();
        // The click lands inside the second row, 150 to the right of its corner and 30 down. The
        // selection must have arrived before the chart is clicked, because the colour goes to the
        // layers selected at that moment.
        guitest::Click(layers, layers->GetItemRect(1).GetPosition() + wxPoint(150, 30));
        EXPECT_TRUE(guitest::WaitFor([&] { return layers->GetSelectedRows() == std::vector<int>{1}; }));
        ClickRow(dialog.ColorList(), 2);
        // The dialog writes into the design while it is still open. This makes the flag usable as
        // the sign that the click was handled, and it is also why Cancel has something to put
        // back.
        EXPECT_TRUE(guitest::WaitFor([&] { return m_design->m_layers[1].m_isCustom; }));
        return m_design->m_layers[1].m_customColor;
    }

    colourtest::LogToOutput m_log;
    // Owned by wxWidgets and given up with Destroy(), never with delete.
    wxFrame* m_frame = nullptr;
    FakeColorHost m_host;
    // Points at the selected design inside the host's layout; the fixture does not own it.
    CEmbData* m_design = nullptr;
    int m_recordsBefore = 0;
};

} // namespace

TEST_F(ColorsFixture, OkGivesTheLayerTheChartColourWithOneUndoRecord) {
    tagColorData picked;
    int invalidationsWhileOpen = 0;
    std::u16string layerText;
    // The actions have to be set up before the command runs, because the command does not return
    // until its dialog is closed. Results needed afterwards are copied into the variables above,
    // as the dialog must not be used once the command has returned.
    WhenShown<CColorChangeDialog>([&](CColorChangeDialog& dialog) {
        EXPECT_EQ(dialog.ChartChoice()->GetStringSelection(), "ORVANE Polyester");
        EXPECT_FALSE(dialog.EditButton()->IsShown());
        EXPECT_EQ(dialog.LayerList()->GetItemCount(), 2);
        EXPECT_EQ(dialog.ColorList()->GetColumnCount(), 4);
        picked = PickThirdChartColourForSecondLayer(dialog);
        // Read before OK is clicked, so a repaint caused by closing the dialog cannot be counted.
        invalidationsWhileOpen = m_host.m_invalidations;
        layerText = dialog.LayerList()->GetItem(1)->m_text[2];
        guitest::SaveScreenshot(&dialog, "colorchange");
        guitest::Click(dialog.FindWindow(wxID_OK), wxPoint(10, 10));
    });
    EXPECT_TRUE(RunColorsCommand(m_frame, m_host));

    // The third row of the brand 9 chart, as the chart file lists it.
    EXPECT_EQ(picked.m_brand, 9);
    EXPECT_EQ(picked.m_threadCode, 3);
    EXPECT_EQ(picked.Name(), "Gold");
    // Code 3 is shown with three digits after a leading blank.
    EXPECT_EQ(layerText, u" 003");
    EXPECT_GE(invalidationsWhileOpen, 1) << "the layout showed the colour at once";
    EXPECT_TRUE(m_design->m_layers[1].m_isCustom);
    EXPECT_EQ(m_design->m_layers[1].m_customColor, picked);
    EXPECT_EQ(m_design->m_layers[1].m_colorIndex, 13) << "brand 9 code 3 is the built-in Gold";
    EXPECT_FALSE(m_design->m_layers[0].m_isCustom);

    // The new record is examined next, so the test stops here if there is not exactly one more
    // than before.
    ASSERT_EQ(m_host.m_history.GetCount(), m_recordsBefore + 1);
    const CRecord& record = *m_host.m_history.m_records.back();
    EXPECT_EQ(record.m_operation, UNDO_COLOR);
    // The record keeps the colour as it is after the change; the old state comes back through Undo
    // below.
    EXPECT_EQ(record.m_nodes[1]->AsData()->m_layers[1].m_customColor, picked);
    EXPECT_TRUE(m_host.m_doc.m_modified);
    ASSERT_TRUE(m_host.m_history.Undo());
    // Looks the design up in the layout again instead of using m_design, so the check holds even
    // if Undo puts another object in its place.
    EXPECT_FALSE(m_host.Placed(1).m_layers[1].m_isCustom);
}

TEST_F(ColorsFixture, CancelLeavesTheDesignAndTheHistoryAsTheyWere) {
    // A copy by value, since the dialog changes the design's own layers.
    const std::vector<CLayerInfo> before(m_design->Layers().begin(), m_design->Layers().end());
    WhenShown<CColorChangeDialog>([&](CColorChangeDialog& dialog) {
        PickThirdChartColourForSecondLayer(dialog);
        // Both layers, and another colour.
        CColorLayerListCtrl* layers = dialog.LayerList();
        {
            wxUIActionSimulator sim;
            // With Ctrl held the click adds the first row to the selection instead of replacing
            // it. The key must be released again, or it would alter the clicks and keys that
            // follow.
            sim.KeyDown(WXK_CONTROL);
            guitest::Click(layers, layers->GetItemRect(0).GetPosition() + wxPoint(150, 30));
            sim.KeyUp(WXK_CONTROL);
        }
        EXPECT_TRUE(guitest::WaitFor([&] { return layers->GetSelectedRows() == std::vector<int>{0, 1}; }));
        ClickRow(dialog.ColorList(), 5);
        // The first layer had no custom colour until now, so its flag shows that this second pick
        // has arrived. The second layer's flag was already set and would prove nothing.
        EXPECT_TRUE(guitest::WaitFor([&] { return m_design->m_layers[0].m_isCustom; }));
        EXPECT_EQ(m_design->m_layers[0].m_customColor, m_design->m_layers[1].m_customColor);
        EXPECT_EQ(layers->GetSelectedRows(), (std::vector<int>{0, 1})) << "both stay selected";
        // The down arrow gives the next row's colour (the list has the keyboard, as after a click).
        const tagColorData sixth = m_design->m_layers[0].m_customColor;
        // Key presses go to the window that has the focus, here the one RowPoint returns for the
        // rows of the list.
        const auto [rows, at] = colourtest::RowPoint(dialog.ColorList(), 5);
        rows->SetFocus();
        guitest::Key(WXK_DOWN);
        EXPECT_TRUE(guitest::WaitFor([&] { return !(m_design->m_layers[1].m_customColor == sixth); }));
        EXPECT_EQ(m_design->m_layers[1].m_customColor.m_threadCode, 204) << "the seventh row, Yellow";
        // By now the second layer has had three colours and the first layer two, so Cancel has to
        // go back to the state at opening and not just one step.
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    EXPECT_FALSE(RunColorsCommand(m_frame, m_host));
    // The flag, the index and the colour are compared separately, because a pick can change all
    // three.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(m_design->m_layers[i].m_isCustom, before[i].m_isCustom) << i;
        EXPECT_EQ(m_design->m_layers[i].m_colorIndex, before[i].m_colorIndex) << i;
        EXPECT_EQ(m_design->m_layers[i].m_customColor, before[i].m_customColor) << i;
    }
    // A cancelled command leaves no undo record behind, not even one that would change nothing.
    EXPECT_EQ(m_host.m_history.GetCount(), m_recordsBefore);
    EXPECT_FALSE(m_host.m_doc.m_modified);
}

// The up and down arrows give the colour of the row they move to, and the first or the last row's
// again where they stay on it; the keys that move the list otherwise (End, the page keys) give none.
TEST_F(ColorsFixture, TheArrowsGiveTheRowTheyReachAlsoAtTheEndsAndOtherKeysNone) {
    WhenShown<CColorChangeDialog>([&](CColorChangeDialog& dialog) {
        ClickRow(dialog.ColorList(), 0);  // White for the first layer, selected at the start
        EXPECT_TRUE(guitest::WaitFor([&] { return m_design->m_layers[0].m_isCustom; }));
        EXPECT_EQ(m_design->m_layers[0].m_customColor.m_threadCode, 1);

        CColorLayerListCtrl* layers = dialog.LayerList();
        guitest::Click(layers, layers->GetItemRect(1).GetPosition() + wxPoint(150, 30));
        EXPECT_TRUE(guitest::WaitFor([&] { return layers->GetSelectedRows() == std::vector<int>{1}; }));
        // The second layer has no colour of its own yet and the chart was last clicked for the
        // first layer. If its flag becomes set, the arrow key alone did it, although the selection
        // could not move up.
        colourtest::RowPoint(dialog.ColorList(), 0).first->SetFocus();
        guitest::Key(WXK_UP);  // on the first row
        EXPECT_TRUE(guitest::WaitFor([&] { return m_design->m_layers[1].m_isCustom; }));
        EXPECT_EQ(m_design->m_layers[1].m_customColor.m_threadCode, 1);

        guitest::Key(WXK_END);
        // There is no event to wait for when nothing should happen, so the test gives a wrong
        // colour time to arrive.
        guitest::Pump(150);
        EXPECT_EQ(m_design->m_layers[1].m_customColor.m_threadCode, 1) << "End gave a colour";
        const int last = dialog.ColorList()->GetItemCount() - 1;
        // Shows that End did reach the list and moved the selection, so the unchanged colour is
        // not due to a lost key press.
        ASSERT_EQ(dialog.SelectionMark(), last);
        guitest::Key(WXK_DOWN);  // on the last row
        // The layer still has code 1 from the first row, so a different code means that the last
        // row's colour was given.
        EXPECT_TRUE(guitest::WaitFor([&] { return m_design->m_layers[1].m_customColor.m_threadCode != 1; }));
        EXPECT_EQ(std::string(m_design->m_layers[1].m_customColor.Name()), dialog.ColorList()->GetItemText(last, 2).ToStdString());
        guitest::Click(dialog.FindWindow(wxID_CANCEL), wxPoint(10, 10));
    });
    EXPECT_FALSE(RunColorsCommand(m_frame, m_host));
}

TEST_F(ColorsFixture, SeveralSelectedDesignsAreRefusedWithAMessage) {
    RecordingMessages messages;
    // Selects the design that SetUp left unselected, which makes two. The refusal comes before a
    // dialog opens, so no actions are set up for one.
    m_host.GetLayout().m_nodes[0]->m_selected = true;
    EXPECT_FALSE(RunColorsCommand(m_frame, m_host));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"The color cannot be changed. Multiple designs are selected.");
    EXPECT_EQ(messages.shown[0].caption, u"Confirm");
}

TEST_F(ColorsFixture, TheCustomColoursAreAChartThatTheEditButtonChanges) {
    TempFolder home;
    // Has to come before the path of the custom colour file is asked for, so that the test works
    // on its own file under the temporary folder. The objects go in reverse order, so this one
    // ends before the folder does.
    colourtest::HomeFolder useHome(home.Path());
    std::filesystem::create_directories(home.Path() / "Motiforge" / "Brodaline");
    tagColorData own;
    own.m_red = 12;
    own.m_green = 34;
    own.m_blue = 56;
    // The -1 must survive the file, the list and the pick; the last line of the test looks for it
    // on the layer.
    own.m_threadCode = -1;
    own.SetName("Own blue");
    ASSERT_EQ(WriteCustomColorFile(GetCustomColorFilePath(), std::vector<tagColorData>{own}), 0);

    WhenShown<CColorChangeDialog>([&](CColorChangeDialog& dialog) {
        wxChoice* chart = dialog.ChartChoice();
        // The custom colours are the last entry of the choice. SetSelection() sends no event, so
        // the one a user's choice would cause is built by hand and given to the control; without
        // it the dialog would go on showing the old chart.
        chart->SetSelection(static_cast<int>(chart->GetCount()) - 1);
        wxCommandEvent choose(wxEVT_CHOICE, chart->GetId());
        choose.SetInt(chart->GetSelection());
        choose.SetEventObject(chart);
        chart->ProcessWindowEvent(choose);
        EXPECT_TRUE(dialog.EditButton()->IsShown());
        // One column fewer than a brand's chart has, but the name is in column 2 in both.
        EXPECT_EQ(dialog.ColorList()->GetColumnCount(), 3);
        ASSERT_EQ(dialog.ColorList()->GetItemCount(), 1);
        EXPECT_EQ(dialog.ColorList()->GetItemText(0, 2), "Own blue");
        guitest::SaveScreenshot(&dialog, "colorchange_custom");

        // The Edit button opens the custom colour dialog; a colour added there is listed here.
        WhenShown<CCustomColorDialog>([&](CCustomColorDialog& custom) {
            guitest::Click(custom.NameEdit(), wxPoint(10, 10));
            custom.NameEdit()->SetFocus();  // no window manager gives the dialog the keyboard
            guitest::Type("Second");
            EXPECT_TRUE(guitest::WaitFor([&] { return custom.NameEdit()->GetValue() == "Second"; }));
            guitest::Click(custom.AddButton(), wxPoint(10, 10));
            EXPECT_TRUE(guitest::WaitFor([&] { return custom.Model().Count() == 2; }));
            guitest::Click(custom.FindWindow(wxID_CANCEL), wxPoint(10, 10));
        });
        guitest::Click(dialog.EditButton(), wxPoint(10, 10));
        EXPECT_TRUE(guitest::WaitFor([&] { return dialog.ColorList()->GetItemCount() == 2; }));
        EXPECT_EQ(dialog.ColorList()->GetItemText(1, 2), "Second");

        // No layer has been clicked in this test, so the colour goes to the first one, which is
        // selected when the dialog opens.
        ClickRow(dialog.ColorList(), 0);
        EXPECT_TRUE(guitest::WaitFor([&] { return m_design->m_layers[0].m_isCustom; }));
        EXPECT_EQ(dialog.LayerList()->GetItem(0)->m_text[1], u" Custom Color");
        guitest::Click(dialog.FindWindow(wxID_OK), wxPoint(10, 10));
    });
    EXPECT_TRUE(RunColorsCommand(m_frame, m_host));
    // Blue 56 and code -1 are the values written to the file at the start, so the colour came
    // through unchanged.
    EXPECT_EQ(m_design->m_layers[0].m_customColor.m_blue, 56);
    EXPECT_EQ(m_design->m_layers[0].m_customColor.m_threadCode, -1);
}
