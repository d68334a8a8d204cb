// The family's behaviour through the polygon dialog, driven by real clicks and keys.
#include "DialogTestSupport.h"

#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "Brodaline/shapeconv/OrdPolygonModel.h"
#include "Brodaline/shapeconv/wx/OrdPolygonDialog.h"

namespace {

// Runs the square's dialog through sizing, converting, zooming and changing its pattern. The
// fixture opens a fresh dialog on a zigzag file before each test and keeps pointers to it and its
// model, so both are valid only while that dialog exists. The tests act through controls, wait
// until the effect shows, then compare the model with the edits, the messages and the images
// received by the sink.
class PolygonDialogTest : public DialogTest {
protected:
    void SetUp() override {
        dialog = Open(ORD_SHAPE_SQUARE, ZigzagFile());
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // both pointers without checking them.
        ASSERT_NE(dialog, nullptr);
        // The cast is unchecked and relies on the square being opened as a COrdPolygonDialog.
        model = &static_cast<COrdPolygonDialog*>(dialog)->GetModel();
    }
    COrdShapeDialog* dialog = nullptr;
    COrdPolygonModel* model = nullptr;
};

}  // namespace

TEST_F(PolygonDialogTest, TypingASizeConvertsAgainAndWritesTheMeasuredSizesBack) {
    EXPECT_EQ(dialog->GetTitle(), "Convert STX File(Square)");
    EXPECT_TRUE(Ctl<wxRadioButton>(1196)->GetValue());
    EXPECT_TRUE(Ctl(1171)->IsEnabled());
    EXPECT_FALSE(Ctl(1172)->IsEnabled());
    TypeInto(dialog, 1171, "50");
    // Waiting for both values covers the way in and the way back: 50 reaches the model as the
    // width, and the conversion then writes the height of 50 into the other edit.
    ASSERT_TRUE(guitest::WaitFor([&] { return model->m_sizeWidth == 50 && Text(1172) == "50"; }));
    EXPECT_EQ(Text(1154), "50");  // the side of a square
    // The width is padded to three places, so the ten characters end just before the height.
    EXPECT_EQ(Text(1170).substr(0, 10), "W :  50 x ");

    ClickControl(dialog, 1197);  // size by height: only its edit is enabled
    EXPECT_TRUE(guitest::WaitFor([&] { return Ctl(1172)->IsEnabled() && !Ctl(1171)->IsEnabled(); }));
    EXPECT_EQ(model->m_sizeKind, ORD_SIZE_HEIGHT);

    // The upper half of the arrows steps the height up by one.
    wxWindow* arrows = Ctl(1173);
    guitest::Click(arrows, {arrows->GetClientSize().x / 2, 3});
    // The width edit is disabled by now but still shows the measured size, so it follows the
    // height from 50 to 51.
    EXPECT_TRUE(guitest::WaitFor([&] { return model->m_sizeHeight == 51 && Text(1171) == "51"; }));
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "polygon-square-typed"));
}

TEST_F(PolygonDialogTest, ConvertSendsEachTimeAndSnapsAWidthOutOfRange) {
    ClickControl(dialog, 1000);
    ClickControl(dialog, 1000);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_host.sink.images.size() == 2; }));
    // Nothing changed between the two clicks, so the second must send the same image again instead
    // of being dropped as a repeat.
    EXPECT_EQ(m_host.sink.images[0], m_host.sink.images[1]);
    EXPECT_TRUE(dialog->IsShown());  // the dialog stays open

    EXPECT_FALSE(Ctl(1160)->IsEnabled());
    ClickControl(dialog, 1151);
    ASSERT_TRUE(guitest::WaitFor([&] { return Ctl(1160)->IsEnabled() && Ctl(1159)->IsEnabled(); }));
    TypeInto(dialog, 1160, "5");
    EXPECT_TRUE(guitest::WaitFor([&] { return !Ctl(1000)->IsEnabled(); }));  // 5 % gives no design
    EXPECT_TRUE(Ctl(1295)->IsShown());
    EXPECT_FALSE(Ctl(1152)->IsEnabled());  // nor a Change
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "polygon-no-design"));
    // Convert is disabled; its keyboard shortcut still reaches it as the default button.
    dialog->Controller().OnConvert();
    // The count is still 2, so the refused Convert sent nothing. It gave one message and moved the
    // width from 5 to 10, the nearer end of the range, which yields a design and enables the
    // button again.
    EXPECT_EQ(m_host.sink.images.size(), 2u);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"Enter an integer between 10 and 120.");
    EXPECT_TRUE(guitest::WaitFor([&] { return Text(1160) == "10" && Ctl(1000)->IsEnabled(); }));
    EXPECT_EQ(Text(1286), "(0.9 mm)");
}

TEST_F(PolygonDialogTest, ZoomButtonsStopAtTheEnds) {
    for (int i = 0; i < 7; ++i) {
        ClickControl(dialog, 1165);
    }
    EXPECT_TRUE(guitest::WaitFor([&] { return dialog->Controller().Zoom().Index() == 10; }));
    EXPECT_FALSE(Ctl(1165)->IsEnabled());
    EXPECT_TRUE(Ctl(1168)->IsEnabled());
    ASSERT_TRUE(guitest::SaveScreenshot(dialog, "polygon-zoomed-in"));
    // Taken before the click, since only a rise from this position shows that the bar scrolled.
    const int position = dialog->Controller().Zoom().m_horizontal.position;
    wxWindow* bar = Ctl(1167);
    guitest::Click(bar, {bar->GetClientSize().x - 4, bar->GetClientSize().y / 2});  // the bar's right end
    EXPECT_TRUE(guitest::WaitFor([&] { return dialog->Controller().Zoom().m_horizontal.position > position; }));
}

TEST_F(PolygonDialogTest, ChangeAndDropTakeAnotherPatternAndKeepTheOldOneOnFailure) {
    std::vector<std::uint8_t> other = shapetest::BuiltinStx(BUILTIN_STITCH_ZIGZAG);
    // The value is stored low byte first: 0x5E is 94 and 0x01 counts 256, together 350.
    other[0x2E] = 0x5E;  // 350 of 700: width 50 %
    other[0x2F] = 0x01;
    const std::u16string otherPath = WriteStx("other.stx", other);
    // The chooser's answer must be in place before the click that asks for it.
    m_host.answers = {otherPath};
    ClickControl(dialog, 1152);
    EXPECT_TRUE(guitest::WaitFor([&] { return Text(1169) == "other.stx" && Text(1160) == "50"; }));

    // Starting from the accepted pattern, a single changed byte is the sole reason for the
    // refusal.
    std::vector<std::uint8_t> broken = other;
    broken[0x24] = 60;  // not a pattern
    auto* target = dialog->GetDropTarget();
    ASSERT_NE(target, nullptr);
    wxArrayString names;
    names.Add(wxString::FromUTF8(platform::PathFromUtf16(WriteStx("broken.STX", broken)).string()));
    // The drop handler is called directly in place of a real drag. It returns true even for a
    // refused pattern; the refusal shows in the message and the unchanged data.
    EXPECT_TRUE(static_cast<wxFileDropTarget*>(target)->OnDropFiles(10, 10, names));
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(Text(1169), "other.stx");
    EXPECT_EQ(model->m_stxData, other);
}
