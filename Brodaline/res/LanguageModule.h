#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// What the program's language module ("BrodalineJ") may carry besides its texts: dialog
// templates and pictures, used in place of the built-in ones of the same names while the module
// is in force (loaded as BrodalineTexts()'s module). Each is an export the module may lack:
//   LanguageModuleTemplates: XRC texts, each a whole resource file ending with a zero, whose
//     objects carry the names (and control names) of the built-in templates they replace;
//   LanguageModulePictures: pictures by the names of the program's pictures (an SVG picture's
//     name without ".svg", or a picture's resource number), as SVG or PNG bytes.
struct tagModulePicture {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

using LanguageModuleTemplatesFn = const char* const*(std::size_t* count);  // DynamicLibrary::TextsFn
using LanguageModulePicturesFn = const tagModulePicture*(std::size_t* count);
inline constexpr const char* kLanguageModuleTemplatesExport = "LanguageModuleTemplates";
inline constexpr const char* kLanguageModulePicturesExport = "LanguageModulePictures";

// The templates and pictures of the module in force; empty without one.
std::vector<std::string_view> LanguageModuleTemplates();
std::span<const tagModulePicture> LanguageModulePictures();
// The module's picture of that name, or null.
const tagModulePicture* FindLanguageModulePicture(std::string_view name);
