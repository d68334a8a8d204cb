#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The kinds of value a settings key holds. Only DWORD and string values are written by the
// program; an expandable string can be found in a store written by someone else and reads as
// a value of another type.
enum class SettingType { Dword, String, ExpandString };

struct SettingValue {
    SettingType type = SettingType::Dword;
    std::uint32_t dword = 0;
    std::u16string text;

    static SettingValue Dword(std::uint32_t v) { return {SettingType::Dword, v, {}}; }
    static SettingValue String(std::u16string_view s) { return {SettingType::String, 0, std::u16string(s)}; }
    bool operator==(const SettingValue&) const = default;
};

// The store of the user's settings, laid out as keys with logical paths such as
// "software\Orvane\Brodaline\settings" that hold named, typed values. Key paths and value
// names are compared without regard to case; leading, trailing and doubled backslashes
// do not count. A value of another type than the one asked for reads as missing.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool KeyExists(std::u16string_view key) const = 0;
    // Creates the key and any missing parent; `created` tells whether it was new.
    // False when the store cannot keep the new key.
    virtual bool CreateKey(std::u16string_view key, bool* created) = 0;
    virtual std::optional<SettingValue> ReadValue(std::u16string_view key, std::u16string_view name) const = 0;
    // Writes a value, creating its key. A value equal to the stored one is not written again.
    // False when the store cannot keep it.
    virtual bool WriteValue(std::u16string_view key, std::u16string_view name, const SettingValue& value) = 0;

    std::optional<std::uint32_t> ReadDword(std::u16string_view key, std::u16string_view name) const;
    std::uint32_t ReadDword(std::u16string_view key, std::u16string_view name, std::uint32_t fallback) const;
    // A REG_SZ-like string value; an expandable string or a DWORD reads as missing.
    std::optional<std::u16string> ReadString(std::u16string_view key, std::u16string_view name) const;
    bool WriteDword(std::u16string_view key, std::u16string_view name, std::uint32_t value);
    bool WriteString(std::u16string_view key, std::u16string_view name, std::u16string_view value);

    // The form under which key paths are compared: folded case, single backslashes, no
    // leading or trailing backslash ("Software\\Orvane\" -> "software\orvane").
    static std::u16string NormalizeKey(std::u16string_view key);
    // The same without folding the case.
    static std::u16string CleanKey(std::u16string_view key);
};

// The store the program's routines use unless they are handed one. Until a store is set
// this is an empty in-memory store, so nothing reaches the user's files by accident.
SettingsStore& CurrentSettings();
// Sets the current store (not owned); null returns to the in-memory default.
void SetCurrentSettings(SettingsStore* store);

} // namespace platform
