#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

// The program's settings keys, compared without regard to case: the folder values' key
// "software\orvane\Brodaline\Settings" is kSettingsKey spelt another way.
inline constexpr std::u16string_view kProductKey = u"software\\Orvane\\Brodaline";
inline constexpr std::u16string_view kSettingsKey = u"software\\Orvane\\Brodaline\\settings";

// The defaults of the settings read at start-up (MachineType: kDefaultMachineType).
inline constexpr std::uint32_t kDefaultLanguage = 1033;
// The interface languages (the setting Language).
inline constexpr int kLanguageEnglish = 1033;
inline constexpr int kLanguageJapanese = 1041;
inline constexpr std::uint32_t kDefaultGridInterval = 100;
// The grid intervals the program works with (0.1 mm); a stored value outside is brought inside.
inline constexpr std::uint32_t kMinGridInterval = 10;
inline constexpr std::uint32_t kMaxGridInterval = 300;
inline constexpr std::uint32_t kDefaultGridMode = 0;
inline constexpr std::uint32_t kDefaultShowCenterLine = 1;

// A string setting: empty when the key or value is missing, the value is not a plain
// string, or it is longer than 259 characters. Nothing is written.
std::u16string ReadRegistryString(const platform::SettingsStore& store, std::u16string_view subKey,
                                  std::u16string_view name);
std::u16string ReadRegistryString(std::u16string_view subKey, std::u16string_view name);

// The first-run defaults, written only when the key did not exist yet: Language 1033 and
// MachineType 11 under kProductKey; GridInterval 100, GridMode 0, SampleVersion 0 and
// ShowCenterLine 1 under kSettingsKey. False only when the key cannot be created.
bool InitProductKeyDefaults(platform::SettingsStore& store);
bool InitProductKeyDefaults();
bool InitSettingsKeyDefaults(platform::SettingsStore& store);
bool InitSettingsKeyDefaults();

// The DataFiles folder beside the program's folder: a program in /opt/Embroidery/Program
// gets /opt/Embroidery/DataFiles. False, with an empty folder, when the program's path is
// unknown or its folder has no folder above it.
bool GetDataFilesFolder(std::filesystem::path& folder);
bool DataFilesFolderFor(const std::filesystem::path& programPath, std::filesystem::path& folder);
