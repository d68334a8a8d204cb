// The library's language switch: the Japanese module from the library's folder, English
// restored, other languages refused.
#include <gtest/gtest.h>

#include "DLL/Peekwell/PeekwellApp.h"
#include "DLL/Peekwell/PeekwellTexts.h"
#include "DLL/Peekwell/PreviewTexts.h"
#include "tests/support/TempFolder.h"

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // The app object behind Get() outlives each test, so its changes have to be undone here.
    // English goes back first, then the module folder, which the second test points at a temporary
    // folder.
    ~LanguageTest() override {
        CPeekwellApp::Get().ChangeLanguage(CPeekwellApp::kEnglish);
        CPeekwellApp::Get().SetModuleFolder(m_folder);
    }
    // Read when the fixture is built, before the test body can change the folder.
    std::filesystem::path m_folder = CPeekwellApp::Get().ModuleFolder();
};

} // namespace

TEST_F(LanguageTest, JapaneseComesFromTheModuleAndEnglishComesBack) {
    CPeekwellApp& app = CPeekwellApp::Get();
    ASSERT_TRUE(app.ChangeLanguage(1041));
    EXPECT_EQ(app.Language(), 1041);
    EXPECT_EQ(LoadPeekwellString(IDS_TEMPLATE_SIZE), u"テンプレートサイズ");
    EXPECT_EQ(LoadPeekwellString(IDC_PREVIEW), u"プレビュー");
    EXPECT_EQ(StitchInformation(2, 1, 10, 10, true).caption, u"ステッチ情報");
    ASSERT_TRUE(app.ChangeLanguage(1033));
    EXPECT_FALSE(app.Texts().IsLanguageModuleLoaded());
    EXPECT_EQ(LoadPeekwellString(IDS_TEMPLATE_SIZE), u"Template Size");
}

TEST_F(LanguageTest, OtherLanguagesAndAMissingModuleKeepEnglish) {
    CPeekwellApp& app = CPeekwellApp::Get();
    ASSERT_TRUE(app.ChangeLanguage(1041));
    // Japanese is loaded beforehand so that the refusal has something to undo: the call returns
    // false, yet the language is 1033 afterwards, not the 1041 from before.
    EXPECT_FALSE(app.ChangeLanguage(1036));  // removes the module, refuses French
    EXPECT_EQ(app.Language(), 1033);
    EXPECT_EQ(LoadPeekwellString(IDS_INFORMATION), u"Information");
    TempFolder empty;
    // English is already active here, so the failed load has to leave it in place.
    app.SetModuleFolder(empty.Path());
    EXPECT_FALSE(app.ChangeLanguage(1041));
    EXPECT_EQ(LoadPeekwellString(IDC_ZIGZAG_STITCH), u"Zigzag Stitch");
}
