// Lettering on the real program, with the stitch fonts of the build: the Home page's Monogram
// button shows the Monogram pane and the Style page; letters typed in the fonts and sizes of the
// ribbon go into the layout with Enter as one edit; the layout buttons carry the letter window's
// layout mark, the space size stays in range; Two Letters opens the monogram dialog whose OK
// adds a monogram.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/WxCommandIds.h"
#include "Brodaline/app/wx/RibbonGalleryPictures.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/PadPictureIds.h"
#include "Brodaline/lettering/wx/PadPictures.h"
#include "Brodaline/lettering/wx/DesignFontDialog.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/JpnFontDialog.h"
#include "Brodaline/lettering/wx/KeyboardDialog.h"
#include "Brodaline/lettering/wx/PictureListCtrl.h"
#include "Brodaline/lettering/wx/MonoLettersDialog.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/RecordList.h"
#include "platform/TextCodec.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/ShellFixture.h"

namespace {

class LetteringRoad : public ShellTest {
protected:
    // The program with the libraries built beside it (no warning at the start).
    void StartProgram() {
        StartupOptions options = Options();
        options.programFolder = BRODALINE_HELP_DIR;  // the program's own folder in the build
        ASSERT_EQ(Start(options), StartResult::Running);
    }
    CMonogramPane& Pane() { return *Frame()->GetMonogramPane(); }
    CEmbLetter& Letter() { return *Pane().GetLetterWindow(); }
    int LetterCount() { return Letter().Model().LetterCount(); }
    CCustomRibbonBar& Ribbon() { return *Frame()->GetRibbonBar(); }

    // A real click on a command's ribbon button, its page shown first.
    void ClickRibbonButton(int id) {
        Ribbon().SetActivePage(Ribbon().GetRibbonPage(FindCommand(id)->page));
        guitest::Pump(100);
        wxRibbonButtonBar* bar = Ribbon().GetButtonBar(id);
        ASSERT_NE(bar, nullptr) << id;
        const wxRect rect = bar->GetItemRect(WxIdOfCommand(id));
        guitest::Click(bar, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 4));
    }
    // The Font gallery's item and the Size combo's entry as the ribbon hands them over.
    void ChooseFont(int item) {
        Ribbon().SelectFontItem(item);
        EXPECT_TRUE(Frame()->ExecuteCommand(ID_FONT_SELECT));
    }
    void ChooseSize(int index) {
        Ribbon().GetSizeCombo()->SetSelection(index);
        EXPECT_TRUE(Frame()->ExecuteCommand(ID_FONT_SIZE));
    }
    bool Checked(int id) {
        Frame()->UpdateCommandStates();
        return Frame()->GetCommandState(id).checked;
    }
    // A choice of a pad's drop-down list, as the list hands it over.
    static void Choose(wxDialog& pad, const char* name, int entry) {
        auto* choice = Control<wxChoice>(pad, name);
        choice->SetSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(entry);
        choice->GetEventHandler()->ProcessEvent(event);
        guitest::Pump(50);
    }
    CEmbCompData* Node(std::size_t i) { return dynamic_cast<CEmbCompData*>(Doc().m_layout.m_nodes.at(i)); }
};

}  // namespace

TEST_F(LetteringRoad, MonogramTypesIntoTheLayoutAndTwoLettersAddsAMonogram) {
    StartProgram();
    EXPECT_FALSE(Frame()->IsPaneVisible(ID_PANE_MONOGRAM));
    EXPECT_FALSE(Frame()->GetCommandState(ID_KEYBOARD).enabled);
    ClickRibbonButton(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM) && Letter().HasFocus(); }));
    EXPECT_TRUE(Frame()->GetCommandState(ID_KEYBOARD).enabled);
    EXPECT_TRUE(Ribbon().IsPageShown(static_cast<size_t>(Ribbon().GetPageNumber(Ribbon().GetRibbonPage(RibbonPage::Style)))));

    guitest::Type("Bro");
    ASSERT_TRUE(guitest::WaitFor([&] { return LetterCount() == 3; }));
    ChooseFont(1);  // Script
    ChooseSize(2);  // L
    EXPECT_EQ(Pane().GetCaption()->GetLabel(), "Script");
    guitest::Type("daline");
    ASSERT_TRUE(guitest::WaitFor([&] { return LetterCount() == 9; }));

    // The layout buttons mark the letter window's layout; the space size is kept within 1..40.
    EXPECT_TRUE(Checked(ID_LAYOUT_HORIZONTAL));
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_LAYOUT_VERTICAL));
    EXPECT_TRUE(Checked(ID_LAYOUT_VERTICAL));
    EXPECT_FALSE(Checked(ID_LAYOUT_HORIZONTAL));
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_LAYOUT_HORIZONTAL));
    EXPECT_TRUE(Checked(ID_LAYOUT_HORIZONTAL));
    wxTextCtrl* space = Ribbon().GetEditBox(ID_SPACE_SIZE);
    space->ChangeValue("55");
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_SPACE_SIZE));
    EXPECT_EQ(space->GetValue(), "40");
    EXPECT_EQ(Letter().Model().m_nSpaceWidth, 40);
    Letter().Update();
    ASSERT_TRUE(guitest::SaveScreenshot(Frame(), "program-lettering"));

    Letter().SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return Letter().HasFocus(); }));
    guitest::Key(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Doc().m_layout.m_nodes.size() == 1; }));
    ASSERT_TRUE(guitest::WaitFor([&] { return LetterCount() == 0; }));
    CEmbCompData* sent = Node(0);
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->m_chars.size(), 9u);
    EXPECT_EQ(sent->m_chars[0].m_fontType, LETTER_FONT_GOTHIC);
    EXPECT_EQ(sent->m_chars[8].m_fontType, LETTER_FONT_SCRIPT);
    EXPECT_GT(sent->m_chars[8].m_sizePercent, sent->m_chars[0].m_sizePercent);
    EXPECT_EQ(Doc().m_undo.m_records.back()->m_operation, UNDO_ADD);

    bool ran = false;
    WhenADialogOpens monogram([&](wxDialog& dialog) {
        auto* letters = dynamic_cast<CMonoLettersDialog*>(&dialog);
        ASSERT_NE(letters, nullptr);
        ClickCentre(dialog.FindWindow(XRCID("IDC_LETTER_A")));
        ClickCentre(dialog.FindWindow(XRCID("IDC_LETTER_B")));
        EXPECT_TRUE(guitest::WaitFor([&] { return letters->Model().Letters().size() == 2; }));
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-two-letters"));
        ClickCentre(dialog.FindWindow(wxID_OK));
        ran = guitest::WaitFor([&] { return !dialog.IsModal(); });
    });
    ClickRibbonButton(ID_TWO_LETTERS);
    ASSERT_TRUE(guitest::WaitFor([&] { return ran; }));
    ASSERT_EQ(Doc().m_layout.m_nodes.size(), 2u);
    ASSERT_NE(Node(1), nullptr);
    EXPECT_EQ(Node(1)->m_monogramKind, 1);
    for (const std::u16string& text : Texts()) {
        ADD_FAILURE() << platform::Utf16ToUtf8(text);
    }
}

// The Style page's Keyboard menu and design-font buttons open the input pads over the letter
// window; what they type arrives in the letter window in their fonts.
TEST_F(LetteringRoad, TheStylePageOpensThePadsThatTypeIntoTheLetterWindow) {
    StartProgram();
    ClickRibbonButton(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));

    bool typed = false;
    WhenADialogOpens cyrillic([&](wxDialog& dialog) {
        auto* pad = dynamic_cast<CKeyboardDialog*>(&dialog);
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->Model().Alphabet(), KeyboardAlphabet::Cyrillic);
        ClickCentre(pad->KeyButton(7));  // Ж
        typed = guitest::WaitFor([&] { return LetterCount() == 1; });
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_KEYBOARD_CYRILLIC));  // the Keyboard menu's item
    ASSERT_TRUE(guitest::WaitFor([&] { return cyrillic.Done(); }));
    EXPECT_TRUE(typed);
    EXPECT_EQ(Letter().Model().m_realText.m_chars.at(0).m_fontType, LETTER_FONT_CYRILLIC_1);
    EXPECT_EQ(Ribbon().GetFontSelection(), 11);

    WhenADialogOpens border([&](wxDialog& dialog) {
        auto* pad = dynamic_cast<CDesignFontDialog*>(&dialog);
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->GetTitle(), "Border");
        guitest::Click(pad->Glyphs(), pad->Glyphs()->ItemCentre(0));
        typed = guitest::WaitFor([&] { return LetterCount() == 2; });
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-border-pad"));
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    ClickRibbonButton(ID_DESIGN_FONT_BORDER);
    ASSERT_TRUE(guitest::WaitFor([&] { return border.Done(); }));
    EXPECT_TRUE(typed);
    EXPECT_EQ(Letter().Model().m_realText.m_chars.at(1).m_fontType, LETTER_FONT_BORDER);
    for (const std::u16string& text : Texts()) {
        ADD_FAILURE() << platform::Utf16ToUtf8(text);
    }
}

// The Font gallery shows each font's sample as its stitch font sews it; its expand button lists
// the fonts under the titles "Alphabet" and "Cyrillic alphabet", and an item chosen there is
// the font of the letter window.
TEST_F(LetteringRoad, TheFontGalleryShowsTheSewnFontsAndListsThemByGroup) {
    StartProgram();
    ClickRibbonButton(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    Ribbon().SetActivePage(Ribbon().GetRibbonPage(RibbonPage::Style));
    guitest::Pump(100);
    wxRibbonGallery* gallery = Ribbon().GetFontGallery();
    ASSERT_EQ(gallery->GetCount(), 14u);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "program-font-gallery"));

    // Each item's sample is the picture drawn from its built font (the name band aside).
    const std::vector<wxBitmap> items = FontGalleryBitmaps(kFontGalleryItems);
    ASSERT_EQ(items.size(), 14u);
    for (int item : {0, 4, 11, 13}) {
        const bool cyrillic = item >= FONT_GALLERY_ALPHABET_ITEMS;
        const wxImage strip = PadPictureImage(cyrillic ? IDB_FONT_GALLERY_CYRILLIC : IDB_FONT_GALLERY_ALPHABET);
        ASSERT_TRUE(strip.IsOk());
        const int x = (cyrillic ? item - FONT_GALLERY_ALPHABET_ITEMS : item) * FONT_GALLERY_PICTURE;
        const wxImage shown = items[static_cast<std::size_t>(item)].ConvertToImage();
        int inked = 0, differing = 0;
        for (int y = 0; y < FONT_GALLERY_PICTURE - FONT_GALLERY_NAME_BAND; ++y) {
            for (int px = 0; px < FONT_GALLERY_PICTURE; ++px) {
                inked += strip.GetRed(x + px, y) < 200;
                differing += shown.GetRed(px, y) != strip.GetRed(x + px, y) ||
                             shown.GetBlue(px, y) != strip.GetBlue(x + px, y);
            }
        }
        EXPECT_GT(inked, 30) << item;
        EXPECT_EQ(differing, 0) << item;
    }

    guitest::Click(gallery, wxPoint(gallery->GetSize().x - 6, gallery->GetSize().y - 6));
    ASSERT_TRUE(guitest::WaitFor([&] { return Ribbon().GetExpandList() && Ribbon().GetExpandList()->IsShown(); }));
    guitest::Pump(200);
    EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "program-font-gallery-groups"));
    const wxRect second = Ribbon().GetExpandList()->ItemRect(12);  // the second Cyrillic font
    guitest::Click(Ribbon().GetExpandList(), second.GetPosition() + wxPoint(second.width / 2, second.height / 2));
    ASSERT_TRUE(guitest::WaitFor([&] { return Ribbon().GetFontSelection() == 12; }));
    EXPECT_TRUE(guitest::WaitFor([&] { return Letter().Model().m_nFontType == LETTER_FONT_CYRILLIC_2; }));
}

// The Japanese palette's size keeps the palette's font: after Marumoji and a size, the kana typed
// are sewn in Marumoji at that size.
TEST_F(LetteringRoad, TheJapanesePalettesSizeKeepsItsFont) {
    StartProgram();
    ClickRibbonButton(ID_MONOGRAM);
    ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
    int fontAfterSize = -1;
    WhenADialogOpens palette([&](wxDialog& dialog) {
        auto* pad = dynamic_cast<CJpnFontDialog*>(&dialog);
        // The frame takes the focus after each font change; the palette is brought up again to
        // be clicked.
        const auto click = [&](wxWindow* window, const wxPoint& at) {
            dialog.Raise();
            guitest::Pump(50);
            guitest::Click(window, at);
        };
        if (pad != nullptr) {
            Choose(dialog, "IDC_FONT", 1);  // Marumoji
            EXPECT_EQ(Letter().Model().m_nJapaneseFontType, LETTER_FONT_MARUMOJI);
            click(pad->Palette(), pad->Palette()->ItemCentre(0));  // あ
            guitest::WaitFor([&] { return LetterCount() == 1; });
            Choose(dialog, "IDC_SIZE", 2);  // L
            fontAfterSize = Letter().Model().m_nJapaneseFontType;
            click(pad->Palette(), pad->Palette()->ItemCentre(1));  // い
            guitest::WaitFor([&] { return LetterCount() == 2; });
            click(pad->Palette(), pad->Palette()->ItemCentre(0));  // あ again
            guitest::WaitFor([&] { return LetterCount() == 3; });
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "program-japanese-palette-size"));
        }
        wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
        click(cancel, wxPoint(cancel->GetClientSize().x / 2, cancel->GetClientSize().y / 2));
        if (!guitest::WaitFor([&] { return !dialog.IsModal(); }, std::chrono::seconds(3))) {
            ADD_FAILURE() << "the palette's Cancel did not close it";
            dialog.EndModal(wxID_CANCEL);
        }
    });
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_KEYBOARD_JAPANESE));
    ASSERT_TRUE(guitest::WaitFor([&] { return palette.Done(); }));
    EXPECT_EQ(fontAfterSize, LETTER_FONT_MARUMOJI);
    EXPECT_EQ(Letter().Model().m_nSize, 2);
    // Both あ come from the same face; the later one is larger.
    const auto& chars = Letter().Model().m_realText.m_chars;
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[2].m_glyph, chars[0].m_glyph);
    EXPECT_GT(chars[2].m_sizePercent, chars[0].m_sizePercent);
    for (const std::u16string& text : Texts()) {
        ADD_FAILURE() << platform::Utf16ToUtf8(text);
    }
}

// The monogram dialog takes capitals A-Z only; any other character typed is refused with its
// message, and the letters go on.
TEST_F(LetteringRoad, TheMonogramDialogNamesTheCharactersItRefuses) {
    StartProgram();
    std::vector<char16_t> letters;
    WhenADialogOpens monogram([&](wxDialog& dialog) {
        auto* two = dynamic_cast<CMonoLettersDialog*>(&dialog);
        ASSERT_NE(two, nullptr);
        ClickCentre(dialog.FindWindow(XRCID("IDC_LETTER_A")));
        guitest::Type("1");
        guitest::WaitFor([&] { return !m_messages.shown.empty(); }, std::chrono::seconds(2));
        guitest::Type("-");
        guitest::WaitFor([&] { return m_messages.shown.size() == 2; }, std::chrono::seconds(2));
        guitest::Type("b");
        guitest::WaitFor([&] { return two->Model().Letters().size() == 2; });
        letters = two->Model().Letters();
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    ClickRibbonButton(ID_TWO_LETTERS);
    ASSERT_TRUE(guitest::WaitFor([&] { return monogram.Done(); }));
    EXPECT_EQ(letters, (std::vector<char16_t>{u'A', u'B'}));
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"The character (1) cannot be converted.",
                                                    u"The character (-) cannot be converted."}));
    EXPECT_TRUE(Doc().m_layout.m_nodes.empty());
}
