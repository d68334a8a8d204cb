#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileIO.h"
#include "platform/FileSettingsStore.h"
#include "platform/MemorySettingsStore.h"
#include "tests/support/TempFolder.h"

using platform::FileSettingsStore;
using platform::MemorySettingsStore;
using platform::SettingType;
using platform::SettingValue;

namespace {

std::string ReadText(const std::filesystem::path& file) {
    auto bytes = platform::ReadWholeFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace

TEST(SettingsStore, KeysAndNamesIgnoreCaseAndStraySeparators) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.WriteDword(u"software\\Orvane\\Brodaline\\settings", u"GridInterval", 150));
    EXPECT_EQ(store.ReadDword(u"SOFTWARE\\orvane\\BRODALINE\\Settings", u"gridinterval"), 150u);
    EXPECT_EQ(store.ReadDword(u"\\software\\\\Orvane\\Brodaline\\settings\\", u"GRIDINTERVAL"), 150u);
    // Writing a value creates its key's parents; the first spelling of a key is kept.
    EXPECT_TRUE(store.KeyExists(u"Software\\Orvane"));
    EXPECT_EQ(store.Keys().at(u"software\\orvane\\brodaline\\settings").path,
              u"software\\Orvane\\Brodaline\\settings");
    EXPECT_FALSE(store.KeyExists(u"software\\Orvane\\Brod"));
    EXPECT_FALSE(store.WriteDword(u"\\", u"x", 1));  // no key at all
}

TEST(SettingsStore, AValueOfAnotherTypeReadsAsMissing) {
    MemorySettingsStore store;
    const std::u16string key = u"software\\Orvane\\Brodaline\\settings";
    store.WriteString(key, u"GridInterval", u"100");
    store.WriteValue(key, u"Folder", {SettingType::ExpandString, 0, u"%HOME%"});
    store.WriteDword(key, u"Dword", 3);
    EXPECT_FALSE(store.ReadDword(key, u"GridInterval").has_value());
    EXPECT_EQ(store.ReadDword(key, u"GridInterval", 100), 100u);
    EXPECT_FALSE(store.ReadString(key, u"Folder").has_value());
    EXPECT_FALSE(store.ReadString(key, u"Dword").has_value());
    EXPECT_EQ(store.ReadString(key, u"gridinterval"), u"100");
    // A value can change type by being written again.
    store.WriteDword(key, u"GridInterval", 50);
    EXPECT_EQ(store.ReadDword(key, u"GridInterval"), 50u);
}

TEST(SettingsStore, CreateKeyTellsWhetherTheKeyIsNewAndOnlyChangesCount) {
    MemorySettingsStore store;
    bool created = false;
    ASSERT_TRUE(store.CreateKey(u"software\\Orvane\\Brodaline", &created));
    EXPECT_TRUE(created);
    ASSERT_TRUE(store.CreateKey(u"Software\\ORVANE\\Brodaline", &created));
    EXPECT_FALSE(created);
    int changes = store.ChangeCount();
    store.WriteDword(u"software\\Orvane\\Brodaline", u"Language", 1033);
    store.WriteDword(u"software\\Orvane\\Brodaline", u"language", 1033);
    EXPECT_EQ(store.ChangeCount(), changes + 1);
    store.WriteString(u"software\\Orvane\\Brodaline", u"Language", u"1033");
    EXPECT_EQ(store.ChangeCount(), changes + 2);
}

TEST(FileSettingsStore, KeepsEveryValueAcrossRuns) {
    TempFolder temp;
    auto file = temp.Path() / "config" / "settings";
    const std::u16string key = u"software\\Orvane\\Brodaline\\settings";
    const std::u16string awkward = u"C:\\Designs \"new\"\n\x65E5\x672C\t\x01 end";
    {
        FileSettingsStore store(file);
        EXPECT_TRUE(store.WriteDword(u"software\\Orvane\\Brodaline", u"Language", 1041));
        EXPECT_TRUE(store.WriteDword(key, u"GridInterval", 4294967295u));
        EXPECT_TRUE(store.WriteString(key, u"STX DesignFolder", awkward));
        EXPECT_TRUE(store.WriteValue(key, u"=odd \"name\"", {SettingType::ExpandString, 0, u"x"}));
        EXPECT_TRUE(store.CreateKey(u"software\\Orvane\\Empty", nullptr));
    }
    FileSettingsStore again(file);
    EXPECT_EQ(again.ReadDword(u"software\\orvane\\brodaline", u"language"), 1041u);
    EXPECT_EQ(again.ReadDword(key, u"GridInterval"), 4294967295u);
    EXPECT_EQ(again.ReadString(key, u"stx designfolder"), awkward);
    EXPECT_EQ(again.ReadValue(key, u"=odd \"name\""), (SettingValue{SettingType::ExpandString, 0, u"x"}));
    EXPECT_TRUE(again.KeyExists(u"software\\Orvane\\Empty"));
    EXPECT_EQ(FileSettingsStore::Serialize(again), ReadText(file));
}

TEST(FileSettingsStore, WritesTheFileOnlyWhenSomethingChanged) {
    TempFolder temp;
    auto file = temp.Path() / "settings";
    FileSettingsStore store(file);
    ASSERT_TRUE(store.WriteDword(u"k", u"v", 1));
    std::filesystem::remove(file);
    EXPECT_TRUE(store.WriteDword(u"K", u"V", 1));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.WriteDword(u"K", u"V", 2));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(FileSettingsStore, SkipsDamagedLinesAndReportsAFailedSave) {
    TempFolder temp;
    auto file = temp.Path() / "settings";
    std::ofstream(file) << "\"Orphan\"=dword:1\n[a\\b]\r\n\"Good\"=dword:7\n\"Bad\"=dword:x\n"
                           "\"Open=sz:\"x\"\n\"Str\"=sz:\"ok\\\\\"\n\"Tail\"=sz:\"t\" junk\n"
                           "\"Big\"=dword:4294967296\n[]\n\"Hex\"=sz:\"\\x4\"\n";
    FileSettingsStore store(file);
    EXPECT_EQ(store.ReadDword(u"a\\b", u"Good"), 7u);
    EXPECT_EQ(store.ReadString(u"a\\b", u"Str"), u"ok\\");
    for (auto name : {u"Orphan", u"Bad", u"Open", u"Tail", u"Big", u"Hex"}) {
        EXPECT_FALSE(store.ReadValue(u"a\\b", name).has_value()) << "accepted a damaged line";
    }
    // A store whose folder cannot be made keeps the value in memory but says the save failed.
    FileSettingsStore blocked(file / "under-a-file" / "settings");
    EXPECT_FALSE(blocked.WriteDword(u"k", u"v", 1));
    EXPECT_EQ(ReadText(file).substr(0, 9), "\"Orphan\"=");  // the old file was left alone
}
