// A Japanese language module whose dialog templates or pictures do not fit the program: the start
// ends with no message, and the built-in template or picture is used in their place.
#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/wx/ResPictures.h"
#include "Brodaline/setup/ShellSettings.h"
#include "tests/gui/DialogDriver.h"
#include "tests/gui/ShellFixture.h"

namespace {

class UnfitLanguageModule : public ShellTest {
protected:
    // The start with the interface language Japanese and the module of the folder
    // testlibs/unfit-WAY.
    void StartWith(const std::string& way) {
        m_messages.shown.clear();
        m_settings.WriteDword(kProductKey, u"Language", 1041);
        StartupOptions options = Options();
        options.programFolder = TestLibraries(("unfit-" + way).c_str());
        ASSERT_EQ(Start(options), StartResult::Running) << way;
        ASSERT_TRUE(m_app->IsJapaneseInterface()) << way;
        for (const std::u16string& text : Texts()) {  // only that the folder holds no transfer library
            EXPECT_EQ(text, LoadResString(10530)) << way;
        }
    }

    // Language Selection and Print Setup, opened by their commands, are the built-in ones.
    void ExpectBuiltInDialogs(const std::string& way) {
        WhenADialogOpens language([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Language Selection") << way;
            EXPECT_TRUE(Control<wxRadioButton>(dialog, "IDC_JAPANESE")->GetValue()) << way;
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-language-select-unfit-" + way));
            ClickCentre(dialog.FindWindow(wxID_CANCEL));
        });
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_LANGUAGE_SELECT));
        EXPECT_TRUE(language.Done()) << way;
        WhenADialogOpens print([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Print Setup") << way;
            EXPECT_NE(Control<wxButton>(dialog, "IDC_PRINTER_PROPERTIES"), nullptr) << way;
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-print-setup-unfit-" + way));
            ClickCentre(dialog.FindWindow(wxID_CANCEL));
        });
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_SETUP));
        EXPECT_TRUE(print.Done()) << way;
    }
};

} // namespace

// Templates that lack a control the program uses, or hold it as another class.
TEST_F(UnfitLanguageModule, TemplatesLackingAControlOrHoldingItAsAnotherClassAreNotUsed) {
    for (const std::string way : {"missing-control", "other-class"}) {
        ASSERT_NO_FATAL_FAILURE(StartWith(way));
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_MONOGRAM));
        ASSERT_TRUE(guitest::WaitFor([&] { return Frame()->IsPaneVisible(ID_PANE_MONOGRAM); }));
        auto* keyboard = dynamic_cast<wxButton*>(Frame()->FindWindow(XRCID("IDC_KEYBOARD")));
        ASSERT_NE(keyboard, nullptr) << way;
        EXPECT_EQ(keyboard->GetLabel(), "Keyboard");
        EXPECT_TRUE(guitest::SaveScreenshot(Frame(), "shell-monogram-pane-unfit-" + way));
        ExpectBuiltInDialogs(way);
        Stop();
    }
}

// A template text beyond the size the program reads from a module, and one whose elements nest
// deeper than it follows.
TEST_F(UnfitLanguageModule, TemplatesBeyondTheBoundsAreNotUsed) {
    for (const std::string way : {"huge-template", "deep-template"}) {
        ASSERT_NO_FATAL_FAILURE(StartWith(way));
        ExpectBuiltInDialogs(way);
        Stop();
    }
}

// A damaged picture, and one too large to decode: the About box shows the built-in program
// picture.
TEST_F(UnfitLanguageModule, PicturesThatDoNotDecodeWithinTheBoundsAreNotUsed) {
    const wxImage builtIn = ProgramIcon().GetBitmap(wxSize(32, 32)).ConvertToImage();
    for (const std::string way : {"damaged-png", "huge-png"}) {
        ASSERT_NO_FATAL_FAILURE(StartWith(way));
        WhenADialogOpens about([&](wxDialog& dialog) {
            const wxImage shown = Control<wxStaticBitmap>(dialog, "IDR_MAINFRAME")->GetBitmap().ConvertToImage();
            ASSERT_EQ(shown.GetSize(), builtIn.GetSize()) << way;
            EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + shown.GetWidth() * shown.GetHeight() * 3,
                                   builtIn.GetData()))
                << way;
            EXPECT_TRUE(guitest::SaveScreenshot(&dialog, "shell-dialog-about-unfit-" + way));
            ClickCentre(dialog.FindWindow(wxID_OK));
        });
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_APP_ABOUT));
        EXPECT_TRUE(about.Done()) << way;
        Stop();
    }
}
