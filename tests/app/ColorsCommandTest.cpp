/*
 * Runs the colours command from start to finish against a fake host with a layout, an undo history
 * and an update counter. StartColorsCommand hands the one selected design to the model,
 * AssignColor recolours layers by index, and FinishColorsCommand records the change or drops it.
 * On the cancel path the model's Cancel comes before the finish.
 */
#include <gtest/gtest.h>

#include "Brodaline/app/ColorChangeModel.h"
#include "Brodaline/app/ColorsCommand.h"
#include "embroidery/RecordList.h"
#include "tests/app/FakeColorHost.h"

namespace {

// Code -1 marks a colour without a thread number, so only its red value and name identify it.
tagColorData Red() {
    tagColorData color;
    color.m_red = 255;
    color.m_threadCode = -1;
    color.SetName("Red");
    return color;
}

} // namespace

TEST(ColorsCommand, StartsOnlyWithOneSelectedDesign) {
    FakeColorHost host;
    CColorChangeModel model(platform::CodePage::Cp1252);
    EXPECT_EQ(StartColorsCommand(host.GetLayout(), model), ColorsCommandStart::NothingSelected);
    host.Add(false);
    host.Add(true);
    EXPECT_EQ(StartColorsCommand(host.GetLayout(), model), ColorsCommandStart::Ready);
    EXPECT_EQ(model.Target(), host.GetLayout().m_nodes[1]);
    // Node 1 is still selected, so selecting node 0 as well makes two.
    host.GetLayout().m_nodes[0]->m_selected = true;
    EXPECT_EQ(StartColorsCommand(host.GetLayout(), model), ColorsCommandStart::SeveralSelected);
}

TEST(ColorsCommand, OkRecordsOneColourChangeThatUndoTakesBack) {
    FakeColorHost host;
    host.Add(false);
    CEmbData* design = host.Add(true);
    CColorChangeModel model(platform::CodePage::Cp1252);
    ASSERT_EQ(StartColorsCommand(host.GetLayout(), model), ColorsCommandStart::Ready);
    // Layer indexes count from 0, so 1 is the second layer.
    const int second[] = {1};
    model.AssignColor(Red(), second);

    EXPECT_TRUE(FinishColorsCommand(host, model, true));
    // Two records come from the two Add calls and the third is the colour change.
    ASSERT_EQ(host.m_history.GetCount(), 3);
    EXPECT_EQ(host.m_history.m_records.back()->m_operation, UNDO_COLOR);
    EXPECT_TRUE(host.m_doc.m_modified);
    EXPECT_EQ(host.m_updates, 1);
    EXPECT_EQ(design->m_layers[1].m_customColor.m_red, 255);
    const CEmbData* recorded = host.m_history.m_records.back()->m_nodes[1]->AsData();
    EXPECT_TRUE(recorded->m_layers[1].m_isCustom) << "the record holds the new colour";

    ASSERT_TRUE(host.m_history.Undo());
    // The design is fetched again through Placed after Undo instead of through the earlier
    // pointer. Its layer is back to chart index 2.
    EXPECT_FALSE(host.Placed(1).m_layers[1].m_isCustom);
    EXPECT_EQ(host.Placed(1).m_layers[1].m_colorIndex, 2);
}

TEST(ColorsCommand, CancelRecordsNothingAndLeavesTheColours) {
    FakeColorHost host;
    CEmbData* design = host.Add(true);
    CColorChangeModel model(platform::CodePage::Cp1252);
    ASSERT_EQ(StartColorsCommand(host.GetLayout(), model), ColorsCommandStart::Ready);
    const int both[] = {0, 1};
    model.AssignColor(Red(), both);
    model.Cancel();  // what the dialog's Cancel does
    EXPECT_FALSE(FinishColorsCommand(host, model, false));
    EXPECT_EQ(host.m_history.GetCount(), 1);
    EXPECT_EQ(host.m_history.m_records.back()->m_operation, UNDO_ADD);
    EXPECT_FALSE(design->m_layers[0].m_isCustom);
    EXPECT_FALSE(design->m_layers[1].m_isCustom);
    // The finish updates the view once even though it records nothing.
    EXPECT_EQ(host.m_updates, 1);

    // A design without a layer to recolour records nothing on OK either.
    CEmbData empty;
    model.SetTarget(&empty);
    EXPECT_FALSE(FinishColorsCommand(host, model, true));
    EXPECT_EQ(host.m_history.GetCount(), 1);
}
