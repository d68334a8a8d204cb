// The Invert dialog run from a shape dialog's Invert button.
#include "DialogTestSupport.h"

#include <wx/checkbox.h>
#include <wx/scrolbar.h>

#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/wx/OrdDiamondDialog.h"
#include "Brodaline/shapeconv/wx/OrdMirrorDlg.h"

// Drives the Invert dialog, once from a diamond dialog's own button and once standing alone. The
// first test opens it twice from the same parent: a tick that is cancelled must leave the model
// alone, while a tick confirmed with OK must reach the model and change the converted design. The
// second test feeds the dialog a long pattern directly and scrolls its drawing. Each step waits
// for the state it needs before the next one relies on it.
TEST_F(DialogTest, InvertTakesBothFlagsBackOnOkOnly) {
    COrdShapeDialog* dialog = Open(ORD_SHAPE_DIAMOND, ZigzagFile());
    ASSERT_NE(dialog, nullptr);
    COrdDiamondModel& model = static_cast<COrdDiamondDialog*>(dialog)->GetModel();
    ClickControl(dialog, 1151);
    ASSERT_TRUE(guitest::WaitFor([&] { return Ctl(1270)->IsEnabled(); }));
    const CEmbData& before = dialog->Controller().PreviewDesign();
    // The words are copied because the design is read again through the same controller after OK;
    // the copy keeps the old state for the last comparison.
    const std::vector<std::uint16_t> words(before.Words().begin(), before.Words().end());

    // Cancel: the flags stay.
    WhenShown<COrdMirrorDlg> cancel([&](COrdMirrorDlg& invert) {
        ClickControl(&invert, 1271);
        ClickControl(&invert, wxID_CANCEL);
    });
    // The handler is set up before this click, so it is already waiting when the dialog appears.
    ClickControl(dialog, 1270);
    ASSERT_TRUE(guitest::WaitFor([&] { return cancel.Done(); }));
    EXPECT_EQ(model.m_widthMirror, 0);

    // OK: both flags come back and the design is converted again.
    int pointsAfterCheck = 0;
    WhenShown<COrdMirrorDlg> ok([&](COrdMirrorDlg& invert) {
        // An unticked box on the second opening shows that the cancelled tick was not carried
        // over.
        EXPECT_FALSE(wxDynamicCast(invert.FindWindow(1271), wxCheckBox)->GetValue());
        const int lateral = invert.Preview().Points()[0].lateral;
        ClickControl(&invert, 1271);
        // Mirroring the width negates the lateral value, so a first point at 18 would move to -18.
        guitest::WaitFor([&] { return invert.Preview().Points()[0].lateral == -lateral; });
        pointsAfterCheck = invert.Preview().PointCount();
        EXPECT_TRUE(guitest::SaveScreenshot(&invert, "invert-width-mirror"));
        ClickControl(&invert, wxID_OK);
    });
    ClickControl(dialog, 1270);
    ASSERT_TRUE(guitest::WaitFor([&] { return ok.Done(); }));
    EXPECT_GT(pointsAfterCheck, 0);
    EXPECT_EQ(model.m_widthMirror, 1);
    EXPECT_EQ(model.m_lengthMirror, 0);
    const CEmbData& after = dialog->Controller().PreviewDesign();
    // A flag in the model alone is not enough; differing words prove that the design was converted
    // again.
    EXPECT_NE(std::vector<std::uint16_t>(after.Words().begin(), after.Words().end()), words);
}

TEST_F(DialogTest, InvertDrawingScrollsAPatternLongerThanItsArea) {
    std::vector<shapetest::StxRecord> records{shapetest::Mark(3)};
    // Sixty records of 18 add up to 1080 in the second value, while the first swings between 18
    // and -18.
    for (int i = 0; i < 60; ++i) {
        records.push_back(shapetest::St(i % 2 == 0 ? 18 : -18, 18));
    }
    records.insert(records.end(), {shapetest::Mark(4), shapetest::St(0, 18), shapetest::Mark(0), shapetest::St(0, 0)});
    const std::vector<std::uint8_t> stx = shapetest::MakeStx(records);
    COrdMirrorDlg invert(nullptr, stx.data(), stx.size());
    // Shown modeless, the dialog returns control here, so the test can click in it directly.
    invert.ShowModeless();
    guitest::ShowAndWait(&invert);
    auto* bar = wxDynamicCast(invert.FindWindow(1166), wxScrollBar);
    EXPECT_TRUE(bar->IsEnabled());
    // The click lands 4 pixels above the bar's lower end, which has to move the position up from
    // 0.
    guitest::Click(bar, {bar->GetClientSize().x / 2, bar->GetClientSize().y - 4});
    EXPECT_TRUE(guitest::WaitFor([&] { return invert.Preview().m_bar.position > 0; }));
    EXPECT_TRUE(guitest::SaveScreenshot(&invert, "invert-scrolled"));
    invert.Hide();
}
