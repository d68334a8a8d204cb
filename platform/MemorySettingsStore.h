#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/SettingsStore.h"

namespace platform {

// Settings held in memory only: the store of the tests, and the base of the file store.
class MemorySettingsStore : public SettingsStore {
public:
    struct Key {
        std::u16string path;  // as first spelt
        // folded name -> (name as first spelt, value)
        std::map<std::u16string, std::pair<std::u16string, SettingValue>> values;
    };

    bool KeyExists(std::u16string_view key) const override;
    bool CreateKey(std::u16string_view key, bool* created) override;
    std::optional<SettingValue> ReadValue(std::u16string_view key, std::u16string_view name) const override;
    bool WriteValue(std::u16string_view key, std::u16string_view name, const SettingValue& value) override;

    // Every key by its normalised path, for saving and for tests.
    const std::map<std::u16string, Key>& Keys() const { return m_keys; }
    // How many times a change reached the store (a new key or a changed value).
    int ChangeCount() const { return m_changes; }

protected:
    // Called after each change; the file store saves here. False when the change cannot be kept.
    virtual bool Commit() { return true; }

private:
    bool AddKey(std::u16string_view key);

    std::map<std::u16string, Key> m_keys;
    int m_changes = 0;
};

} // namespace platform
