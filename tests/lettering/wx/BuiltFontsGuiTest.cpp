// The Monogram pane and the monogram dialog with the stitch fonts the build compiles into
// DataFiles: typed, inserted and photographed (skipped where the build has no fonts).
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/wx/MonoLettersDialog.h"
#include "tests/lettering/wx/LetteringTestFrame.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/wx/GuiTest.h"

namespace {

class BuiltFontsGui : public ::testing::Test {
protected:
    void SetUp() override {
        // Gothic.uni stands for the whole font set. The skip returns from SetUp before a frame
        // exists, but TearDown still runs, hence its null checks.
        if (!GetDataFilesFolder(m_folder) || !std::filesystem::exists(m_folder / "Gothic.uni")) {
            GTEST_SKIP() << "no stitch fonts in DataFiles";
        }
        m_frame = new LetteringTestFrame(m_folder);
        m_frame->SetSize(720, 190);
        guitest::ShowAndWait(m_frame);
        // The click is meant to give the letter window the focus, as the tests send their keys
        // without naming a window.
        guitest::Click(m_frame->Letter(), wxPoint(20, 20));
    }
    void TearDown() override {
        // The dialog goes first because it is a child of the frame. wxWidgets deletes top-level
        // windows at idle time, so the events are pumped afterwards.
        if (m_dialog) m_dialog->Destroy();
        if (m_frame) m_frame->Destroy();
        guitest::Pump(20);
    }

    CEmbLetterModel& Model() { return m_frame->Letter()->Model(); }
    void TypeIn(int galleryItem, const char* text) {
        m_frame->ChooseFont(galleryItem);
        // Letters add up over several calls, so the wait is for the old count plus the new text:
        // "dal" after "Bro" waits for 6. A failed assertion here leaves only this helper, and the
        // calling test runs on.
        const int before = Model().LetterCount();
        guitest::Type(text);
        ASSERT_TRUE(guitest::WaitFor([&] { return Model().LetterCount() == before + static_cast<int>(strlen(text)); }))
            << text;
    }
    void Press(const char* name) {
        auto* button = XRCCTRL(*m_dialog, name, wxButton);
        ASSERT_NE(button, nullptr) << name;
        guitest::Click(button, wxPoint(button->GetClientSize().GetWidth() / 2, button->GetClientSize().GetHeight() / 2));
    }

    std::filesystem::path m_folder;
    RecordingMessages m_messages;
    LetteringTestFrame* m_frame = nullptr;
    CMonoLettersDialog* m_dialog = nullptr;
};

TEST_F(BuiltFontsGui, BrodalineInSeveralFontsIsInsertedAndUndone) {
    TypeIn(0, "Bro");   // Gothic
    TypeIn(1, "dal");   // Script
    m_frame->ChooseSize(u"L");
    TypeIn(2, "ine ");  // Cheltenham
    TypeIn(10, "42");   // Micro Gothic
    m_frame->Letter()->InsertChar(u'\u3042');
    m_frame->Letter()->InsertCharPair(u'\u304C', u'\u304B');
    // 3 + 3 + 4 + 2 typed characters, with the space after "ine" counted, plus one kana and one
    // pair. The pair counts as a single letter, which makes 14.
    ASSERT_EQ(Model().LetterCount(), 14);
    guitest::Key(WXK_HOME);
    guitest::Pump(50);
    ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "monogram_pane_built_fonts"));

    guitest::Key(WXK_RETURN);
    // All the letters, whatever their font, arrive in the document as one node, so the single Undo
    // below must empty it again.
    ASSERT_TRUE(guitest::WaitFor([&] { return m_frame->m_document.m_layout.m_nodes.size() == 1; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return Model().LetterCount() == 0; }));
    ASSERT_TRUE(m_frame->m_history.Undo());
    EXPECT_TRUE(m_frame->m_document.m_layout.m_nodes.empty());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(BuiltFontsGui, AFramedThreeLetterMonogramIsInserted) {
    m_dialog = new CMonoLettersDialog(m_frame, MONOGRAM_THREE_LETTERS, m_frame, m_frame->m_dataFolder);
    guitest::ShowAndWait(m_dialog);
    Press("IDC_FRAME_5");
    Press("IDC_LETTER_A");
    Press("IDC_LETTER_M");
    Press("IDC_LETTER_B");
    ASSERT_TRUE(guitest::WaitFor([&] { return m_dialog->Model().CanSend(); }));
    guitest::Key(WXK_LEFT);
    guitest::Pump(50);
    ASSERT_TRUE(guitest::SaveScreenshot(m_dialog, "monogram_dialog_built_fonts"));
    // Runs the update-UI handlers now instead of at the next idle, so a button state that depends
    // on them is current before OK is clicked.
    m_dialog->UpdateWindowUI();
    Press("wxID_OK");
    ASSERT_TRUE(guitest::WaitFor([&] { return m_frame->m_document.m_layout.m_nodes.size() == 1; }));
    // The dialog is shown without a modal loop, so OK only hides it and the pointer stays valid
    // until Destroy.
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_TRUE(m_messages.shown.empty());

    // The two-letter dialog with a lone letter: the placeholder stands in the last place.
    m_dialog->Destroy();
    // Reusing m_dialog leaves TearDown just this second dialog to destroy; the first has already
    // been handed to Destroy.
    m_dialog = new CMonoLettersDialog(m_frame, MONOGRAM_TWO_LETTERS, m_frame, m_frame->m_dataFolder);
    guitest::ShowAndWait(m_dialog);
    Press("IDC_FRAME_1");
    Press("IDC_LETTER_R");
    guitest::Pump(50);
    ASSERT_TRUE(guitest::SaveScreenshot(m_dialog, "monogram_dialog_built_fonts_two"));
}

} // namespace
