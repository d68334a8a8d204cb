/*
 * Checks how settings are created on a first run, read back and brought into range at startup,
 * mostly against a store in memory. The two default writers run with the product key first and the
 * settings key second, and each fills its key only when that key is new. LoadStartupSettings takes
 * no store and reads the current one, so the tests that call it install their store first and
 * clear the pointer before the store goes away. One test works on program paths instead and
 * derives the data folder from them.
 */
#include <gtest/gtest.h>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/setup/ShellSettings.h"
#include "platform/MemorySettingsStore.h"

using platform::MemorySettingsStore;
using platform::SettingType;

TEST(ShellSettings, FirstRunWritesTheDefaultsOnlyIntoNewKeys) {
    MemorySettingsStore store;
    ASSERT_TRUE(InitProductKeyDefaults(store));
    ASSERT_TRUE(InitSettingsKeyDefaults(store));
    EXPECT_EQ(store.ReadDword(u"Software\\Orvane\\Brodaline", u"Language"), 1033u);
    EXPECT_EQ(store.ReadDword(kProductKey, u"MachineType"), 11u);
    EXPECT_EQ(store.ReadDword(kSettingsKey, u"GridInterval"), 100u);
    EXPECT_EQ(store.ReadDword(kSettingsKey, u"GridMode"), 0u);
    EXPECT_EQ(store.ReadDword(kSettingsKey, u"SampleVersion"), 0u);
    EXPECT_EQ(store.ReadDword(kSettingsKey, u"ShowCenterLine"), 1u);

    // Existing keys keep what the user set.
    store.WriteDword(kProductKey, u"Language", 1041);
    store.WriteDword(kSettingsKey, u"GridMode", 2);
    // Counted after the user's two changes. An equal count afterwards shows that the second run
    // wrote nothing, not merely that it wrote the same values.
    int changes = store.ChangeCount();
    ASSERT_TRUE(InitProductKeyDefaults(store));
    ASSERT_TRUE(InitSettingsKeyDefaults(store));
    EXPECT_EQ(store.ChangeCount(), changes);
    EXPECT_EQ(store.ReadDword(kProductKey, u"Language"), 1041u);
}

TEST(ShellSettings, AnExistingProductKeyWithoutSettingsGetsOnlyTheSettingsDefaults) {
    MemorySettingsStore store;
    // Writing a single value is enough to make the key exist. It is found again through
    // kProductKey although the letters' case differs.
    store.WriteDword(u"SOFTWARE\\ORVANE\\BRODALINE", u"MachineType", 5);
    ASSERT_TRUE(InitProductKeyDefaults(store));
    ASSERT_TRUE(InitSettingsKeyDefaults(store));
    // The decision is made for the whole key: Language stays missing because the key was already
    // there, and it is not filled in by itself.
    EXPECT_FALSE(store.ReadValue(kProductKey, u"Language").has_value());
    EXPECT_EQ(store.ReadDword(kProductKey, u"MachineType"), 5u);
    // The settings key did not exist, so it receives its four defaults: GridInterval, GridMode,
    // SampleVersion and ShowCenterLine. Keys() lists the names in lower case.
    EXPECT_EQ(store.Keys().at(u"software\\orvane\\brodaline\\settings").values.size(), 4u);
}

TEST(ShellSettings, ReadRegistryStringReturnsOnlyPlainStringsThatFit) {
    MemorySettingsStore store;
    const std::u16string_view key = u"software\\orvane\\Brodaline\\Settings";
    store.WriteString(kSettingsKey, u"STX DesignFolder", u"/home/ann/Patterns");
    // This type is refused, not expanded, and reads as empty.
    store.WriteValue(key, u"Vrw DesignFolder", {SettingType::ExpandString, 0, u"$HOME"});
    store.WriteDword(key, u"Number", 4);
    // The longest text that fits: 259 characters and a closing null make 260. One more character
    // gives an empty result, not a shortened one.
    store.WriteString(key, u"Fits", std::u16string(259, u'x'));
    store.WriteString(key, u"TooLong", std::u16string(260, u'x'));
    EXPECT_EQ(ReadRegistryString(store, key, u"stx designfolder"), u"/home/ann/Patterns");
    EXPECT_EQ(ReadRegistryString(store, key, u"Vrw DesignFolder"), u"");
    EXPECT_EQ(ReadRegistryString(store, key, u"Number"), u"");
    EXPECT_EQ(ReadRegistryString(store, key, u"Fits").size(), 259u);
    EXPECT_EQ(ReadRegistryString(store, key, u"TooLong"), u"");
    EXPECT_EQ(ReadRegistryString(store, u"software\\Other", u"STX DesignFolder"), u"");
}

TEST(ShellSettings, DataFilesFolderSitsBesideTheProgramsFolder) {
    // Filled beforehand to show that success replaces the old content and failure clears it.
    std::filesystem::path folder = "stale";
    // Drops the program's name and the folder holding it, then adds DataFiles:
    // /opt/Apps/Embroidery/Program/brodaline becomes /opt/Apps/Embroidery and then
    // /opt/Apps/Embroidery/DataFiles. A bare name without a folder fails, as there is nothing to
    // go up from.
    EXPECT_TRUE(DataFilesFolderFor("/opt/Apps/Embroidery/Program/brodaline", folder));
    EXPECT_EQ(folder, "/opt/Apps/Embroidery/DataFiles");
    EXPECT_TRUE(DataFilesFolderFor("/Program/brodaline", folder));
    EXPECT_EQ(folder, "/DataFiles");
    EXPECT_FALSE(DataFilesFolderFor("/brodaline", folder));  // no folder above the root
    EXPECT_TRUE(folder.empty());
    EXPECT_FALSE(DataFilesFolderFor("brodaline", folder));
    EXPECT_TRUE(folder.empty());
    ASSERT_TRUE(GetDataFilesFolder(folder));
    EXPECT_EQ(folder.filename(), "DataFiles");
}

TEST(ShellSettings, StartupSettingsTreatOtherTypesAsMissing) {
    MemorySettingsStore store;
    platform::SetCurrentSettings(&store);
    // The digits are stored as text and are not converted, so the interval falls back to 100 and
    // not 250.
    store.WriteString(kSettingsKey, u"GridInterval", u"250");
    // Any number but 0 would turn the line on; 7 shows that the value is not compared with 1.
    store.WriteDword(kSettingsKey, u"ShowCenterLine", 7);
    store.WriteDword(kSettingsKey, u"GridMode", 1);
    store.WriteDword(kProductKey, u"MachineType", 99);
    store.WriteDword(kProductKey, u"Language", 1041);
    CBrodalineAppBase app;
    app.LoadStartupSettings();
    platform::SetCurrentSettings(nullptr);
    EXPECT_EQ(app.m_nGridInterval, 100);
    EXPECT_TRUE(app.m_bShowCenterLine);
    EXPECT_EQ(app.m_nGridMode, 1);
    EXPECT_EQ(app.m_nLanguage, 1041);
    // The unknown type is kept as stored, while the hoop fields below fall back to the default
    // family.
    EXPECT_EQ(app.m_nMachineType, 99);
    EXPECT_EQ(app.m_nDefaultHoop, 28);  // the default family
    EXPECT_EQ(app.m_nHoopGalleryBitmap, 324);
    EXPECT_EQ(app.m_hoopList.size(), 7u);
}

// The value is clamped to 10 to 300 while still unsigned. Turned into an int first, 0x80000000 and
// 0xFFFFFFFF would be negative and end at 10 instead of 300.
TEST(ShellSettings, StoredGridIntervalIsBroughtIntoItsRange) {
    const std::pair<std::uint32_t, int> cases[] = {
        {0, 10}, {9, 10}, {10, 10}, {150, 150}, {300, 300}, {301, 300}, {0xFFFFFFFF, 300}, {0x80000000, 300},
    };
    for (const auto& [stored, expected] : cases) {
        MemorySettingsStore store;
        platform::SetCurrentSettings(&store);
        store.WriteDword(kSettingsKey, u"GridInterval", stored);
        CBrodalineAppBase app;
        app.LoadStartupSettings();
        // Cleared inside the loop, because this round's store is destroyed at the end of the
        // round.
        platform::SetCurrentSettings(nullptr);
        EXPECT_EQ(app.m_nGridInterval, expected) << stored;
    }
}
