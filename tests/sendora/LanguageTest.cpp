// The library's language switch: the Japanese module comes and goes, a second switch frees
// the first module, and a language it does not have leaves the English texts in force.
#include <gtest/gtest.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "tests/support/TempFolder.h"

namespace {

const std::u16string kConfirmJapanese = u"\u78ba\u8a8d";

class LanguageSwitch : public ::testing::Test {
protected:
    ~LanguageSwitch() override {
        CSendoraApp::Get().SetModuleFolder(m_folder);
        CSendoraApp::Get().ChangeLanguage(CSendoraApp::kEnglish);
    }
    CSendoraApp& app = CSendoraApp::Get();

private:
    std::filesystem::path m_folder = CSendoraApp::Get().ModuleFolder();
};

} // namespace

TEST_F(LanguageSwitch, JapaneseTwiceInARowStaysInForce) {
    EXPECT_TRUE(app.ChangeLanguage(1041));
    EXPECT_EQ(LoadSendoraString(IDS_CAPTION_CONFIRM), kConfirmJapanese);
    EXPECT_TRUE(app.ChangeLanguage(1041));
    EXPECT_EQ(LoadSendoraString(IDS_CAPTION_CONFIRM), kConfirmJapanese);
    EXPECT_EQ(app.Language(), 1041);
    EXPECT_EQ(app.CodePage(), platform::CodePage::Cp932);
    EXPECT_EQ(CheckFileName(u"\u3042.ovm"), 0);  // the Japanese code page holds it
}

TEST_F(LanguageSwitch, EnglishAfterJapaneseBringsTheBuiltInTextsBack) {
    EXPECT_TRUE(app.ChangeLanguage(1041));
    EXPECT_TRUE(app.ChangeLanguage(1033));
    EXPECT_EQ(LoadSendoraString(IDS_CAPTION_CONFIRM), u"Confirm");
    EXPECT_EQ(app.CodePage(), platform::CodePage::Cp1252);
}

TEST_F(LanguageSwitch, AnotherLanguageIsRefusedAndLeavesEnglish) {
    EXPECT_TRUE(app.ChangeLanguage(1041));
    EXPECT_FALSE(app.ChangeLanguage(2052));
    EXPECT_EQ(LoadSendoraString(IDS_CAPTION_CONFIRM), u"Confirm");
    EXPECT_EQ(app.Language(), 1033);
}

TEST_F(LanguageSwitch, AMissingJapaneseModuleLeavesEnglishWithoutAWord) {
    TempFolder empty;
    app.SetModuleFolder(empty.Path());
    EXPECT_FALSE(app.ChangeLanguage(1041));
    EXPECT_EQ(LoadSendoraString(IDS_CAPTION_CONFIRM), u"Confirm");
}

TEST_F(LanguageSwitch, TextsTheModuleLacksStayEnglish) {
    EXPECT_TRUE(app.ChangeLanguage(1041));
    EXPECT_EQ(LoadSendoraString(IDS_TITLE_SEND), u"Send Designs");
}
