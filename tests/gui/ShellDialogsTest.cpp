// The shell's dialogs driven by real clicks and keys: About, Model Selection, Language
// Selection, Print Setup, and the settings commands that run them.
#include <cstdlib>
#include <functional>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/paper.h>
#include <wx/cmndata.h>
#include <wx/radiobut.h>
#include <wx/ribbon/gallery.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/AboutDlg.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/LanguageSelectDialog.h"
#include "Brodaline/app/wx/ModelSelectCmbDialog.h"
#include "Brodaline/app/wx/GtkPrinterList.h"
#include "Brodaline/app/wx/PrintSetupDialog.h"
#include "Brodaline/lettering/wx/JpnFontDialog.h"
#include "Brodaline/lettering/wx/PictureListCtrl.h"
#include "platform/wx/WxText.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/ShellFixture.h"

namespace {

// Shows a dialog without a modal loop of its own, as the user sees it.
void Open(wxDialog& dialog) {
    // Runs the dialog's transfer step first, so that whatever it moves into its controls is in
    // place before a test reads them.
    dialog.TransferDataToWindow();
    dialog.Move(60, 60);
    guitest::ShowAndWait(&dialog);
}

// The share of the picture's pixels that show the colour.
double ColourShare(const wxImage& image, const wxColour& colour) {
    // A grab that failed counts as 0, which also keeps the division at the end away from an image
    // without a size. The result passes a "less than" check, so such a check means something only
    // for an image known to be valid.
    if (!image.IsOk()) {
        return 0;
    }
    int matching = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // A pixel matches when its three channels each lie within 8 of the wanted colour.
            // Against pure red (255, 0, 0), the pixel (248, 6, 3) counts and (246, 0, 0) does not,
            // its red being 9 away. The comparison's result adds 1 or 0 to the count.
            matching += std::abs(image.GetRed(x, y) - colour.Red()) <= 8 &&
                        std::abs(image.GetGreen(x, y) - colour.Green()) <= 8 &&
                        std::abs(image.GetBlue(x, y) - colour.Blue()) <= 8;
        }
    }
    // The cast comes before the division, which would otherwise be done in integers: 30 matches in
    // 100 pixels must give 0.3, not 0.
    return static_cast<double>(matching) / (image.GetWidth() * image.GetHeight());
}

// What the ribbon's Font gallery shows, its page brought up.
wxImage FontGalleryShown(CMainFrame* frame, const std::string& screenshot) {
    CCustomRibbonBar* ribbon = frame->GetRibbonBar();
    // The gallery can be grabbed as the user sees it only while its page is the active one, and
    // the pump that follows lets the switch be drawn.
    ribbon->SetActivePage(ribbon->GetRibbonPage(RibbonPage::Style));
    guitest::Pump(200);
    EXPECT_TRUE(guitest::SaveScreenshot(frame, screenshot));
    return guitest::GrabWindow(ribbon->GetFontGallery());
}

// What the Japanese palette shows of its first page, opened by its command from the Monogram
// pane and closed by its Cancel button.
wxImage JapanesePaletteShown(CMainFrame* frame, const std::string& screenshot) {
    // The checks in this helper are EXPECT, not ASSERT, because a fatal GoogleTest assertion can
    // stand only in a function that returns void.
    EXPECT_TRUE(frame->ExecuteCommand(ID_MONOGRAM));
    EXPECT_TRUE(guitest::WaitFor([&] { return frame->IsPaneVisible(ID_PANE_MONOGRAM); }));
    wxImage shown;
    // The handler is set up before the command runs, because it has to be waiting when the dialog
    // appears. It writes to the local image by reference.
    WhenADialogOpens palette([&](wxDialog& dialog) {
        if (auto* pad = dynamic_cast<CJpnFontDialog*>(&dialog)) {
            guitest::Pump(100);
            shown = guitest::GrabWindow(pad->Palette());
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, screenshot));
        }
        // Cancel is clicked outside the type check, so that a dialog of another type is closed
        // too. In that case the image stays invalid and the caller gets it as such.
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_KEYBOARD_JAPANESE));
    // The wait keeps the locals that the handler refers to alive until it has run, and the image
    // is returned after that.
    EXPECT_TRUE(guitest::WaitFor([&] { return palette.Done(); }));
    return shown;
}

} // namespace

TEST_F(ShellTest, TheAboutBoxShowsTheVersionAndCloses) {
    ASSERT_EQ(Start(), StartResult::Running);
    CAboutDlg about(Frame());
    Open(about);
    EXPECT_EQ(Control<wxStaticText>(about, "IDC_VERSION")->GetLabel(), "Brodaline, Version 2.20");
    EXPECT_EQ(about.GetTitle(), "About Brodaline");
    EXPECT_TRUE(Control<wxStaticBitmap>(about, "IDR_MAINFRAME")->GetBitmap().IsOk());
    EXPECT_TRUE(guitest::SaveScreenshot(&about, "shell-dialog-about"));
    ClickCentre(about.FindWindow(wxID_OK));
    // The dialog lives on the stack, so closing it merely hides it and it can still be asked
    // whether it is shown.
    EXPECT_TRUE(guitest::WaitFor([&] { return !about.IsShown(); }));
}

TEST_F(ShellTest, ModelSelectionListsTheModelsAndReturnsTheChosenType) {
    ASSERT_EQ(Start(), StartResult::Running);
    struct Case {
        int initialType;
        int initialRow;
    };
    // The rows do not follow the type numbers: type 6 sits in row 10, while row 3 stands for type
    // 1. Types 2 and 99 are expected to open on row 0, the same row as type 11.
    for (const Case c : {Case{11, 0}, Case{6, 10}, Case{2, 0}, Case{99, 0}}) {
        CModelSelectCmbDialog dialog(Frame(), c.initialType);
        Open(dialog);
        wxChoice* list = Control<wxChoice>(dialog, "IDC_MODEL_LIST");
        EXPECT_EQ(list->GetCount(), 12u);
        EXPECT_EQ(list->GetSelection(), c.initialRow) << c.initialType;
        dialog.Hide();
    }
    CModelSelectCmbDialog dialog(Frame(), 11);
    Open(dialog);
    EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-model-select"));
    // SetSelection sends no selection event, so the type expected below has to come from what the
    // list holds when OK is handled.
    Control<wxChoice>(dialog, "IDC_MODEL_LIST")->SetSelection(3);  // "Model A", machine type 1
    ClickCentre(dialog.FindWindow(wxID_OK));
    // The click is handled by the event loop, so the result is read once the dialog has gone.
    ASSERT_TRUE(guitest::WaitFor([&] { return !dialog.IsShown(); }));
    EXPECT_EQ(dialog.m_nMachineType, 1);
}

TEST_F(ShellTest, LanguageSelectionChecksTheLanguageAndTakesAClick) {
    ASSERT_EQ(Start(), StartResult::Running);
    // The value 2052 belongs to neither of the two languages checked here, and the dialog is
    // expected to fall back to English for it.
    for (int language : {1033, 2052}) {
        CLanguageSelectDialog dialog(Frame(), language);
        Open(dialog);
        EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_ENGLISH")->GetValue()) << language;
        dialog.Hide();
    }
    CLanguageSelectDialog dialog(Frame(), 1033);
    Open(dialog);
    ClickRadio(Control<wxRadioButton>(dialog, "IDC_JAPANESE"));
    // Language() follows the radio buttons at once, without OK. The click back to English below
    // checks the other direction.
    ASSERT_TRUE(guitest::WaitFor([&] { return dialog.Language() == 1041; }));
    EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-language-select"));
    ClickRadio(Control<wxRadioButton>(dialog, "IDC_ENGLISH"));
    EXPECT_TRUE(guitest::WaitFor([&] { return dialog.Language() == 1033; }));
}

TEST_F(ShellTest, PrintSetupKeepsTheHeaderTemplateAndPaper) {
    ASSERT_EQ(Start(), StartResult::Running);
    // Mode 1 goes with the colour template and mode 0 with the outline one. Both dialogs below
    // work on this one object, which therefore has to outlive them.
    CPrintSetupValues values{1, std::u16string(u"Roses")};
    {
        CPrintSetupDialog dialog(Frame(), m_app->PrintData(), values, m_app->Printers());
        Open(dialog);
        EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_COLOR_TEMPLATE")->GetValue());
        EXPECT_EQ(Control<wxTextCtrl>(dialog, "IDC_HEADER_TEXT")->GetValue(), "Roses");
        EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_PORTRAIT")->GetValue());
        // The printer's paper of Letter's size (216 x 279 mm).
        EXPECT_EQ(dialog.Model().Choice().paperWidth, 2159);
        // Sizes are in tenths of a millimetre: 2159 by 2794 is 215.9 by 279.4 mm, or 8.5 by 11
        // inches.
        EXPECT_EQ(dialog.Model().Choice().paperHeight, 2794);
        // A choice without a selection returns -1, so this asks that some paper is selected,
        // whatever its place in the printer's list.
        EXPECT_GE(Control<wxChoice>(dialog, "IDC_PAPER_SIZE")->GetSelection(), 0);
        // Cancel changes nothing.
        ClickRadio(Control<wxRadioButton>(dialog, "IDC_OUTLINE_TEMPLATE"));
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
        ASSERT_TRUE(guitest::WaitFor([&] { return !dialog.IsShown(); }));
        EXPECT_EQ(values.m_nTemplateMode, 1);
    }
    // The second dialog starts from the values the cancelled one left, so its header is still
    // "Roses" and the typed text is added to that.
    CPrintSetupDialog dialog(Frame(), m_app->PrintData(), values, m_app->Printers());
    Open(dialog);
    ClickRadio(Control<wxRadioButton>(dialog, "IDC_OUTLINE_TEMPLATE"));
    ClickRadio(Control<wxRadioButton>(dialog, "IDC_LANDSCAPE"));
    wxTextCtrl* header = Control<wxTextCtrl>(dialog, "IDC_HEADER_TEXT");
    header->SetFocus();
    // Placing the caret at the end also drops any selection that taking the focus made, which the
    // first typed key would replace.
    header->SetInsertionPointEnd();
    guitest::Pump(50);
    guitest::Type(" in May");
    // Keys arrive one by one through the event loop, so OK must wait until the last of them is in
    // the field.
    ASSERT_TRUE(guitest::WaitFor([&] { return header->GetValue() == "Roses in May"; })) << header->GetValue();
    EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-print-setup"));
    ClickCentre(dialog.FindWindow(wxID_OK));
    ASSERT_TRUE(guitest::WaitFor([&] { return !dialog.IsShown(); }));
    EXPECT_EQ(values.m_nTemplateMode, 0);
    EXPECT_EQ(values.m_strHeader, u"Roses in May");
    // The orientation goes to the application's print data, whereas the template and the header go
    // to the values object.
    EXPECT_EQ(m_app->PrintData().GetOrientation(), wxLANDSCAPE);
}

// The Language command stores a new choice for the next start and says so; the running
// program keeps its language.
TEST_F(ShellTest, TheLanguageCommandStoresTheChoiceForTheNextStart) {
    ASSERT_EQ(Start(), StartResult::Running);
    // Drops whatever the start showed, so that the later comparison sees the command's own message
    // alone.
    m_messages.shown.clear();
    WhenADialogOpens choose([](wxDialog& dialog) {
        ClickRadio(Control<wxRadioButton>(dialog, "IDC_JAPANESE"));
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_LANGUAGE_SELECT));
    // No wait is needed here: the command is expected to return after its dialog has been closed.
    EXPECT_TRUE(choose.Done());
    // The default of 0 differs from the expected value, so a missing entry cannot pass for a
    // stored one.
    EXPECT_EQ(m_settings.ReadDword(kProductKey, u"Language", 0), 1041u);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Changes will be applied next time program starts."});
    EXPECT_EQ(m_app->m_nLanguage, 1033);
}

TEST_F(ShellTest, TheModelCommandStoresTheMachineTypeForTheNextStart) {
    ASSERT_EQ(Start(), StartResult::Running);
    m_messages.shown.clear();
    WhenADialogOpens choose([](wxDialog& dialog) {
        Control<wxChoice>(dialog, "IDC_MODEL_LIST")->SetSelection(9);  // "Model E1", machine type 5
        ClickCentre(dialog.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_MODEL_SELECT));
    EXPECT_TRUE(choose.Done());
    EXPECT_EQ(m_settings.ReadDword(kProductKey, u"MachineType", 0), 5u);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Changes will be applied next time program starts."});
    EXPECT_EQ(m_app->m_nMachineType, 11);  // the running program keeps its hoops

    // Cancel stores nothing.
    WhenADialogOpens cancel([](wxDialog& dialog) { ClickCentre(dialog.FindWindow(wxID_CANCEL)); });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_MODEL_SELECT));
    EXPECT_TRUE(cancel.Done());
    // The one message is still that of the first run, so the cancelled one announced no change.
    EXPECT_EQ(m_messages.shown.size(), 1u);
}

// The language module's own dialog templates and pictures are used in place of the built-in ones
// while it is in force: the Language Selection dialog opened by the frame's command shows the
// module's labels, the About box the module's program picture, the Japanese palette the module's
// page picture and the Font gallery the module's Alphabet strip; after a start without the module
// the built-in ones are back.
TEST_F(ShellTest, TheLanguageModulesDialogsAndPicturesAreInForceWithIt) {
    // The colour in the middle of the About box's program picture.
    const auto pictureColour = [](wxDialog& about) {
        const wxImage image = Control<wxStaticBitmap>(about, "IDR_MAINFRAME")->GetBitmap().ConvertToImage();
        return wxColour(image.GetRed(image.GetWidth() / 2, image.GetHeight() / 2),
                        image.GetGreen(image.GetWidth() / 2, image.GetHeight() / 2),
                        image.GetBlue(image.GetWidth() / 2, image.GetHeight() / 2));
    };
    // The language is written before Start, since a stored choice takes effect at the next start.
    m_settings.WriteDword(kProductKey, u"Language", 1041);
    StartupOptions options = Options();
    options.programFolder = TestLibraries("japanese");
    ASSERT_EQ(Start(options), StartResult::Running);
    WhenADialogOpens japanese([&](wxDialog& dialog) {
        EXPECT_EQ(platform::FromWx(dialog.GetTitle()), u"言語の選択");
        EXPECT_EQ(platform::FromWx(Control<wxRadioButton>(dialog, "IDC_JAPANESE")->GetLabel()), u"日本語");
        EXPECT_EQ(platform::FromWx(Control<wxRadioButton>(dialog, "IDC_ENGLISH")->GetLabel()), u"英語");
        EXPECT_EQ(platform::FromWx(Control<wxStaticText>(dialog, "IDC_LANGUAGE_NOTE")->GetLabel()),
                  u"次回の起動から使う言語");
        EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_JAPANESE")->GetValue());
        EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-language-select-module"));
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_LANGUAGE_SELECT));
    EXPECT_TRUE(japanese.Done());
    WhenADialogOpens moduleAbout([&](wxDialog& about) {
        // The test module marks its pictures by colour: red for the About box, green for the
        // gallery strip, blue for the palette page. A picture used in the wrong place would
        // therefore show up.
        EXPECT_EQ(pictureColour(about), *wxRED);
        EXPECT_TRUE(guitest::SaveScreenshot(&about, "shell-dialog-about-module"));
        ClickCentre(about.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_APP_ABOUT));
    EXPECT_TRUE(moduleAbout.Done());
    // The grab covers the whole gallery, not just the strip, so a share above 0.3 is enough: more
    // than 3000 pixels of a 100 by 100 grab.
    EXPECT_GT(ColourShare(FontGalleryShown(Frame(), "shell-font-gallery-module"), *wxGREEN), 0.3);
    EXPECT_GT(ColourShare(JapanesePaletteShown(Frame(), "shell-japanese-palette-module"), *wxBLUE), 0.3);
    // The first run has to end before the application starts again. The settings object stays, and
    // the second Start is called without the options that named the module's folder.
    Stop();

    m_settings.WriteDword(kProductKey, u"Language", 1033);
    ASSERT_EQ(Start(), StartResult::Running);
    WhenADialogOpens english([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Language Selection");
        EXPECT_EQ(Control<wxRadioButton>(dialog, "IDC_JAPANESE")->GetLabel(), "Japanese");
        ClickCentre(dialog.FindWindow(wxID_CANCEL));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_LANGUAGE_SELECT));
    EXPECT_TRUE(english.Done());
    WhenADialogOpens ownAbout([&](wxDialog& about) {
        EXPECT_NE(pictureColour(about), *wxRED);
        ClickCentre(about.FindWindow(wxID_OK));
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_APP_ABOUT));
    EXPECT_TRUE(ownAbout.Done());
    EXPECT_LT(ColourShare(FontGalleryShown(Frame(), "shell-font-gallery-own"), *wxGREEN), 0.01);
    const wxImage ownPalette = JapanesePaletteShown(Frame(), "shell-japanese-palette-own");
    // An invalid image would count as a share of 0 and pass the next check without a palette
    // having been seen.
    ASSERT_TRUE(ownPalette.IsOk());
    EXPECT_LT(ColourShare(ownPalette, *wxBLUE), 0.01);
}
