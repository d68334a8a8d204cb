/*
 * Finds the folder that plays the machine and turns its settings file into a MachineSettings. The
 * text is parsed into an in-memory store, from which the values are picked one by one, the
 * struct's defaults standing for whatever is absent. Nothing is cached here, so an edit to the
 * file shows at the next read.
 */
#include "DLL/Corvlink/MachineSettings.h"

#include <cstdlib>

#include "platform/FileIO.h"
#include "platform/FileSettingsStore.h"
#include "platform/Paths.h"

namespace {

constexpr std::u16string_view kKey = u"machine";
constexpr std::u16string_view kFailKey = u"machine\\fail";

} // namespace

std::optional<int> MachineSettings::FailureFor(std::u16string_view name) const {
    // The keys were folded when they were read, so both sides must be folded for a match.
    const auto it = failures.find(platform::FoldCase(name));
    return it == failures.end() ? std::nullopt : std::optional<int>(it->second);
}

std::filesystem::path MachineFolderPath() {
    // A variable set to nothing counts as unset.
    if (const char* folder = std::getenv("BRODALINE_MACHINE_FOLDER"); folder && *folder) {
        return folder;
    }
    return platform::UserConfigFolder() / "Machine";
}

MachineSettings ReadMachineSettings(const std::filesystem::path& machine) {
    MachineSettings s;
    platform::MemorySettingsStore store;
    // Without readable text the store stays empty and the defaults below apply.
    if (const auto text = platform::ReadWholeFile(machine / kMachineSettingsFile, kMachineSettingsMaxBytes)) {
        platform::FileSettingsStore::Parse(std::string(text->begin(), text->end()), store);
    }
    const auto number = [&](std::u16string_view name, int fallback) {
        return static_cast<int>(store.ReadDword(kKey, name, static_cast<std::uint32_t>(fallback)));
    };
    s.type = number(u"Type", s.type);
    s.supported = number(u"Supported", 1) != 0;
    s.state = number(u"State", s.state);
    s.screen = number(u"Screen", s.screen);
    s.sewingMode = number(u"SewingMode", s.sewingMode);
    s.locked = number(u"Locked", 0) != 0;
    s.busy = number(u"Busy", 0) != 0;
    s.full = number(u"Full", 0) != 0;
    // Absent differs from 0 here: no capacity means no limit, while 0 leaves no room for a single
    // byte.
    if (auto v = store.ReadDword(kKey, u"Capacity")) {
        s.capacity = *v;
    }
    if (auto v = store.ReadDword(kKey, u"DisconnectAfter")) {
        s.disconnectAfter = static_cast<int>(*v);
    }
    if (auto v = store.ReadDword(kKey, u"HoldAfter")) {
        s.holdAfter = static_cast<int>(*v);
    }
    // Any number but 932 selects 1252.
    s.codePage = number(u"CodePage", 1252) == 932 ? platform::CodePage::Cp932 : platform::CodePage::Cp1252;
    if (const auto it = store.Keys().find(platform::SettingsStore::NormalizeKey(kFailKey)); it != store.Keys().end()) {
        for (const auto& [folded, entry] : it->second.values) {
            if (entry.second.type == platform::SettingType::Dword) {
                s.failures[platform::FoldCase(entry.first)] = static_cast<int>(entry.second.dword);
            }
        }
    }
    return s;
}
