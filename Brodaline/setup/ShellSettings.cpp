/*
 * Writes the first-run settings, reads string settings with a length limit and works out the
 * DataFiles folder. The overloads without a store or program path take platform::CurrentSettings()
 * or platform::ProgramPath() and pass on to the others, which work only on what they are given.
 */
#include "Brodaline/setup/ShellSettings.h"

#include <initializer_list>
#include <utility>

#include "Brodaline/setup/MachineHoops.h"
#include "platform/Paths.h"

namespace {

using Default = std::pair<std::u16string_view, std::uint32_t>;

// Creates the key; when it is new, writes each DWORD default (a value already there of
// the right type is kept).
bool InitKeyDefaults(platform::SettingsStore& store, std::u16string_view key, std::initializer_list<Default> values) {
    bool created = false;
    if (!store.CreateKey(key, &created)) {
        return false;
    }
    // An existing key is left as it is, even where a value is missing from it.
    if (created) {
        for (const auto& [name, fallback] : values) {
            store.WriteDword(key, name, store.ReadDword(key, name, fallback));
        }
    }
    return true;
}

} // namespace

std::u16string ReadRegistryString(const platform::SettingsStore& store, std::u16string_view subKey,
                                  std::u16string_view name) {
    constexpr std::size_t kMaxCharacters = 259;  // 520 bytes with the terminator
    auto text = store.ReadString(subKey, name);
    // 259 two-byte characters and the terminator make 520 bytes; a longer text is dropped whole,
    // not cut.
    if (!text || text->size() > kMaxCharacters) {
        return {};
    }
    return *text;
}

std::u16string ReadRegistryString(std::u16string_view subKey, std::u16string_view name) {
    return ReadRegistryString(platform::CurrentSettings(), subKey, name);
}

bool InitProductKeyDefaults(platform::SettingsStore& store) {
    return InitKeyDefaults(store, kProductKey, {{u"Language", kDefaultLanguage}, {u"MachineType", kDefaultMachineType}});
}

bool InitProductKeyDefaults() {
    return InitProductKeyDefaults(platform::CurrentSettings());
}

bool InitSettingsKeyDefaults(platform::SettingsStore& store) {
    return InitKeyDefaults(store, kSettingsKey,
                           {{u"GridInterval", kDefaultGridInterval},
                            {u"GridMode", kDefaultGridMode},
                            {u"SampleVersion", 0},
                            {u"ShowCenterLine", kDefaultShowCenterLine}});
}

bool InitSettingsKeyDefaults() {
    return InitSettingsKeyDefaults(platform::CurrentSettings());
}

bool DataFilesFolderFor(const std::filesystem::path& programPath, std::filesystem::path& folder) {
    // Cleared first so that a false return leaves no earlier path behind.
    folder.clear();
    std::filesystem::path own = programPath.parent_path();
    // A bare file name has an empty parent, and a program at /app has the root as its folder;
    // neither has a folder above it to hold DataFiles.
    if (own.empty() || own == own.root_path()) {
        return false;
    }
    folder = own.parent_path() / "DataFiles";
    return true;
}

bool GetDataFilesFolder(std::filesystem::path& folder) {
    return DataFilesFolderFor(platform::ProgramPath(), folder);
}
