// The two and three letter monogram dialog driven through the X server.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/wx/MonoLettersDialog.h"
#include "tests/lettering/LetteringTestFonts.h"
#include "tests/lettering/wx/LetteringTestFrame.h"
#include "tests/lettering/wx/ModalScenario.h"
#include "tests/lettering/wx/ToolkitMessageBoxes.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"

namespace {

// Gives each test its own font folder, message recorder and main frame. Tests of the modeless path
// call Open; those that need a modal result construct the dialog themselves and store it in
// m_dialog, so that Press and TearDown still find it.
class MonoLettersGui : public ::testing::Test {
protected:
    void SetUp() override {
        letteringfonts::WriteFonts(m_fonts.Path());
        m_frame = new LetteringTestFrame(m_fonts.Path());
        guitest::ShowAndWait(m_frame);
    }
    // The dialog goes before the frame that is its parent. Destroy on a top-level window only
    // schedules the deletion, so the pump lets the event loop carry it out while the font folder
    // still exists.
    void TearDown() override {
        if (m_dialog) m_dialog->Destroy();
        m_frame->Destroy();
        guitest::Pump(20);
    }

    // Shows the dialog without ShowModal, so the test body keeps control and can mix input with
    // checks.
    CMonoLettersDialog& Open(int kind) {
        m_dialog = new CMonoLettersDialog(m_frame, kind, m_frame, m_frame->m_dataFolder);
        guitest::ShowAndWait(m_dialog);
        return *m_dialog;
    }
    // Finds the button by its XRC name and clicks its centre. A missing button is a fatal failure,
    // but that ends only this helper; the calling test goes on.
    void Press(const char* name) {
        auto* button = XRCCTRL(*m_dialog, name, wxButton);
        ASSERT_NE(button, nullptr) << name;
        guitest::Click(button, wxPoint(button->GetClientSize().GetWidth() / 2, button->GetClientSize().GetHeight() / 2));
    }
    wxWindow* OK() { return m_dialog->FindWindow(wxID_OK); }

    TempFolder m_fonts;
    RecordingMessages m_messages;
    LetteringTestFrame* m_frame = nullptr;
    CMonoLettersDialog* m_dialog = nullptr;
};

TEST_F(MonoLettersGui, AFramedThreeLetterMonogramIsInserted) {
    CMonoLettersDialog& dialog = Open(MONOGRAM_THREE_LETTERS);
    CMonoLettersModel& model = dialog.Model();
    EXPECT_TRUE(model.m_bMeasured);
    Press("IDC_FRAME_3");
    // Clicks reach the dialog as events some time later, so the test waits for the model to change
    // instead of checking it at once.
    ASSERT_TRUE(guitest::WaitFor([&] { return model.m_bFrame == 1; }));
    Press("IDC_LETTER_J");
    Press("IDC_LETTER_K");
    guitest::Pump(50);
    // Runs the update handlers now, so that the state of OK matches the model. With J and K only
    // two of the three letters are there, and OK must still be disabled.
    dialog.UpdateWindowUI();
    EXPECT_FALSE(OK()->IsEnabled());
    guitest::Type("l");  // typed on the keyboard: its capital
    ASSERT_TRUE(guitest::WaitFor([&] { return model.Letters().size() == 3; }));
    EXPECT_EQ(model.Letters(), (std::vector<char16_t>{u'J', u'K', u'L'}));
    guitest::Pump(50);
    dialog.UpdateWindowUI();
    EXPECT_TRUE(OK()->IsEnabled());
    ASSERT_TRUE(guitest::SaveScreenshot(&dialog, "monogram_dialog_three_letters"));

    // A click on the first letter of the preview moves the caret before it.
    const wxSize preview = dialog.GetPreview()->GetClientSize();
    // With a frame chosen the first letter has index 1, whereas Home in the unframed test below
    // goes to caret 0. The click is aimed at the middle of that letter's span.
    const tagPreviewSpan first = model.CaretSpan(1, preview.GetWidth(), preview.GetHeight());
    guitest::Click(dialog.GetPreview(), wxPoint(first.left + first.width / 2, preview.GetHeight() / 2));
    EXPECT_TRUE(guitest::WaitFor([&] { return model.m_nCaret == 1; }));

    // The dialog runs modeless here, so success shows as a node in the layout and a hidden dialog,
    // not as a return code.
    Press("wxID_OK");
    ASSERT_TRUE(guitest::WaitFor([&] { return m_frame->m_document.m_layout.m_nodes.size() == 1; }));
    EXPECT_FALSE(dialog.IsShown());
    auto* sent = dynamic_cast<CEmbCompData*>(m_frame->m_document.m_layout.m_nodes[0]);
    ASSERT_NE(sent, nullptr);
    // Three letters and the frame make four entries.
    EXPECT_EQ(sent->m_chars.size(), 4u);
    EXPECT_EQ(sent->m_hasFrame, 1);
    EXPECT_EQ(sent->m_monogramKind, 2);
    EXPECT_TRUE(m_messages.shown.empty());
}

// Shift, Ctrl or both held with an editing key change nothing of what the key does.
TEST_F(MonoLettersGui, TheEditingKeysActWithModifiersHeld) {
    CMonoLettersDialog& dialog = Open(MONOGRAM_THREE_LETTERS);
    CMonoLettersModel& model = dialog.Model();
    Press("IDC_LETTER_A");
    Press("IDC_LETTER_B");
    Press("IDC_LETTER_C");
    ASSERT_TRUE(guitest::WaitFor([&] { return model.Letters().size() == 3; }));
    // Each row starts from the state the row before it left. From ABC with the caret at 3, Left
    // gives 2, Home 0 and Right 1; Delete then removes B and the caret stays at 1. End moves to 2,
    // Back Space removes C, Up changes nothing, Left goes to 0 and the last Delete removes A.
    const struct {
        int key;
        int modifiers;
        const char16_t* letters;  // afterwards
        int caret;
    } steps[] = {
        {WXK_LEFT, wxMOD_SHIFT, u"ABC", 2},
        {WXK_HOME, wxMOD_CONTROL, u"ABC", 0},
        {WXK_RIGHT, wxMOD_SHIFT | wxMOD_CONTROL, u"ABC", 1},
        {WXK_DELETE, wxMOD_SHIFT, u"AC", 1},
        {WXK_END, wxMOD_SHIFT, u"AC", 2},
        {WXK_BACK, wxMOD_CONTROL, u"A", 1},
        {WXK_UP, wxMOD_SHIFT, u"A", 1},
        {WXK_LEFT, wxMOD_CONTROL, u"A", 0},
        {WXK_DELETE, wxMOD_SHIFT | wxMOD_CONTROL, u"", 0},
    };
    for (const auto& step : steps) {
        guitest::Key(step.key, step.modifiers);
        // The length is counted up to the terminator, so the empty literal of the last row becomes
        // an empty vector.
        const std::vector<char16_t> letters(step.letters, step.letters + std::char_traits<char16_t>::length(step.letters));
        EXPECT_TRUE(guitest::WaitFor([&] { return model.Letters() == letters && model.m_nCaret == step.caret; },
                                     std::chrono::seconds(2)))
            << "key " << step.key << " with " << step.modifiers << ": " << model.Letters().size() << " letters, caret "
            << model.m_nCaret;
    }
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_TRUE(m_messages.shown.empty());
}

// Letters typed on the keyboard and Enter, with or without Shift or Ctrl, press OK: the monogram
// goes into the layout and the dialog ends. Before the letters are complete Enter does nothing.
TEST_F(MonoLettersGui, EnterPressesOKWhateverTheModifiersHeld) {
    // The casts turn the wxWidgets enumerators into plain ints, the type that the loop variable
    // and the key helper work with.
    for (int modifiers : {int(wxMOD_NONE), int(wxMOD_SHIFT), int(wxMOD_CONTROL)}) {
        SCOPED_TRACE(modifiers);
        // Empties the layout, so that the count of one node below belongs to this round alone.
        m_frame->m_document.m_layout.RemoveAll();
        m_dialog = new CMonoLettersDialog(m_frame, MONOGRAM_TWO_LETTERS, m_frame, m_frame->m_dataFolder);
        // The scenario has to exist before ShowModal, which blocks until the dialog ends. Its
        // timer fires inside the dialog's own event loop and runs the steps there.
        ModalScenario<CMonoLettersDialog> scenario([&](CMonoLettersDialog& dialog) {
            guitest::Type("c");
            ASSERT_TRUE(guitest::WaitFor([&] { return dialog.Model().Letters().size() == 1; }));
            guitest::Key(WXK_RETURN, modifiers);  // OK is not enabled yet
            EXPECT_TRUE(dialog.IsModal());
            guitest::Type("d");
            ASSERT_TRUE(guitest::WaitFor([&] { return dialog.Model().CanSend(); }));
            guitest::Key(WXK_RETURN, modifiers);
            // Enter must end the dialog by itself. If it did not, the scenario would close it with
            // wxID_CANCEL and the comparison with wxID_OK below would fail as well.
            EXPECT_TRUE(guitest::WaitFor([&] { return !dialog.IsModal(); }, std::chrono::seconds(3)));
        });
        EXPECT_EQ(m_dialog->ShowModal(), wxID_OK);
        // Ran is set just before the steps start, so it proves that the dialog was found; the
        // steps report their own failures.
        EXPECT_TRUE(scenario.Ran());
        EXPECT_EQ(m_frame->m_document.m_layout.m_nodes.size(), 1u);
        m_dialog->Destroy();
        // Cleared so that TearDown does not destroy the same dialog a second time.
        m_dialog = nullptr;
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

// A message shown while the dialog runs is the dialog's: it opens over it, and the dialog stays
// in front of the main window afterwards (also where no window manager keeps it there).
TEST_F(MonoLettersGui, ItsMessageBoxesLeaveItInFront) {
    ToolkitMessageBoxes boxes(m_frame);
    m_dialog = new CMonoLettersDialog(m_frame, MONOGRAM_TWO_LETTERS, m_frame, m_frame->m_dataFolder);
    ModalScenario<CMonoLettersDialog> scenario([&](CMonoLettersDialog& dialog) {
        guitest::Type("ab");
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.Model().CanSend(); }));
        // A and B fill the two places, so C is refused with a single message box and the letters
        // stay as they were. The owner recorded for that box must be the dialog, not the frame.
        guitest::Type("c");  // one letter too many
        EXPECT_TRUE(guitest::WaitFor([&] { return boxes.owners.size() == 1; }));
        guitest::Pump(100);
        EXPECT_EQ(boxes.owners, (std::vector<wxWindow*>{&dialog}));
        EXPECT_TRUE(guitest::IsShownAbove(&dialog, m_frame));
        EXPECT_EQ(dialog.Model().Letters(), (std::vector<char16_t>{u'A', u'B'}));
        // Ends the dialog within the steps, otherwise the scenario would report it as left open.
        Press("wxID_CANCEL");
    });
    m_dialog->ShowModal();
    EXPECT_TRUE(scenario.Ran());
}

// Follows a complete monogram up to an insert that the frame turns down: InsertLetters returns
// false and the layout stays empty, yet the dialog still closes with wxID_OK.
TEST_F(MonoLettersGui, OKAfterARefusalEndsTheDialog) {
    // Set before the dialog opens, so the layout already has the small extents when the monogram
    // is sent.
    m_frame->m_document.SetHoop(33);  // 6 x 6 mm
    m_dialog = new CMonoLettersDialog(m_frame, MONOGRAM_TWO_LETTERS, m_frame, m_frame->m_dataFolder);
    ModalScenario<CMonoLettersDialog> scenario([&](CMonoLettersDialog& dialog) {
        CMonoLettersModel& model = dialog.Model();
        Press("IDC_LETTER_A");
        Press("IDC_LETTER_B");
        ASSERT_TRUE(guitest::WaitFor([&] { return model.CanSend(); }));
        // The editing keys of the dialog: Back Space, then a digit that the font lacks.
        guitest::Key(WXK_BACK);
        ASSERT_TRUE(guitest::WaitFor([&] { return model.Letters().size() == 1; }));
        guitest::Type("5");
        // A refused character leaves the letters unchanged, so there is no new state to wait for
        // and a fixed pause is used.
        guitest::Pump(50);
        EXPECT_EQ(model.Letters(), (std::vector<char16_t>{u'A'}));
        ASSERT_TRUE(guitest::SaveScreenshot(&dialog, "monogram_dialog_placeholder"));
        Press("IDC_LETTER_B");
        ASSERT_TRUE(guitest::WaitFor([&] { return model.CanSend(); }));
        guitest::Pump(50);
        dialog.UpdateWindowUI();
        ASSERT_TRUE(guitest::SaveScreenshot(&dialog, "monogram_dialog_too_large"));
        Press("wxID_OK");
        EXPECT_TRUE(guitest::WaitFor([&] { return !dialog.IsModal(); }, std::chrono::seconds(3)));
    });
    EXPECT_EQ(m_dialog->ShowModal(), wxID_OK);  // ended by OK although the frame refused
    EXPECT_TRUE(scenario.Ran());
    // The order matters: the first message comes from typing the digit, the second from the frame
    // when OK sends the monogram.
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[0].text, u"The character (5) cannot be converted.");
    EXPECT_EQ(m_messages.shown[1].text, u"The embroidery design is larger than the hoop size.");
    EXPECT_TRUE(m_frame->m_document.m_layout.m_nodes.empty());
}

} // namespace
