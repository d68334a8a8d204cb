// The Monogram pane and its letter window driven through the X server: typing, editing keys,
// clicks, fonts and sizes, Enter into the layout and undo.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include "Brodaline/lettering/LetterFontTypes.h"
#include "tests/lettering/LetteringTestFonts.h"
#include "tests/lettering/wx/LetteringTestFrame.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/wx/GuiTest.h"

namespace {

// Starts each test with the letter window focused and empty, in the frame's initial font and size.
// Letter and Model go through the frame on each call, so the fixture keeps no window pointer other
// than the frame's.
class MonogramPaneGui : public ::testing::Test {
protected:
    void SetUp() override {
        letteringfonts::WriteFonts(m_fonts.Path());
        m_frame = new LetteringTestFrame(m_fonts.Path());
        guitest::ShowAndWait(m_frame);
        // Typed keys go to the window that has the focus, so the click has to take effect before a
        // test types. If the wait fails, the test body is skipped but TearDown still runs.
        guitest::Click(Letter(), wxPoint(20, 20));
        ASSERT_TRUE(guitest::WaitFor([&] { return Letter()->HasFocus(); }));
    }
    void TearDown() override {
        m_frame->Destroy();
        guitest::Pump(20);
    }

    CEmbLetter* Letter() { return m_frame->Letter(); }
    CEmbLetterModel& Model() { return Letter()->Model(); }
    // Returns false on a timeout instead of failing, so the caller chooses between ASSERT and
    // EXPECT.
    bool WaitForCount(int n) {
        return guitest::WaitFor([&] { return Model().LetterCount() == n; });
    }

    TempFolder m_fonts;
    RecordingMessages m_messages;
    LetteringTestFrame* m_frame = nullptr;
};

TEST_F(MonogramPaneGui, BrodalineTypedInTwoFontsGoesIntoTheLayoutAndUndoTakesItOut) {
    EXPECT_EQ(m_frame->m_pane->GetCaption()->GetLabel(), "Gothic");
    guitest::Type("Bro");
    // All three letters must have arrived before the font changes, since keys still in the queue
    // would be taken in the new font.
    ASSERT_TRUE(WaitForCount(3));
    m_frame->ChooseFont(1);  // Script
    m_frame->ChooseSize(u"L");
    EXPECT_EQ(m_frame->m_pane->GetCaption()->GetLabel(), "Script");
    guitest::Type("daline");
    ASSERT_TRUE(WaitForCount(9));
    EXPECT_EQ(Model().m_nCaret, 9);
    Letter()->Update();
    ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "monogram_pane_two_fonts"));

    guitest::Key(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_frame->m_document.m_layout.m_nodes.size() == 1; }));
    // The frame's answer empties the window afterwards.
    ASSERT_TRUE(WaitForCount(0));
    EXPECT_EQ(Model().m_nCaret, 0);
    auto* sent = dynamic_cast<CEmbCompData*>(m_frame->m_document.m_layout.m_nodes[0]);
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->m_chars.size(), 9u);
    // Entries keep the font and size in force when they were typed: the first is Gothic at M with
    // 130 percent, the last Script at L with 210 percent.
    EXPECT_EQ(sent->m_chars[0].m_fontType, LETTER_FONT_GOTHIC);
    EXPECT_EQ(sent->m_chars[0].m_sizePercent, 130);
    EXPECT_EQ(sent->m_chars[8].m_fontType, LETTER_FONT_SCRIPT);
    EXPECT_EQ(sent->m_chars[8].m_sizePercent, 210);
    EXPECT_TRUE(sent->m_selected);
    EXPECT_TRUE(m_frame->m_document.m_modified);

    // The insert pushed one record, so a single Undo is enough to empty the layout.
    ASSERT_TRUE(m_frame->m_history.Undo());
    EXPECT_TRUE(m_frame->m_document.m_layout.m_nodes.empty());
    EXPECT_TRUE(m_messages.shown.empty());
}

// ABCD starts with the caret at 4, and two Lefts bring it to 2. Back Space removes B and moves the
// caret to 1, then Delete removes C and leaves it there, so AD remains.
TEST_F(MonogramPaneGui, KeysAndClicksMoveTheCaretAndEditBothCopies) {
    guitest::Type("ABCD");
    ASSERT_TRUE(WaitForCount(4));
    guitest::Key(WXK_LEFT);
    guitest::Key(WXK_LEFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return Model().m_nCaret == 2; }));
    guitest::Key(WXK_BACK);
    ASSERT_TRUE(WaitForCount(3));
    EXPECT_EQ(Model().m_nCaret, 1);
    guitest::Key(WXK_DELETE);
    ASSERT_TRUE(WaitForCount(2));
    // The model holds the text a second time in m_realText, and an edit has to shorten both copies
    // alike.
    EXPECT_EQ(Model().m_realText.m_chars.size(), 2u);
    guitest::Key(WXK_END);
    ASSERT_TRUE(guitest::WaitFor([&] { return Model().m_nCaret == 2; }));
    guitest::Key(WXK_HOME);
    ASSERT_TRUE(guitest::WaitFor([&] { return Model().m_nCaret == 0; }));

    // A click on the second letter puts the caret before it.
    int x = 0;
    // The call returns the width of the letter at index 1 and sets x to its position, so the click
    // lands in the middle of that letter.
    const int width = Model().GetCaretExtent(1, x, Model().m_nZoom);
    guitest::Click(Letter(), wxPoint(10 + x + width / 2, 20));
    EXPECT_TRUE(guitest::WaitFor([&] { return Model().m_nCaret == 1; }));
    // A click far to the right of the text puts the caret after the last letter, here at 2.
    guitest::Click(Letter(), wxPoint(Letter()->GetClientSize().GetWidth() - 5, 20));
    EXPECT_TRUE(guitest::WaitFor([&] { return Model().m_nCaret == 2; }));

    // A space typed into the text, and a letter the font lacks (one message, nothing typed).
    guitest::Type(" ");
    ASSERT_TRUE(WaitForCount(3));
    // A space counts as a letter of its own; it was typed at the end and so has index 2.
    EXPECT_TRUE(Model().m_realText.m_chars[2].m_isSpace);
    // Called directly and not through the keyboard, so the message can be checked at once without
    // waiting.
    Letter()->InsertChar(u'Ж');
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(Model().LetterCount(), 3);
}

// Shift, Ctrl or both held with an editing key change nothing of what the key does.
TEST_F(MonogramPaneGui, TheEditingKeysActWithModifiersHeld) {
    guitest::Type("ABCD");
    ASSERT_TRUE(WaitForCount(4));
    // Rows build on each other, starting from ABCD with the caret at 4. Two Lefts give 2, Back
    // Space removes B, and Delete removes C at caret 1. Up and Down act here like Left and Right,
    // taking the caret from 2 to 1 and back. The last Back Space removes D, so only A is left.
    const struct {
        int key;
        int modifiers;
        int count;  // letters afterwards
        int caret;
    } steps[] = {
        {WXK_LEFT, wxMOD_SHIFT, 4, 3},
        {WXK_LEFT, wxMOD_CONTROL, 4, 2},
        {WXK_BACK, wxMOD_SHIFT, 3, 1},                  // B
        {WXK_DELETE, wxMOD_CONTROL, 2, 1},              // C
        {WXK_HOME, wxMOD_SHIFT, 2, 0},
        {WXK_END, wxMOD_CONTROL, 2, 2},
        {WXK_LEFT, wxMOD_SHIFT | wxMOD_CONTROL, 2, 1},
        {WXK_RIGHT, wxMOD_SHIFT, 2, 2},
        {WXK_UP, wxMOD_SHIFT, 2, 1},
        {WXK_DOWN, wxMOD_CONTROL, 2, 2},
        {WXK_BACK, wxMOD_SHIFT | wxMOD_CONTROL, 1, 1},  // D
    };
    for (const auto& step : steps) {
        guitest::Key(step.key, step.modifiers);
        // Waiting for count and caret together also keeps the next key from being sent before this
        // one has had its effect or timed out.
        EXPECT_TRUE(guitest::WaitFor([&] { return Model().LetterCount() == step.count && Model().m_nCaret == step.caret; },
                                     std::chrono::seconds(2)))
            << "key " << step.key << " with " << step.modifiers << ": " << Model().LetterCount() << " letters, caret "
            << Model().m_nCaret;
    }
    EXPECT_EQ(Model().m_realText.m_chars.size(), 1u);
    Letter()->Update();
    ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "monogram_pane_keys_with_modifiers"));

    guitest::Key(WXK_RETURN, wxMOD_SHIFT);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_frame->m_document.m_layout.m_nodes.size() == 1; }));
    EXPECT_TRUE(WaitForCount(0));
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(MonogramPaneGui, ThePaneLaysOutByItsWidthAndTakesTheStyleContextAlong) {
    const int height = m_frame->GetClientSize().GetHeight();
    // Only the width changes; the height is kept from before.
    m_frame->SetClientSize(600, height);
    guitest::Pump(100);
    const wxRect letter = Letter()->GetRect();
    const wxRect button = m_frame->m_pane->GetKeyboardButton()->GetRect();
    // GetRight is the last column inside the rectangle, so one is added to get the outer edge: 590
    // for a client width of 600.
    EXPECT_EQ(letter.GetRight() + 1, 600 - 10);
    EXPECT_EQ(button.GetRight() + 1, 600 - 10);
    EXPECT_GT(button.GetTop(), letter.GetTop());

    // Checked first, so that the loss of focus after hiding really comes from the hiding.
    EXPECT_TRUE(Letter()->HasFocus());
    m_frame->m_pane->Hide();
    guitest::Pump(50);
    EXPECT_FALSE(m_frame->m_styleShown);
    EXPECT_FALSE(Letter()->HasFocus());
    // Setting a font while the pane is hidden must bring back both the pane and the style context.
    m_frame->m_commands->SetMonogramFont(LETTER_FONT_MICRO_GOTHIC);
    guitest::Pump(50);
    EXPECT_TRUE(m_frame->m_pane->IsShown());
    EXPECT_TRUE(m_frame->m_styleShown);
    EXPECT_EQ(m_frame->m_sizeText, u"M");
    EXPECT_EQ(m_frame->m_pane->GetCaption()->GetLabel(), "Micro Gothic");
}

// A font chosen in the gallery whose file is missing is the font in use without a message:
// the caption names it, and a letter typed in it is refused once, never sewn in the font before.
TEST_F(MonogramPaneGui, AFontWhoseFileIsMissingIsChosenAndRefusesItsLettersWhenTyped) {
    guitest::Type("Ab");
    ASSERT_TRUE(WaitForCount(2));
    // Removed only after the Gothic letters are in and before Script is first chosen.
    std::filesystem::remove(m_fonts.Path() / "Script.uni");
    m_frame->ChooseFont(1);
    guitest::Pump(20);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_frame->m_pane->GetCaption()->GetLabel(), "Script");
    EXPECT_EQ(m_frame->m_galleryItem, 1);
    EXPECT_EQ(Model().m_nFontType, LETTER_FONT_SCRIPT);

    guitest::Type("c");
    // The letter count stays at 2 when the letter is refused, so the message is the only thing to
    // wait for. The pump afterwards gives a wrongly accepted letter time to show up in the counts.
    ASSERT_TRUE(guitest::WaitFor([&] { return m_messages.shown.size() == 1; }));
    EXPECT_EQ(m_messages.shown[0].text, u"The character (c) cannot be converted.");
    guitest::Pump(20);
    EXPECT_EQ(Model().LetterCount(), 2);
    EXPECT_EQ(Model().m_realText.m_chars.size(), 2u);
    EXPECT_EQ(Model().m_nCaret, 2);
    Letter()->Update();
    ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "monogram_pane_missing_font"));

    // Moving on to another font must work after the refusal and add no message; the count stays at
    // one. The caption is not ASCII, so the expected text is converted explicitly from UTF-8.
    m_frame->ChooseFont(11);
    EXPECT_EQ(m_frame->m_pane->GetCaption()->GetLabel(), wxString::FromUTF8("шрифт1"));
    EXPECT_EQ(m_messages.shown.size(), 1u);
}

TEST_F(MonogramPaneGui, ScreenshotOfSeveralFonts) {
    const struct {
        int item;
        const char* text;
    } runs[] = {{0, "Gothic "}, {1, "Script "}, {10, "MICRO"}};
    int count = 0;
    for (const auto& run : runs) {
        m_frame->ChooseFont(run.item);
        // Puts the caret at the end, so that each run follows the one before it.
        guitest::Click(Letter(), wxPoint(Letter()->GetClientSize().GetWidth() - 5, 20));
        guitest::Type(run.text);
        // The count covers all runs so far, spaces included: 7, then 14, then 19.
        count += static_cast<int>(std::string(run.text).size());
        ASSERT_TRUE(WaitForCount(count)) << run.text;
    }
    // Brings the caret back to the front before the picture is taken.
    guitest::Key(WXK_HOME);
    guitest::Pump(50);
    ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "monogram_pane_fonts"));
}

} // namespace
