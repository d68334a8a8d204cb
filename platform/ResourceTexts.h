#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/DynamicLibrary.h"
#include "platform/TextEntry.h"

namespace platform {

// The string table of one binary: the English texts built into it, and the texts of a
// language module loaded by name at run time under the same ids. A text the module lacks
// stays English; an id neither holds is an empty text.
class ResourceTexts {
public:
    explicit ResourceTexts(std::span<const TextEntry> english);

    std::u16string Get(std::uint32_t id) const;
    bool Has(std::uint32_t id) const;

    // Loads the language module `name` from `folder` (absolute). False, with the English
    // texts left in place and nothing said, when it is missing or exports no table.
    bool LoadLanguageModule(const std::filesystem::path& folder, std::string_view name);
    bool LoadLanguageModuleFromProgramFolder(std::string_view name);
    void UnloadLanguageModule();
    bool IsLanguageModuleLoaded() const { return m_module != nullptr; }
    // The language module while one is loaded, for the other resources it carries.
    const DynamicLibrary* LanguageModule() const { return m_module.get(); }

private:
    std::unordered_map<std::uint32_t, std::u16string> m_english;
    std::unordered_map<std::uint32_t, std::u16string> m_translated;
    std::unique_ptr<DynamicLibrary> m_module;
};

// "%s"-style formatting of a table text: each "%s" takes the next argument, "%d" too (the
// caller passes numbers as text), "%%" is a percent sign. Missing arguments leave nothing.
std::u16string FormatText(std::u16string_view format, std::initializer_list<std::u16string_view> args);

} // namespace platform
