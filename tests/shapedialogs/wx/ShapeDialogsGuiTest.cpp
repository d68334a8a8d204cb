// The members of the family with controls of their own: the circle's fine-tune, the lines'
// layouts and tapers, the radial figure's tip, and the template dialog.
#include "DialogTestSupport.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/tglbtn.h>

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/OrdRadialModel.h"
#include "Brodaline/shapeconv/OrdStraightModel.h"
#include "Brodaline/shapeconv/OrdTaperingModel.h"
#include "Brodaline/shapeconv/wx/OrdCircleDialog.h"
#include "Brodaline/shapeconv/wx/OrdRadialDialog.h"
#include "Brodaline/shapeconv/wx/OrdStraightDialog.h"
#include "Brodaline/shapeconv/wx/OrdTaperingDialog.h"
#include "shapeconv/TemplateBuilder.h"

// Covers the controls that single members of the shape family add to the common dialog. Each test
// opens one shape, changes its special controls and checks that the model, the enabled state of
// dependent controls and the size text or design follow. Changes are awaited, not assumed, because
// they arrive through the event loop. Designs and texts needed for a comparison are saved before
// the control is touched.
TEST_F(DialogTest, CircleFineTuneTypedAndEmptied) {
    COrdShapeDialog* dialog = Open(ORD_SHAPE_CIRCLE, ZigzagFile());
    ASSERT_NE(dialog, nullptr);
    COrdCircleModel& model = static_cast<COrdCircleDialog*>(dialog)->GetModel();
    ClickControl(dialog, 1151);
    ASSERT_TRUE(guitest::WaitFor([&] { return Ctl(1266)->IsEnabled(); }));
    TypeInto(dialog, 1266, "3.5");
    // The model counts tenths of a millimetre, so the typed 3.5 becomes 35.
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_fine.m_fineTune == 35; }));
    EXPECT_TRUE(m_messages.shown.empty());  // replacing the selection is no empty input

    // Emptying the edit: one message, and the last accepted text comes back.
    ClickControl(dialog, 1266);
    guitest::Key('a', wxMOD_CONTROL);
    guitest::Key(WXK_BACK);
    EXPECT_TRUE(guitest::WaitFor([&] { return Text(1266) == "3.5"; }));
    // The extra time lets a second message turn up, so that the count of one below means
    // something.
    guitest::Pump(200);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"Enter a value to set the connection point.");
    EXPECT_EQ(model.m_fine.m_fineTune, 35);

    // The arrows step a tenth of a millimetre; the base-line pictures act as radio buttons.
    wxWindow* arrows = Ctl(1267);
    // Three pixels above the bottom edge is the lower arrow, which steps down from 3.5 to 3.4.
    guitest::Click(arrows, {arrows->GetClientSize().x / 2, arrows->GetClientSize().y - 3});
    EXPECT_TRUE(guitest::WaitFor([&] { return Text(1266) == "3.4"; }));
    ClickControl(dialog, 1164);
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_baseLineIndex == 2; }));
    // Choosing one picture has to release the other, which toggle buttons do not do by themselves.
    EXPECT_FALSE(Ctl<wxBitmapToggleButton>(1163)->GetValue());
    EXPECT_TRUE(Ctl<wxBitmapToggleButton>(1164)->GetValue());
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "circle-fine-tune"));
}

TEST_F(DialogTest, StraightLineLayoutAndCycles) {
    COrdShapeDialog* dialog = Open(ORD_SHAPE_STRAIGHT, ZigzagFile());
    ASSERT_NE(dialog, nullptr);
    COrdStraightModel& model = static_cast<COrdStraightDialog*>(dialog)->GetModel();
    // Kept so that the wait below can tell when the size text has turned.
    const std::string horizontal = Text(1170);
    ClickControl(dialog, 1048);  // vertical: the two numbers of the size swap, no new conversion
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_orientation == 1 && Text(1170) != horizontal; }));
    // The first number is padded to three places, so the small side of 4 now stands as the width.
    EXPECT_EQ(Text(1170).substr(0, 10), "W :   4 x ");
    EXPECT_FALSE(Ctl(1177)->IsEnabled());
    ClickControl(dialog, 1176);
    // Length and cycles exclude each other: picking one enables its edit and disables the other.
    EXPECT_TRUE(guitest::WaitFor([&] { return Ctl(1177)->IsEnabled() && !Ctl(1154)->IsEnabled(); }));
    TypeInto(dialog, 1177, "5");
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_cycles == 5 && model.m_lengthMode == 1; }));
    // The disabled length edit still shows a result, namely the total length worked out from the 5
    // cycles.
    EXPECT_EQ(Text(1154), std::to_string(model.m_totalLength));  // the length the cycles give
    ClickControl(dialog, 1000);
    EXPECT_TRUE(guitest::WaitFor([&] { return m_host.sink.images.size() == 1; }));
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "straight-cycles-vertical"));
}

TEST_F(DialogTest, TaperingNoneCoversItsAngle) {
    COrdShapeDialog* dialog = Open(ORD_SHAPE_TAPERING, ZigzagFile());
    ASSERT_NE(dialog, nullptr);
    COrdTaperingModel& model = static_cast<COrdTaperingDialog*>(dialog)->GetModel();
    ClickControl(dialog, 1178);
    // With no taper at the start the angle has no use, so its edit must be hidden as well as
    // disabled.
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_startTaperChoice == ORD_TAPER_NONE; }));
    EXPECT_FALSE(Ctl(1187)->IsEnabled());
    EXPECT_FALSE(Ctl(1187)->IsShown());
    ClickControl(dialog, 1184);
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_endTaperChoice == ORD_TAPER_CENTER; }));
    ClickControl(dialog, 1180);
    // Another choice for the start taper brings the angle edit back, both visible and usable.
    EXPECT_TRUE(guitest::WaitFor([&] { return Ctl(1187)->IsShown() && Ctl(1187)->IsEnabled(); }));
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "tapering-centre"));
}

TEST_F(DialogTest, RadialTippedOrNot) {
    COrdShapeDialog* dialog = Open(ORD_SHAPE_STAR, ZigzagFile());
    ASSERT_NE(dialog, nullptr);
    COrdRadialModel& model = static_cast<COrdRadialDialog*>(dialog)->GetModel();
    EXPECT_TRUE(Ctl<wxCheckBox>(1200)->GetValue());
    // A copy of the tipped design is needed, because the controller's preview is read again after
    // the box is cleared.
    const std::vector<std::uint16_t> tipped(dialog->Controller().PreviewDesign().Words().begin(),
                                            dialog->Controller().PreviewDesign().Words().end());
    ClickControl(dialog, 1200);
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_taperedTipCheck == 0; }));
    const auto words = dialog->Controller().PreviewDesign().Words();
    // Clearing the tip must change the stitches themselves, not just the flag in the model.
    EXPECT_NE(std::vector<std::uint16_t>(words.begin(), words.end()), tipped);
}

TEST_F(DialogTest, TemplateDialogFollowsItsStitch) {
    const std::filesystem::path tpl = m_folder.Path() / "path.vrw";
    ASSERT_TRUE(platform::WriteFileAtomic(
        tpl, TemplateBuilder().Line(-30, 20, 30, 20).Arc(30, 0, 20, 1.5707963267948966, 0).Build()));
    COrdShapeDialog* dialog = OpenTemplate(platform::PathToUtf16(tpl), u"3._st");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Convert STX File (Rodidur Irevi Zadi)");
    EXPECT_EQ(Text(1169), "Zigzag stitch");
    EXPECT_EQ(Text(1290), "path.vrw");
    EXPECT_EQ(Text(1160), "42");
    // Unlike the polygon dialog, the template dialog takes no dropped files.
    EXPECT_EQ(dialog->GetDropTarget(), nullptr);
    ClickControl(dialog, 1151);
    // Once this control is enabled the advanced settings are open, so the disabled Invert button
    // below is due to the stitch and not to closed settings.
    EXPECT_TRUE(guitest::WaitFor([&] { return Ctl(1292)->IsEnabled(); }));
    EXPECT_TRUE(Ctl(1200)->IsEnabled());
    EXPECT_FALSE(Ctl(1270)->IsEnabled());  // no Invert for a built-in stitch
    // The next answer names another built-in stitch, which the click below then picks up.
    m_host.answers = {u"1._st"};
    ClickControl(dialog, 1291);
    EXPECT_TRUE(guitest::WaitFor([&] { return Text(1169) == "Straight stitch"; }));
    // A straight stitch has no use for the tip or the width, so both controls are disabled, while
    // the length stays open to change.
    EXPECT_FALSE(Ctl(1200)->IsEnabled());
    EXPECT_FALSE(Ctl(1160)->IsEnabled());
    EXPECT_TRUE(Ctl(1149)->IsEnabled());
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "template-straight"));
}
