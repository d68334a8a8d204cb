// The library's language switch: the Japanese module comes and goes, a second switch frees
// the first module, a language it does not have leaves the English texts in force, and the
// Japanese module carries every text and template of the library.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "platform/TextCodec.h"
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

TEST_F(LanguageSwitch, TheJapaneseModuleCarriesEveryTextAndTemplateOfTheLibrary) {
    EXPECT_TRUE(app.LanguageTemplates().empty()) << "the built-in set has no module's templates";
    EXPECT_TRUE(app.ChangeLanguage(1041));
    // Every text of the built-in table has its Japanese wording ("New Folder" stays as it is).
    for (const platform::TextEntry& entry : SendoraEnglishTexts()) {
        const std::u16string english = platform::Utf8ToUtf16(entry.utf8);
        const std::u16string japanese = LoadSendoraString(entry.id);
        EXPECT_FALSE(japanese.empty()) << entry.id;
        if (entry.id != IDS_NEW_FOLDER) {
            EXPECT_NE(japanese, english) << entry.id;
        }
    }
    EXPECT_EQ(LoadSendoraString(IDS_TITLE_DESIGN_LIST), u"ファイルリストの取得");
    const auto templates = app.LanguageTemplates();
    EXPECT_EQ(templates.size(), 6u);
    for (const char* name : {"IDD_WRITE_DESIGN", "IDD_FILE_MANAGER", "IDD_RENAME", "IDD_COMSET", "IDD_TRANSFER",
                             "IDM_DEVICE_LIST_4"}) {
        const bool found = std::any_of(templates.begin(), templates.end(), [name](std::string_view t) {
            return t.find(std::string("name=\"") + name + "\"") != std::string_view::npos;
        });
        EXPECT_TRUE(found) << name;
    }
    EXPECT_TRUE(app.ChangeLanguage(1033));
    EXPECT_TRUE(app.LanguageTemplates().empty());
}
