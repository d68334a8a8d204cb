// A numeric edit emptied by the user in every shape dialog and the template dialog: the value
// it held stays in force, and leaving the edit or pressing Convert shows the number message
// and gives the edit back its value and the focus.
#include "DialogTestSupport.h"

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "shapeconv/TemplateBuilder.h"

namespace {

class NumberEditTest : public DialogTest {
protected:
    COrdShapeDialog* OpenDialog(int shapeType) {
        if (shapeType != ORD_SHAPE_TEMPLATE) {
            return Open(shapeType, ZigzagFile());
        }
        const std::filesystem::path tpl = m_folder.Path() / "path.vrw";
        EXPECT_TRUE(platform::WriteFileAtomic(tpl, TemplateBuilder().Line(-30, 20, 30, 20).Build()));
        return OpenTemplate(platform::PathToUtf16(tpl), u"3._st");
    }
    std::vector<std::uint16_t> PreviewWords() const {
        const auto words = m_dialog->Controller().PreviewDesign().Words();
        return {words.begin(), words.end()};
    }
    // Empties the focused edit with the keyboard and lets its preview run.
    void EmptyFocusedEdit() {
        guitest::Key('a', wxMOD_CONTROL);
        guitest::Key(WXK_BACK);
        guitest::Pump(150);
        m_dialog->Controller().FinishPreview();
        guitest::Pump(50);
    }
};

}  // namespace

TEST_F(NumberEditTest, AnEmptiedEditKeepsItsValueAndTellsItWhenLeftOrConverted) {
    const struct {
        int shapeType;
        int edit;
        const char16_t* message;
    } cases[] = {
        {ORD_SHAPE_CIRCLE, 1191, u"Please enter an integer."},
        {ORD_SHAPE_ELLIPSE, 1172, u"Please enter an integer."},
        {ORD_SHAPE_SQUARE, 1171, u"Please enter an integer."},
        {ORD_SHAPE_DIAMOND, 1171, u"Please enter an integer."},
        {ORD_SHAPE_STRAIGHT, 1154, u"Please enter an integer."},
        {ORD_SHAPE_TAPERING, 1187, u"Please enter a number."},  // the angle is a real number
        {ORD_SHAPE_LIPS, 1154, u"Please enter an integer."},
        {ORD_SHAPE_STAR, 1171, u"Please enter an integer."},
        {ORD_SHAPE_SPIRAL, 1157, u"Please enter an integer."},
        {ORD_SHAPE_TEMPLATE, 1288, u"Please enter an integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(OrdShapeName(c.shapeType));
        m_messages.shown.clear();
        m_host.sink.images.clear();
        COrdShapeDialog* dialog = OpenDialog(c.shapeType);
        ASSERT_NE(dialog, nullptr);
        wxTextCtrl* edit = Ctl<wxTextCtrl>(c.edit);
        ASSERT_TRUE(edit != nullptr && edit->IsEnabled());
        const std::string before = Text(c.edit);
        const std::vector<std::uint16_t> design = PreviewWords();
        ASSERT_TRUE(dialog->Controller().CanConvert());

        // While the user types, the empty edit stays empty and the design is that of its value.
        ClickControl(dialog, c.edit);
        EmptyFocusedEdit();
        EXPECT_EQ(Text(c.edit), "");
        EXPECT_TRUE(dialog->Controller().CanConvert());
        EXPECT_EQ(PreviewWords(), design);
        EXPECT_TRUE(m_messages.shown.empty());

        // Leaving it for the next control.
        guitest::Key(WXK_TAB);
        ASSERT_TRUE(guitest::WaitFor([&] { return !m_messages.shown.empty(); }));
        EXPECT_EQ(m_messages.shown[0].text, c.message);
        EXPECT_EQ(m_messages.shown[0].caption, u"Brodaline");
        EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == edit; }));
        EXPECT_EQ(Text(c.edit), before);
        EXPECT_EQ(edit->GetStringSelection(), edit->GetValue());  // selected, ready to be typed over

        // Convert (Enter presses it) sends nothing while the edit is empty.
        EmptyFocusedEdit();
        guitest::Key(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 2; }));
        EXPECT_EQ(m_messages.shown[1].text, c.message);
        EXPECT_TRUE(guitest::WaitFor([&] { return Text(c.edit) == before && wxWindow::FindFocus() == edit; }));
        guitest::Pump(100);
        EXPECT_TRUE(m_host.sink.images.empty());
        if (c.shapeType == ORD_SHAPE_SQUARE) {
            ASSERT_TRUE(guitest::SaveScreenshot(dialog, "square-emptied-size-told"));
        }

        // The arrow keys of an emptied edit step from the value it kept; a click on Convert
        // then converts.
        EmptyFocusedEdit();
        guitest::Key(WXK_UP);
        EXPECT_TRUE(guitest::WaitFor([&] { return Text(c.edit) == std::to_string(std::stoi(before) + 1); }));
        ClickControl(dialog, 1000);
        EXPECT_TRUE(guitest::WaitFor([&] { return m_host.sink.images.size() == 1; }));
        EXPECT_EQ(m_messages.shown.size(), 2u);
        TearDown();
    }
}

TEST_F(NumberEditTest, ClickingConvertTellsItOnceAndClosingTellsNothing) {
    COrdShapeDialog* dialog = OpenDialog(ORD_SHAPE_CIRCLE);
    ASSERT_NE(dialog, nullptr);
    ClickControl(dialog, 1157);
    EmptyFocusedEdit();
    ClickControl(dialog, 1000);
    EXPECT_TRUE(guitest::WaitFor([&] { return Text(1157) == "360" && wxWindow::FindFocus() == Ctl(1157); }));
    guitest::Pump(200);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"Please enter an integer.");
    EXPECT_TRUE(m_host.sink.images.empty());

    EmptyFocusedEdit();
    ClickControl(dialog, wxID_CANCEL);
    EXPECT_TRUE(guitest::WaitFor([&] { return !dialog->IsShown(); }));
    guitest::Pump(200);
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_TRUE(m_host.sink.images.empty());
}
