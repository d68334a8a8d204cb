// A numeric edit emptied by the user in every shape dialog and the template dialog: the value
// it held stays in force, the edit keeps what the user typed, and the number message comes at
// the change and again at every later preview or Convert while the edit holds no number.
#include "DialogTestSupport.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "Brodaline/shapeconv/OrdShapeGallery.h"
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"
#include "platform/wx/WxMessageService.h"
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
        Settle();
    }
    void Settle() {
        guitest::Pump(150);
        m_dialog->Controller().FinishPreview();
        guitest::Pump(50);
    }
};

}  // namespace

TEST_F(NumberEditTest, AnEmptiedEditKeepsItsValueAndItsTextAndIsToldAtEachChangeAndPreview) {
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
        const auto toldTimes = [&](std::size_t count) {
            return guitest::WaitFor([&] { return m_messages.shown.size() == count; }) &&
                   m_messages.shown.back().text == c.message && m_messages.shown.back().caption == u"Brodaline";
        };

        // The change that empties the edit is told at once; the edit stays empty, has the focus,
        // and the design is that of the value it kept.
        ClickControl(dialog, c.edit);
        EmptyFocusedEdit();
        EXPECT_TRUE(toldTimes(1));
        EXPECT_EQ(Text(c.edit), "");
        EXPECT_EQ(wxWindow::FindFocus(), edit);
        EXPECT_TRUE(dialog->Controller().CanConvert());
        EXPECT_EQ(PreviewWords(), design);

        // Keys that change nothing tell nothing; leaving the edit for the next control neither.
        guitest::Key(WXK_BACK);
        guitest::Type("x");
        guitest::Key(WXK_TAB);
        Settle();
        EXPECT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(Text(c.edit), "");

        // A later preview (a zoom step) tells it again and gives the edit the focus back.
        ClickControl(dialog, 1165);
        EXPECT_TRUE(toldTimes(2));
        EXPECT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == edit; }));
        EXPECT_EQ(Text(c.edit), "");
        if (c.shapeType == ORD_SHAPE_SQUARE) {
            ASSERT_TRUE(guitest::SaveScreenshot(dialog, "square-emptied-size-told"));
        }

        // Convert (Enter presses it) tells it once more and sends nothing.
        guitest::Key(WXK_RETURN);
        EXPECT_TRUE(toldTimes(3));
        guitest::Pump(100);
        EXPECT_EQ(m_messages.shown.size(), 3u);
        EXPECT_TRUE(m_host.sink.images.empty());
        EXPECT_EQ(Text(c.edit), "");

        // The arrow keys of an emptied edit step from the value it kept; a click on Convert
        // then converts without a message.
        guitest::Key(WXK_UP);
        EXPECT_TRUE(guitest::WaitFor([&] { return Text(c.edit) == std::to_string(std::stoi(before) + 1); }));
        ClickControl(dialog, 1000);
        EXPECT_TRUE(guitest::WaitFor([&] { return m_host.sink.images.size() == 1; }));
        EXPECT_EQ(m_messages.shown.size(), 3u);
        TearDown();
    }
}

// The pattern width's label reads the edit: an emptied edit counts as 0 (the family's label
// starts at 10 %, the template's at 0 %), while the width in force stays the one kept.
TEST_F(NumberEditTest, TheWidthLabelFollowsTheEditAndAPastedTextThatIsNoNumberIsToldAtTheChange) {
    const struct {
        int shapeType;
        const char* emptied;
    } cases[] = {{ORD_SHAPE_CIRCLE, "(0.9 mm)"}, {ORD_SHAPE_TEMPLATE, "(0.0 mm)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(OrdShapeName(c.shapeType));
        m_messages.shown.clear();
        COrdShapeDialog* dialog = OpenDialog(c.shapeType);
        ASSERT_NE(dialog, nullptr);
        const int width = dialog->Controller().Model().m_widthPercent;
        ClickControl(dialog, 1151);
        ASSERT_TRUE(guitest::WaitFor([&] { return Ctl(1160)->IsEnabled(); }));
        TypeInto(dialog, 1160, "50");
        EXPECT_TRUE(guitest::WaitFor([&] { return Text(1286) == "(4.5 mm)"; }));
        ClickControl(dialog, 1160);
        EmptyFocusedEdit();
        ASSERT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 1; }));
        EXPECT_EQ(Text(1286), c.emptied);
        EXPECT_EQ(dialog->Controller().Model().m_widthPercent, 50);
        guitest::Pump(50);
        EXPECT_EQ(Text(1286), c.emptied);  // also after the preview came back

        // Letters come in only by pasting; the change tells them as it tells an empty edit.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject("1x"));
            wxTheClipboard->Close();
        }
        ClickControl(dialog, 1160);
        guitest::Key('a', wxMOD_CONTROL);
        guitest::Key('v', wxMOD_CONTROL);
        Settle();
        EXPECT_TRUE(guitest::WaitFor([&] { return Text(1160) == "1x" && m_messages.shown.size() == 2; }));
        EXPECT_EQ(m_messages.shown.back().text, u"Please enter an integer.");
        EXPECT_EQ(Text(1286), c.emptied);
        EXPECT_EQ(dialog->Controller().Model().m_widthPercent, 50);
        EXPECT_NE(width, 50);
        TearDown();
    }
}

// The Layout pictures of a line exchange the dialog's data without converting: a click on one
// tells an emptied edit too, and the size text still turns.
TEST_F(NumberEditTest, ALinesLayoutPictureTellsAnEmptiedEditAndStillTurnsTheSize) {
    COrdShapeDialog* dialog = OpenDialog(ORD_SHAPE_STRAIGHT);
    ASSERT_NE(dialog, nullptr);
    const std::string horizontal = Text(1170);
    ClickControl(dialog, 1154);
    EmptyFocusedEdit();
    ASSERT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 1; }));
    ClickControl(dialog, 1048);
    EXPECT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 2 && Text(1170) != horizontal; }));
    guitest::Pump(200);
    EXPECT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1].text, u"Please enter an integer.");
    EXPECT_EQ(Text(1154), "");
}

// Every change tells it once: the emptying, then Convert; Close tells nothing.
TEST_F(NumberEditTest, EachChangeTellsItOnceAndClosingTellsNothing) {
    COrdShapeDialog* dialog = OpenDialog(ORD_SHAPE_CIRCLE);
    ASSERT_NE(dialog, nullptr);
    ClickControl(dialog, 1157);
    EmptyFocusedEdit();
    ASSERT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 1; }));
    ClickControl(dialog, 1000);
    EXPECT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 2 && wxWindow::FindFocus() == Ctl(1157); }));
    guitest::Pump(200);
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1].text, u"Please enter an integer.");
    EXPECT_EQ(Text(1157), "");
    EXPECT_TRUE(m_host.sink.images.empty());

    ClickControl(dialog, wxID_CANCEL);
    EXPECT_TRUE(guitest::WaitFor([&] { return !dialog->IsShown(); }));
    guitest::Pump(200);
    EXPECT_EQ(m_messages.shown.size(), 2u);
    EXPECT_TRUE(m_host.sink.images.empty());
}

namespace {

// The toolkit's message boxes as a person meets them: each one answered with Return once it is
// on the screen (the first one pictured); how many came and how many were open at once.
class AnsweredBoxes : public wxModalDialogHook {
public:
    AnsweredBoxes() {
        Register();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!m_open.empty() && guitest::AnswerMessageBox(m_open.back(), WXK_RETURN, m_picture)) {
                m_picture.clear();
            }
        });
        m_timer.Start(50);
    }
    ~AnsweredBoxes() override { m_timer.Stop(); }

    int opened = 0;
    std::size_t mostAtOnce = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxMessageDialogBase*>(dialog) != nullptr) {
            ++opened;
            m_open.push_back(dialog);
            mostAtOnce = std::max(mostAtOnce, m_open.size());
        }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override { std::erase(m_open, dialog); }

private:
    wxTimer m_timer;
    std::vector<wxDialog*> m_open;
    std::string m_picture = "star-emptied-size-message-box";
};

}  // namespace

// With the toolkit's own message box: the change that empties an edit opens one box, a later
// preview one more, typed digits none; never a box over another, and after each the edit has
// the focus again.
TEST_F(NumberEditTest, TheToolkitsMessageBoxComesOncePerChangeAndNeverOverAnother) {
    COrdShapeDialog* dialog = OpenDialog(ORD_SHAPE_STAR);
    ASSERT_NE(dialog, nullptr);
    wxTextCtrl* edit = Ctl<wxTextCtrl>(1171);
    platform::WxMessageService boxes;
    boxes.SetOwner(dialog);
    platform::SetCurrentMessages(&boxes);
    {
        AnsweredBoxes answered;
        ClickControl(dialog, 1171);
        guitest::Key('a', wxMOD_CONTROL);
        guitest::Key(WXK_BACK);
        EXPECT_TRUE(guitest::WaitFor([&] { return answered.opened == 1 && wxWindow::FindFocus() == edit; }));
        guitest::Pump(400);
        EXPECT_EQ(answered.opened, 1);
        EXPECT_EQ(Text(1171), "");

        ClickControl(dialog, 1165);
        EXPECT_TRUE(guitest::WaitFor([&] { return answered.opened == 2 && wxWindow::FindFocus() == edit; }));
        guitest::Pump(400);
        guitest::Type("60");
        EXPECT_TRUE(guitest::WaitFor(
            [&] { return dynamic_cast<COrdSizedShapeModel&>(dialog->Controller().Model()).m_sizeWidth == 60; }));
        guitest::Pump(400);
        EXPECT_EQ(answered.opened, 2);
        EXPECT_EQ(answered.mostAtOnce, 1u);
    }
    platform::SetCurrentMessages(&m_messages);
    EXPECT_TRUE(m_messages.shown.empty());
}
