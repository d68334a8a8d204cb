#include "platform/MemorySettingsStore.h"

#include "platform/TextCodec.h"

namespace platform {

bool MemorySettingsStore::KeyExists(std::u16string_view key) const {
    return m_keys.contains(NormalizeKey(key));
}

// Adds the key and its missing parents; true when anything was added.
bool MemorySettingsStore::AddKey(std::u16string_view key) {
    std::u16string norm = NormalizeKey(key);
    if (norm.empty()) {
        return false;
    }
    std::u16string clean = CleanKey(key);
    bool added = false;
    std::size_t end = 0;
    while (end != std::u16string::npos) {
        end = norm.find(u'\\', end + 1);
        std::u16string prefix = norm.substr(0, end);
        if (!m_keys.contains(prefix)) {
            // The new key keeps the caller's spelling.
            m_keys.emplace(prefix, Key{clean.substr(0, prefix.size()), {}});
            added = true;
        }
    }
    return added;
}

bool MemorySettingsStore::CreateKey(std::u16string_view key, bool* created) {
    if (NormalizeKey(key).empty()) {
        return false;
    }
    bool added = AddKey(key);
    if (created) {
        *created = added;
    }
    if (!added) {
        return true;
    }
    ++m_changes;
    return Commit();
}

std::optional<SettingValue> MemorySettingsStore::ReadValue(std::u16string_view key,
                                                           std::u16string_view name) const {
    auto k = m_keys.find(NormalizeKey(key));
    if (k == m_keys.end()) {
        return std::nullopt;
    }
    auto v = k->second.values.find(FoldCase(name));
    if (v == k->second.values.end()) {
        return std::nullopt;
    }
    return v->second.second;
}

bool MemorySettingsStore::WriteValue(std::u16string_view key, std::u16string_view name,
                                     const SettingValue& value) {
    std::u16string norm = NormalizeKey(key);
    if (norm.empty()) {
        return false;
    }
    AddKey(key);
    auto& values = m_keys[norm].values;
    auto folded = FoldCase(name);
    auto it = values.find(folded);
    if (it != values.end() && it->second.second == value) {
        return true;
    }
    if (it == values.end()) {
        values.emplace(folded, std::make_pair(std::u16string(name), value));
    } else {
        it->second.second = value;
    }
    ++m_changes;
    return Commit();
}

} // namespace platform
