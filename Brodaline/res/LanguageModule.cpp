/*
 * Reads templates and pictures from the exports of the loaded language module, giving empty
 * results when there is none.
 */
#include "Brodaline/res/LanguageModule.h"

#include "Brodaline/res/BrodalineTexts.h"

std::vector<std::string_view> LanguageModuleTemplates() {
    const platform::DynamicLibrary* module = BrodalineTexts().LanguageModule();
    return module ? module->ExportedTexts(kLanguageModuleTemplatesExport) : std::vector<std::string_view>();
}

std::span<const tagModulePicture> LanguageModulePictures() {
    const platform::DynamicLibrary* module = BrodalineTexts().LanguageModule();
    // A missing module, a missing export or a null table all end in an empty span. The entries
    // belong to the module, so they must not be used after it is unloaded.
    auto* get = module ? module->Function<LanguageModulePicturesFn>(kLanguageModulePicturesExport) : nullptr;
    std::size_t count = 0;
    const tagModulePicture* pictures = get ? get(&count) : nullptr;
    return pictures ? std::span(pictures, count) : std::span<const tagModulePicture>();
}

const tagModulePicture* FindLanguageModulePicture(std::string_view name) {
    for (const tagModulePicture& picture : LanguageModulePictures()) {
        // Entries lacking a name or data are passed over; the first match wins.
        if (picture.name && picture.data && name == picture.name) {
            return &picture;
        }
    }
    return nullptr;
}
