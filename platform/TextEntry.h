#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// One text of a string table: its resource id and its UTF-8 text. A language module is a
// shared library that exports, under the name in kLanguageModuleExport, a function of type
// LanguageModuleTextsFn that returns its table and the number of its entries.
struct TextEntry {
    std::uint32_t id;
    const char* utf8;
};

using LanguageModuleTextsFn = const TextEntry*(std::size_t* count);
inline constexpr const char* kLanguageModuleExport = "LanguageModuleTexts";

} // namespace platform
