/*
 * Checks ResourceTexts, which answers ids from a built-in English table unless a loaded language
 * module has its own text, and DynamicLibrary, which opens modules by full path and looks up their
 * exports. The built modules TestLanguage and NoTable must be in the folder that
 * BRODALINE_TEST_MODULE_DIR names at compile time. Several tests end by unloading or by a refused
 * load, to show that English comes back or stays.
 */
#include <gtest/gtest.h>

#include "platform/DynamicLibrary.h"
#include "platform/ResourceTexts.h"

using platform::DynamicLibrary;
using platform::ResourceTexts;
using platform::TextEntry;

namespace {

// Ids 4 and 7 are absent on purpose of the tests below: 4 shows what an unknown id gives, 7 is
// found only while the module is loaded.
const TextEntry kEnglish[] = {{10500, "Confirm"}, {10501, "Warning"}, {10505, "Error"}};
const std::filesystem::path kModules = BRODALINE_TEST_MODULE_DIR;

} // namespace

TEST(ResourceTexts, LanguageModuleSuppliesTextsUnderTheSameIds) {
    ResourceTexts texts(kEnglish);
    EXPECT_EQ(texts.Get(10501), u"Warning");
    // An unknown id gives an empty text, not an error.
    EXPECT_EQ(texts.Get(4), u"");
    ASSERT_TRUE(texts.LoadLanguageModule(kModules, "TestLanguage"));
    EXPECT_TRUE(texts.IsLanguageModuleLoaded());
    EXPECT_EQ(texts.Get(10501), u"\x8B66\x544A");
    EXPECT_EQ(texts.Get(10500), u"Confirm");  // not in the module: English
    EXPECT_EQ(texts.Get(7), u"seven");
    texts.UnloadLanguageModule();
    EXPECT_EQ(texts.Get(10501), u"Warning");
    EXPECT_FALSE(texts.Has(7));
}

TEST(ResourceTexts, AMissingOrForeignModuleLeavesEnglish) {
    ResourceTexts texts(kEnglish);
    // Three different refusals: no such file, a library that opens but does not export
    // LanguageModuleTexts, and a folder that is not absolute.
    EXPECT_FALSE(texts.LoadLanguageModule(kModules, "BrodalineJ"));
    EXPECT_FALSE(texts.LoadLanguageModule(kModules, "NoTable"));
    EXPECT_FALSE(texts.LoadLanguageModule("relative/folder", "TestLanguage"));
    EXPECT_FALSE(texts.IsLanguageModuleLoaded());
    EXPECT_EQ(texts.Get(10505), u"Error");
}

TEST(ResourceTexts, FormatsArgumentsInOrder) {
    using platform::FormatText;
    EXPECT_EQ(FormatText(u"%s : %s", {u"Hoop A", u"140x140mm"}), u"Hoop A : 140x140mm");
    EXPECT_EQ(FormatText(u"between %d and %d.", {u"10", u"120"}), u"between 10 and 120.");
    // "%%" gives one percent sign, "%s" without an argument gives nothing, and a lone "%" at the
    // end is kept.
    EXPECT_EQ(FormatText(u"100%% %s%", {}), u"100% %");
}

TEST(DynamicLibrary, LoadsOnlyByFullPathAndChecksExports) {
    std::string error;
    EXPECT_EQ(DynamicLibrary::Open("NoTable.so", &error), nullptr);
    EXPECT_NE(error.find("absolute"), std::string::npos);
    // The name must be a bare one; folder steps in it would lead out of the folder given.
    EXPECT_EQ(DynamicLibrary::OpenByName(kModules, "../modules/NoTable"), nullptr);
    EXPECT_EQ(DynamicLibrary::OpenByName(kModules, "Missing", &error), nullptr);
    EXPECT_FALSE(error.empty());
    auto lib = DynamicLibrary::OpenByName(kModules, "NoTable");
    ASSERT_NE(lib, nullptr);
    auto* fn = lib->Function<int()>("SomethingElse");
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(), 1);
    EXPECT_EQ(lib->Function<int()>("LanguageModuleTexts"), nullptr);
    // Starts out non-null so that the failed Bind is seen to clear it, rather than leave the old
    // function in place.
    int (*bound)() = fn;
    EXPECT_FALSE(lib->Bind("ChangeLanguage", bound));
    EXPECT_EQ(bound, nullptr);
    EXPECT_TRUE(lib->Bind("SomethingElse", bound));
    EXPECT_EQ(bound(), 1);
}

// A language module cut short (a broken download, a full disk) is refused before the system
// loader maps it; the whole module still loads.
TEST(ResourceTexts, ACutModuleIsRefusedAndEnglishStays) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder;
    // remove_all clears what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("brodaline-cut-modules-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path whole = kModules / "TestLanguage.so";
    const auto size = fs::file_size(whole);
    // From an empty file to one short of a single byte. The sizes are unsigned, so the module must
    // be larger than 100 bytes or `size - 100` would wrap.
    const std::uintmax_t cuts[] = {0, 10, 64, 200, size / 8, size / 4, size / 2, size * 3 / 4, size - 100, size - 1};
    for (std::size_t i = 0; i < std::size(cuts); ++i) {
        // A new name for each cut, because copy_file fails when its target exists.
        const std::string name = "Cut" + std::to_string(i);
        const fs::path cut = dir / DynamicLibrary::FileName(name);
        fs::copy_file(whole, cut);
        fs::resize_file(cut, cuts[i]);
        ResourceTexts texts(kEnglish);
        EXPECT_FALSE(texts.LoadLanguageModule(dir, name)) << cuts[i] << " of " << size;
        EXPECT_FALSE(texts.IsLanguageModuleLoaded());
        EXPECT_EQ(texts.Get(10500), u"Confirm");
    }
    // The counterpart to the cuts: the same copy in the same folder loads when whole, so the
    // refusals above come from the missing bytes.
    fs::copy_file(whole, dir / "Whole.so");
    ResourceTexts texts(kEnglish);
    EXPECT_TRUE(texts.LoadLanguageModule(dir, "Whole"));
    texts.UnloadLanguageModule();
    fs::remove_all(dir);
}
