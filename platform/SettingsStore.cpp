/*
 * Builds the typed reads and writes on the two virtual calls ReadValue and WriteValue, so a
 * concrete store deals with whole values only. It also gives key paths their comparable form and
 * holds the pointer to the store in current use.
 */
#include "platform/SettingsStore.h"

#include "platform/MemorySettingsStore.h"
#include "platform/TextCodec.h"

namespace platform {

std::optional<std::uint32_t> SettingsStore::ReadDword(std::u16string_view key,
                                                       std::u16string_view name) const {
    auto value = ReadValue(key, name);
    if (!value || value->type != SettingType::Dword) {
        return std::nullopt;
    }
    return value->dword;
}

std::uint32_t SettingsStore::ReadDword(std::u16string_view key, std::u16string_view name,
                                       std::uint32_t fallback) const {
    // The fallback serves for a missing value or one of another type; a stored 0 is returned as 0.
    return ReadDword(key, name).value_or(fallback);
}

std::optional<std::u16string> SettingsStore::ReadString(std::u16string_view key,
                                                         std::u16string_view name) const {
    auto value = ReadValue(key, name);
    if (!value || value->type != SettingType::String) {
        return std::nullopt;
    }
    return value->text;
}

bool SettingsStore::WriteDword(std::u16string_view key, std::u16string_view name, std::uint32_t value) {
    return WriteValue(key, name, SettingValue::Dword(value));
}

bool SettingsStore::WriteString(std::u16string_view key, std::u16string_view name,
                                std::u16string_view value) {
    return WriteValue(key, name, SettingValue::String(value));
}

std::u16string SettingsStore::NormalizeKey(std::u16string_view key) {
    return FoldCase(CleanKey(key));
}

std::u16string SettingsStore::CleanKey(std::u16string_view key) {
    std::u16string out;
    for (char16_t c : key) {
        if (c == u'\\') {
            // A backslash is kept only after another character, which drops leading and doubled
            // ones. At most one can then be left at the end, so a single removal below is enough.
            if (!out.empty() && out.back() != u'\\') {
                out.push_back(u'\\');
            }
        } else {
            out.push_back(c);
        }
    }
    if (!out.empty() && out.back() == u'\\') {
        out.pop_back();
    }
    return out;
}

namespace {
SettingsStore* g_current = nullptr;
} // namespace

SettingsStore& CurrentSettings() {
    // This one object lives until the program ends, so values written to it are there again when
    // the current store is set back to null.
    static MemorySettingsStore fallback;
    return g_current ? *g_current : fallback;
}

void SetCurrentSettings(SettingsStore* store) {
    // The caller must keep the store alive until another one, or null, is set.
    g_current = store;
}

} // namespace platform
