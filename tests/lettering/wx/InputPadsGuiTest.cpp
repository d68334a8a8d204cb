// The input pads opened from the Monogram pane over the stitch fonts the build compiles into
// DataFiles, driven through the X server: real clicks on their keys and pictures put the right
// characters into the letter window (skipped where the build has no fonts). A composition that
// the input method starts in the letter window opens the input method box, which takes it over.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/wx/DesignFontDialog.h"
#include "Brodaline/lettering/wx/GaijiDlg.h"
#include "Brodaline/lettering/wx/GaijiGrid.h"
#include "Brodaline/lettering/wx/InputDlg.h"
#include "Brodaline/lettering/wx/JpnFontDialog.h"
#include "Brodaline/lettering/wx/KeyboardDialog.h"
#include "Brodaline/lettering/wx/PictureListCtrl.h"
#include "embroidery/EmbCompChar.h"
#include "tests/lettering/wx/LetteringTestFrame.h"
#include "tests/lettering/wx/ModalScenario.h"
#include "tests/lettering/wx/ToolkitMessageBoxes.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/wx/GuiTest.h"

namespace {

wxPoint Centre(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    return wxPoint(size.GetWidth() / 2, size.GetHeight() / 2);
}

// Emits a signal of a GLib object, as the toolkit's input method does (looked up where the test runs).
template <typename... Args>
void EmitSignal(void* object, const char* signal, Args... args) {
    using Emit = void (*)(void*, const char*, ...);
    static auto emit = reinterpret_cast<Emit>(dlsym(RTLD_DEFAULT, "g_signal_emit_by_name"));
    ASSERT_NE(emit, nullptr);
    emit(object, signal, args...);
}

// How wide a space letter is sewn, in mm.
double SpaceWidthMm(const CEmbCompChar& space) {
    const CGlyphReader glyph(space.m_glyph.data(), space.m_glyph.size());
    return glyph.Advance() * space.m_sizePercent / 1000.0;
}

void Press(wxWindow& dialog, const char* name) {
    wxWindow* control = dialog.FindWindow(wxXmlResource::GetXRCID(name));
    ASSERT_NE(control, nullptr) << name;
    guitest::Click(control, Centre(control));
}

class InputPadsGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GetDataFilesFolder(m_folder) || !std::filesystem::exists(m_folder / "gaiji.idx")) {
            GTEST_SKIP() << "no stitch fonts in DataFiles";
        }
        m_frame = new LetteringTestFrame(m_folder);
        m_frame->SetSize(720, 190);
        guitest::ShowAndWait(m_frame);
    }
    void TearDown() override {
        if (m_frame) m_frame->Destroy();
        guitest::Pump(20);
    }

    CEmbLetterModel& Model() { return m_frame->Letter()->Model(); }
    // The pad that the Keyboard button opens, driven by the steps.
    template <typename Pad>
    void OpenFromKeyboardButton(std::function<void(Pad&)> steps) {
        ModalScenario<Pad> scenario(std::move(steps));
        wxButton* keyboard = m_frame->m_pane->GetKeyboardButton();
        guitest::Click(keyboard, Centre(keyboard));
        ASSERT_TRUE(guitest::WaitFor([&] { return scenario.Ran(); }));
        guitest::Pump(30);
    }
    bool WaitForCount(int n) {
        return guitest::WaitFor([&] { return Model().LetterCount() == n; }, std::chrono::seconds(3));
    }

    std::filesystem::path m_folder;
    RecordingMessages m_messages;
    LetteringTestFrame* m_frame = nullptr;
};

TEST_F(InputPadsGui, TheLatinKeyboardTypesItsKeysIntoTheLetterWindow) {
    m_frame->ChooseFont(0);  // Gothic
    OpenFromKeyboardButton<CKeyboardDialog>([&](CKeyboardDialog& pad) {
        EXPECT_EQ(pad.GetTitle(), "Monogram Keyboard");
        EXPECT_EQ(pad.Model().Alphabet(), KeyboardAlphabet::Latin);
        int shown = 0;
        for (int key = 0; key < LATIN_KEYS; ++key) shown += pad.KeyButton(key)->IsShown();
        EXPECT_EQ(shown, 27);
        guitest::Click(pad.KeyButton(1), Centre(pad.KeyButton(1)));    // B
        guitest::Click(pad.KeyButton(17), Centre(pad.KeyButton(17)));  // R
        Press(pad, "IDC_PAGE_2");                                       // abc
        guitest::Click(pad.KeyButton(14), Centre(pad.KeyButton(14)));  // o
        ASSERT_TRUE(WaitForCount(3));
        Press(pad, "IDC_PAGE_3");                                       // 123
        EXPECT_EQ(pad.KeyButton(10)->GetLabel(), "&&");
        guitest::Click(pad.KeyButton(10), Centre(pad.KeyButton(10)));  // &
        Press(pad, "IDC_SP");
        ASSERT_TRUE(WaitForCount(5));
        Press(pad, "IDC_LEFT");
        Press(pad, "IDC_BACK_SPACE");
        ASSERT_TRUE(WaitForCount(4));
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_keyboard_latin"));
        Press(pad, "wxID_CANCEL");
    });
    EXPECT_FALSE(Model().m_bPadOpen);
    ASSERT_EQ(Model().LetterCount(), 4);
    EXPECT_TRUE(Model().m_realText.m_chars[3].m_isSpace);
    EXPECT_EQ(Model().m_nCaret, 3);
    EXPECT_EQ(m_frame->m_spaceText, u"9");
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(InputPadsGui, JupiterOpensTheCapitalsOnlyKeyboardAndItsFontComboChangesTheFont) {
    m_frame->ChooseFont(9);  // Jupiter
    OpenFromKeyboardButton<CKeyboardDialog>([&](CKeyboardDialog& pad) {
        EXPECT_EQ(pad.Model().m_nMode, KEYBOARD_MODE_CAPITALS);
        EXPECT_FALSE(XRCCTRL(pad, "IDC_PAGE_2", wxBitmapToggleButton)->IsEnabled());
        EXPECT_FALSE(XRCCTRL(pad, "IDC_PAGE_5", wxBitmapToggleButton)->IsEnabled());
        auto* fonts = XRCCTRL(pad, "IDC_FONT", wxChoice);
        EXPECT_EQ(fonts->GetStringSelection(), "Jupiter");
        // Micro Gothic from the combo: the letter window follows and only M is offered.
        fonts->SetSelection(10);
        wxCommandEvent choice(wxEVT_CHOICE, fonts->GetId());
        choice.SetInt(10);
        fonts->GetEventHandler()->ProcessEvent(choice);
        EXPECT_EQ(Model().m_nFontType, LETTER_FONT_MICRO_GOTHIC);
        EXPECT_EQ(XRCCTRL(pad, "IDC_SIZE", wxChoice)->GetCount(), 1u);
        EXPECT_FALSE(XRCCTRL(pad, "IDC_PAGE_4", wxBitmapToggleButton)->IsEnabled());
        guitest::Click(pad.KeyButton(0), Centre(pad.KeyButton(0)));
        ASSERT_TRUE(WaitForCount(1));
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_keyboard_micro_gothic"));
        Press(pad, "wxID_CANCEL");
    });
    EXPECT_EQ(m_frame->m_galleryItem, 10);
    EXPECT_EQ(Model().m_nSize, LETTER_SIZE_M);
    EXPECT_EQ(Model().m_realText.m_chars[0].m_sizePercent, 90);
}

TEST_F(InputPadsGui, TheCyrillicKeyboardTypesCyrillicAndKeepsTheSpaceSizeInRange) {
    m_frame->ChooseFont(12);  // the second Cyrillic font
    OpenFromKeyboardButton<CKeyboardDialog>([&](CKeyboardDialog& pad) {
        EXPECT_EQ(pad.Model().Alphabet(), KeyboardAlphabet::Cyrillic);
        EXPECT_FALSE(XRCCTRL(pad, "IDC_PAGE_4", wxBitmapToggleButton)->IsShown());
        EXPECT_EQ(XRCCTRL(pad, "IDC_FONT", wxChoice)->GetSelection(), 1);
        guitest::Click(pad.KeyButton(7), Centre(pad.KeyButton(7)));  // Ж
        Press(pad, "IDC_PAGE_2");
        guitest::Click(pad.KeyButton(6), Centre(pad.KeyButton(6)));  // ё
        ASSERT_TRUE(WaitForCount(2));
        auto* space = XRCCTRL(pad, "IDC_SPACE_SIZE", wxTextCtrl);
        guitest::Click(space, Centre(space));
        space->SelectAll();
        guitest::Type("50");
        EXPECT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "5"; }));  // 50 is refused
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, u"Please enter an integer between 1 and 40.");
        guitest::Key(WXK_BACK);
        EXPECT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "1"; }));  // emptied
        guitest::Type("12");  // over the selected "1"
        EXPECT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "12"; }));
        guitest::Key(WXK_RETURN);  // neither closes the pad nor types
        EXPECT_TRUE(pad.IsModal());
        Press(pad, "IDC_SP");
        ASSERT_TRUE(WaitForCount(3));
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_keyboard_cyrillic"));
        Press(pad, "wxID_CANCEL");
    });
    EXPECT_EQ(Model().m_realText.m_chars[0].m_fontType, LETTER_FONT_CYRILLIC_2);
    EXPECT_EQ(m_frame->m_spaceText, u"12");
    EXPECT_EQ(Model().m_nSpaceWidth, 12);
}

// A message service that also notes what the space size edit held when a message was shown.
class SpaceEditWitness : public RecordingMessages {
public:
    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        held.push_back(edit != nullptr ? edit->GetValue() : wxString());
        return RecordingMessages::Show(text, caption, icon, buttons);
    }
    wxTextCtrl* edit = nullptr;
    std::vector<wxString> held;
};

// In every pad a space width outside 1..40 typed into the Space Size edit is named by the range
// message while it still stands there; then the width in force is put back.
TEST_F(InputPadsGui, EveryPadNamesTheRangeOfASpaceWidthItPutsBack) {
    const struct {
        const char* pad;  // also its screenshot's name
        std::function<void()> open;
    } pads[] = {
        {"latin", [&] { m_frame->ChooseFont(0); }},
        {"cyrillic", [&] { m_frame->ChooseFont(11); }},
        {"border", [&] { m_frame->ChooseFont(0); m_frame->m_pane->SelectFontType(LETTER_FONT_BORDER); }},
        {"japanese", nullptr},  // from the ribbon's Keyboard menu
        {"extra_characters", [&] { m_frame->m_pane->SetJapaneseInterface(true); m_frame->ChooseFont(0); }},
    };
    for (const auto& pad : pads) {
        SCOPED_TRACE(pad.pad);
        SpaceEditWitness messages;
        bool ran = false;
        const auto steps = [&](CInputPadDialog& dialog) {
            ran = true;
            auto* space = XRCCTRL(dialog, "IDC_SPACE_SIZE", wxTextCtrl);
            ASSERT_NE(space, nullptr);
            messages.edit = space;
            guitest::Click(space, Centre(space));
            space->SelectAll();
            guitest::Type("12");
            ASSERT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "12"; }));
            guitest::Key(WXK_END);
            guitest::Type("0");
            EXPECT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "12"; }));  // 120 put back
            EXPECT_EQ(space->GetStringSelection(), "12");
            guitest::Type("0");  // over the selected width
            EXPECT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "12"; }));
            EXPECT_EQ(space->GetStringSelection(), "12");
            ASSERT_TRUE(guitest::SaveScreenshot(&dialog, std::string("pad_space_range_") + pad.pad));
            Press(dialog, "wxID_CANCEL");
        };
        ModalScenario<CInputPadDialog> scenario(steps);
        if (pad.open) {
            pad.open();
            wxButton* keyboard = m_frame->m_pane->GetKeyboardButton();
            guitest::Click(keyboard, Centre(keyboard));
        } else {
            m_frame->m_commands->OnKeyboard(2);  // the ribbon's Japanese keyboard
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return ran && !m_frame->m_pane->GetLetterModel()->m_bPadOpen; }));
        const std::u16string range = u"Please enter an integer between 1 and 40.";
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].text, range);
        EXPECT_EQ(messages.shown[1].text, range);
        EXPECT_EQ(messages.held, (std::vector<wxString>{"120", "0"}));  // shown before the width came back
        EXPECT_EQ(m_frame->m_spaceText, u"12");
        EXPECT_EQ(Model().m_nSpaceWidth, 12);
    }
}

// A message shown while a pad runs is the pad's: it opens over the pad, and the pad stays in
// front of the main window afterwards (also where no window manager keeps it there).
TEST_F(InputPadsGui, APadsMessageBoxesLeaveItInFront) {
    ToolkitMessageBoxes boxes(m_frame);
    m_frame->ChooseFont(0);
    OpenFromKeyboardButton<CKeyboardDialog>([&](CKeyboardDialog& pad) {
        auto* space = XRCCTRL(pad, "IDC_SPACE_SIZE", wxTextCtrl);
        guitest::Click(space, Centre(space));
        space->SelectAll();
        guitest::Type("50");
        EXPECT_TRUE(guitest::WaitFor([&] { return space->GetValue() == "5" && boxes.owners.size() == 1; }));
        EXPECT_EQ(boxes.owners, (std::vector<wxWindow*>{&pad}));
        EXPECT_TRUE(guitest::IsShownAbove(&pad, m_frame));
        ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "pad_in_front_after_a_message"));
        Press(pad, "wxID_CANCEL");
    });
}

TEST_F(InputPadsGui, TheDesignFontPickersTypeTheirGlyphsAndGiveTheFontBack) {
    const struct {
        int fontType;
        int items;
        const char* title;
        const char* screenshot;
    } pickers[] = {{LETTER_FONT_BORDER, 46, "Border", "pad_border"},
                   {LETTER_FONT_NORMAL_SEW, 102, "Normal Sew", "pad_normal_sew"}};
    int count = 0;
    for (const auto& picker : pickers) {
        m_frame->ChooseFont(0);
        m_frame->m_pane->SelectFontType(picker.fontType);
        OpenFromKeyboardButton<CDesignFontDialog>([&](CDesignFontDialog& pad) {
            EXPECT_EQ(pad.GetTitle(), picker.title);
            CPictureListCtrl* list = pad.Glyphs();
            EXPECT_EQ(list->Layout().Count(), picker.items);
            guitest::Click(list, list->ItemCentre(0));
            guitest::Click(list, list->ItemCentre(picker.items - 1));
            ASSERT_TRUE(WaitForCount(count + 2));
            // Beside the pictures: nothing; Enter on the list types the selected one again.
            const wxSize size = list->GetClientSize();
            guitest::Click(list, wxPoint(size.GetWidth() - 3, size.GetHeight() - 3));
            guitest::Click(list, list->ItemCentre(1));
            guitest::Key(WXK_RETURN);
            ASSERT_TRUE(WaitForCount(count + 4));
            EXPECT_TRUE(pad.IsModal());
            list->ItemCentre(0);
            ASSERT_TRUE(guitest::SaveScreenshot(&pad, picker.screenshot));
            Press(pad, "wxID_CANCEL");
        });
        count += 4;
        EXPECT_EQ(Model().m_nFontType, LETTER_FONT_GOTHIC);  // the gallery's font again
    }
    // Their glyphs' blocks came from Border.uni and NormalSew.uni.
    EXPECT_EQ(Model().m_realText.m_chars[0].m_fontType, LETTER_FONT_BORDER);
    EXPECT_EQ(Model().m_realText.m_chars[5].m_fontType, LETTER_FONT_NORMAL_SEW);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(InputPadsGui, TheJapanesePaletteTypesKanaPairsKanjiAndSpaces) {
    ModalScenario<CJpnFontDialog> scenario([&](CJpnFontDialog& pad) {
        EXPECT_EQ(pad.GetTitle(), "Japanese Font");
        CPictureListCtrl* palette = pad.Palette();
        EXPECT_EQ(palette->Layout().Count(), 86);
        guitest::Click(palette, palette->ItemCentre(0));    // あ
        guitest::Click(palette, palette->ItemCentre(60));   // が, as a pair
        guitest::Click(palette, palette->ItemCentre(38));   // the wide space
        ASSERT_TRUE(WaitForCount(3));
        // Only the letter window's space width changed: the pad keeps its own.
        EXPECT_EQ(Model().m_nSpaceWidth, 18);
        EXPECT_EQ(XRCCTRL(pad, "IDC_SPACE_SIZE", wxTextCtrl)->GetValue(), "9");
        EXPECT_EQ(m_frame->m_spaceText, u"");
        Press(pad, "IDC_SP");                                // a space of the pad's 9 mm
        ASSERT_TRUE(WaitForCount(4));
        Press(pad, "IDC_PAGE_3");                            // kanji
        ASSERT_EQ(palette->Layout().Count(), 101);
        guitest::Click(palette, palette->ItemCentre(7));    // 育
        ASSERT_TRUE(WaitForCount(5));
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_japanese_palette_kanji"));
        // Marumoji: no kanji page, the letter window follows.
        auto* fonts = XRCCTRL(pad, "IDC_FONT", wxChoice);
        fonts->SetSelection(1);
        wxCommandEvent choice(wxEVT_CHOICE, fonts->GetId());
        choice.SetInt(1);
        fonts->GetEventHandler()->ProcessEvent(choice);
        EXPECT_FALSE(XRCCTRL(pad, "IDC_PAGE_3", wxToggleButton)->IsEnabled());
        EXPECT_EQ(palette->Layout().Count(), 86);
        EXPECT_EQ(Model().m_nJapaneseFontType, LETTER_FONT_MARUMOJI);
        guitest::Click(palette, palette->ItemCentre(1));    // い in Marumoji
        ASSERT_TRUE(WaitForCount(6));
        palette->ItemCentre(0);
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_japanese_palette_marumoji"));
        Press(pad, "wxID_CANCEL");
    });
    m_frame->m_commands->OnKeyboard(2);  // the ribbon's Japanese keyboard
    ASSERT_TRUE(scenario.Ran());
    const auto& chars = Model().m_realText.m_chars;
    ASSERT_EQ(chars.size(), 6u);
    EXPECT_TRUE(chars[2].m_isSpace);
    EXPECT_TRUE(chars[3].m_isSpace);
    EXPECT_NEAR(SpaceWidthMm(chars[2]), 18.0, 0.5);  // the palette's wide space
    EXPECT_NEAR(SpaceWidthMm(chars[3]), 9.0, 0.5);   // SP: the pad's width
    // After the pad the letter window takes the pad's width again, and so does the ribbon.
    EXPECT_EQ(Model().m_nSpaceWidth, 9);
    EXPECT_EQ(m_frame->m_spaceText, u"9");
    // The pair's block holds both glyphs: longer than the plain kana's.
    EXPECT_GT(chars[1].m_glyphLength, chars[0].m_glyphLength);
    EXPECT_EQ(Model().m_nJapaneseFontType, LETTER_FONT_MINCHO);  // the gallery's font again
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(InputPadsGui, TheExtraCharacterPickerTypesAChosenCharacter) {
    m_frame->m_pane->SetJapaneseInterface(true);
    m_frame->ChooseFont(0);
    OpenFromKeyboardButton<CGaijiDlg>([&](CGaijiDlg& pad) {
        EXPECT_EQ(pad.GetTitle(), "Gaiji");
        CGaijiGrid* grid = pad.Grid();
        const auto& cells = pad.Model().Cells();
        ASSERT_TRUE(cells[0].record.Occupied());
        guitest::MoveMouse(grid, grid->CellCentre(0));
        EXPECT_TRUE(guitest::WaitFor([&] { return pad.Model().m_nHoverCell == 0; }));
        EXPECT_NE(pad.Readings()->GetLabel().Find(wxString::FromUTF8("エイ")), wxNOT_FOUND);
        guitest::Click(grid, grid->CellCentre(0));
        ASSERT_TRUE(WaitForCount(1));
        EXPECT_EQ(Model().m_realText.m_chars[0].m_fontType, LETTER_FONT_GOTHIC);
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_extra_characters"));

        // The か row from the combo, then one line down with the scroll bar's arrow.
        wxChoice* rows = pad.KanaRowCombo();
        rows->SetSelection(1);
        wxCommandEvent choice(wxEVT_CHOICE, rows->GetId());
        choice.SetInt(1);
        rows->GetEventHandler()->ProcessEvent(choice);
        const int position = pad.ScrollBar()->GetThumbPosition();
        EXPECT_GT(position, 0);
        EXPECT_EQ(pad.Model().Index().KanaRowOfDisplayRow(position), 1);
        // A click low in the scroll bar moves the grid down; the combo follows.
        const wxSize bar = pad.ScrollBar()->GetClientSize();
        guitest::Click(pad.ScrollBar(), wxPoint(bar.GetWidth() / 2, bar.GetHeight() - 8));
        EXPECT_TRUE(guitest::WaitFor([&] { return pad.ScrollBar()->GetThumbPosition() > position; }));
        const int scrolled = pad.Model().ScrollPosition();
        EXPECT_EQ(pad.ScrollBar()->GetThumbPosition(), scrolled);
        EXPECT_EQ(cells[0].record.code, pad.Model().Index().displayRows[static_cast<std::size_t>(scrolled)].code);
        EXPECT_EQ(rows->GetSelection(), pad.Model().Index().KanaRowOfDisplayRow(scrolled));
        guitest::Click(grid, grid->CellCentre(1));
        ASSERT_TRUE(WaitForCount(2));
        EXPECT_EQ(Model().m_realText.m_chars.size(), 2u);
        guitest::MoveMouse(grid, grid->CellCentre(12));
        guitest::Pump(50);
        ASSERT_TRUE(guitest::SaveScreenshot(&pad, "pad_extra_characters_scrolled"));
        // Leaving the grid clears the hover frame and the readings.
        guitest::MoveMouse(&pad, wxPoint(2, 2));
        EXPECT_TRUE(guitest::WaitFor([&] { return pad.Model().m_nHoverCell == -1; }));
        EXPECT_EQ(pad.Readings()->GetLabel(), wxString::FromUTF8(" On-yomi ：\n Kun-yomi ："));
        Press(pad, "wxID_CANCEL");
    });
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(InputPadsGui, TheExtraCharacterPickerClosesAtOnceWithoutItsIndex) {
    const std::filesystem::path folder = m_folder;
    m_frame->m_pane->SetJapaneseInterface(true);
    Model().m_dataFolder = [](std::filesystem::path& f) {
        f = "/nonexistent/DataFiles";
        return true;
    };
    wxButton* keyboard = m_frame->m_pane->GetKeyboardButton();
    guitest::Click(keyboard, Centre(keyboard));  // returns: the picker did not stay open
    guitest::Pump(30);
    EXPECT_FALSE(Model().m_bPadOpen);
    EXPECT_EQ(Model().LetterCount(), 0);
}

TEST_F(InputPadsGui, TheInputBoxTypesItsTextAndRefusesMoreThanEightyCharacters) {
    ModalScenario<CInputDlg> scenario([&](CInputDlg& box) {
        wxTextCtrl* text = box.TextCtrl();
        EXPECT_TRUE(guitest::WaitFor([&] { return text->HasFocus(); }));
        text->WriteText(wxString(81, wxUniChar(0x3042)));  // what the input method commits
        guitest::Key(WXK_RETURN);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, u"Number of characters exceeds the limit (80 characters).");
        EXPECT_TRUE(box.IsModal());
        text->ChangeValue(wxString::FromUTF8("あかA\u3000"));
        text->SetInsertionPointEnd();
        ASSERT_TRUE(guitest::SaveScreenshot(&box, "input_box"));
        guitest::Key(WXK_RETURN);
    });
    m_frame->Letter()->OpenInputBox();
    ASSERT_TRUE(scenario.Ran());
    ASSERT_EQ(Model().LetterCount(), 4);
    EXPECT_TRUE(Model().m_realText.m_chars[3].m_isSpace);  // the full-width space
    EXPECT_EQ(Model().m_nCaret, 4);

    // Escape types nothing.
    ModalScenario<CInputDlg> cancelled([&](CInputDlg& box) {
        box.TextCtrl()->WriteText("xyz");
        guitest::Key(WXK_ESCAPE);
    });
    m_frame->Letter()->OpenInputBox();
    EXPECT_EQ(Model().LetterCount(), 4);
}

// The input method box owns its message too, and stays in front of the main window after it.
TEST_F(InputPadsGui, TheInputBoxsMessageLeavesItInFront) {
    ToolkitMessageBoxes boxes(m_frame);
    ModalScenario<CInputDlg> scenario([&](CInputDlg& box) {
        wxTextCtrl* text = box.TextCtrl();
        EXPECT_TRUE(guitest::WaitFor([&] { return text->HasFocus(); }));
        text->WriteText(wxString(81, wxUniChar(0x3042)));
        guitest::Key(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([&] { return boxes.owners.size() == 1; }));
        guitest::Pump(100);
        EXPECT_EQ(boxes.owners, (std::vector<wxWindow*>{&box}));
        EXPECT_TRUE(box.IsModal());
        EXPECT_TRUE(guitest::IsShownAbove(&box, m_frame));
        guitest::Key(WXK_ESCAPE);
    });
    m_frame->Letter()->OpenInputBox();
    ASSERT_TRUE(scenario.Ran());
    EXPECT_EQ(Model().LetterCount(), 0);
}

// The input method of the letter window: the toolkit's own (GTK's built-in input method, which
// composes a character from its code: Ctrl+Shift+U, hex digits, then the modifiers released).
class InputMethodGui : public InputPadsGui {
protected:
    void SetUp() override {
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        InputPadsGui::SetUp();
        if (m_frame == nullptr) {
            return;
        }
        CEmbLetter* letter = m_frame->Letter();
        guitest::Click(letter, Centre(letter));
        ASSERT_TRUE(guitest::WaitFor([&] { return letter->HasFocus(); }));
    }
    // The glyph block the fonts hold for a character (of the letter window's fonts).
    std::vector<std::uint8_t> GlyphOf(char16_t ch) {
        std::vector<std::uint8_t> glyph;
        EXPECT_TRUE(Model().m_glyphIndex.ReadGlyph(ch, glyph));
        return glyph;
    }
    void TapKey(int code) {
        guitest::KeyDown(code);
        guitest::KeyUp(code);
    }
};

TEST_F(InputMethodGui, ACompositionStartedInTheLetterWindowGoesOnInTheInputBox) {
    CEmbLetter* letter = m_frame->Letter();
    wxString composed;
    ModalScenario<CInputDlg> scenario([&](CInputDlg& box) {
        guitest::KeyUp('U');
        wxTextCtrl* text = box.TextCtrl();
        ASSERT_TRUE(guitest::WaitFor([&] { return text->HasFocus(); }));
        guitest::Pump(100);
        // Still holding Ctrl and Shift: the code of あ goes on in the box's composition, which
        // began with the key that started it in the letter window.
        for (int digit : {'3', '0', '4', '2'}) TapKey(digit);
        guitest::Pump(300);
        EXPECT_EQ(text->GetValue(), "");  // composing, nothing committed yet
        ASSERT_TRUE(guitest::SaveScreenshot(&box, "input_box_composing"));
        ASSERT_TRUE(guitest::SaveScreenshot(m_frame, "input_box_over_the_letter_window"));
        guitest::KeyUp(WXK_SHIFT);  // ends the composition
        guitest::KeyUp(WXK_CONTROL);
        EXPECT_TRUE(guitest::WaitFor([&] { return text->GetValue() == wxString::FromUTF8("あ"); }));
        composed = text->GetValue();
        ASSERT_TRUE(guitest::SaveScreenshot(&box, "input_box_composed"));
        EXPECT_EQ(Model().LetterCount(), 0);
        guitest::Key(WXK_RETURN);
    });
    guitest::KeyDown(WXK_CONTROL);
    guitest::KeyDown(WXK_SHIFT);
    guitest::KeyDown('U');
    const bool opened = guitest::WaitFor([&] { return scenario.Ran(); }, std::chrono::seconds(3));
    for (int key : {int('U'), int(WXK_SHIFT), int(WXK_CONTROL)}) guitest::KeyUp(key);
    ASSERT_TRUE(opened) << "the composition did not open the input method box";
    EXPECT_EQ(composed, wxString::FromUTF8("あ"));
    ASSERT_TRUE(WaitForCount(1));
    EXPECT_EQ(Model().m_realText.m_chars[0].m_glyph, GlyphOf(u'あ'));
    EXPECT_TRUE(guitest::WaitFor([&] { return letter->HasFocus(); }));
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(InputMethodGui, TheInputBoxTakesWhatTheLetterWindowsInputMethodCommits) {
    CEmbLetter* letter = m_frame->Letter();
    void* context = letter->m_imContext;
    ASSERT_NE(context, nullptr);

    // Without the focus the letter window has no composition to give away.
    wxButton* keyboard = m_frame->m_pane->GetKeyboardButton();
    keyboard->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return keyboard->HasFocus(); }));
    {
        ModalScenario<CInputDlg> none([](CInputDlg& box) { box.EndModal(wxID_CANCEL); });
        EmitSignal(context, "preedit-start");
        guitest::Pump(200);
        EXPECT_FALSE(none.Ran());
    }

    letter->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return letter->HasFocus(); }));
    ModalScenario<CInputDlg> scenario([&](CInputDlg& box) {
        wxTextCtrl* text = box.TextCtrl();
        EXPECT_TRUE(guitest::WaitFor([&] { return text->HasFocus(); }));
        // What the input method still commits to the letter window lands in the box.
        EmitSignal(context, "commit", "あい");
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8("あい"));
        EXPECT_EQ(Model().LetterCount(), 0);
        text->SetInsertionPointEnd();
        ASSERT_TRUE(guitest::SaveScreenshot(&box, "input_box_taken_over"));
        guitest::Key(WXK_RETURN);
    });
    EmitSignal(context, "preedit-start");
    EmitSignal(context, "preedit-changed");
    ASSERT_TRUE(guitest::WaitFor([&] { return scenario.Ran(); }, std::chrono::seconds(3)))
        << "the composition did not open the input method box";
    ASSERT_TRUE(WaitForCount(2));
    EXPECT_EQ(Model().m_realText.m_chars[0].m_glyph, GlyphOf(u'あ'));
    EXPECT_EQ(Model().m_realText.m_chars[1].m_glyph, GlyphOf(u'い'));
    EXPECT_EQ(Model().m_nCaret, 2);
    guitest::Pump(100);
    EXPECT_TRUE(letter->HasFocus());
    // Committed text without a box is typed into the letter window as before.
    EmitSignal(context, "commit", "う");
    EXPECT_TRUE(WaitForCount(3));
    EXPECT_TRUE(m_messages.shown.empty());
}

} // namespace
