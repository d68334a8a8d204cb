// A Japanese module of the transfer library that does not fit it: its Connection Settings
// template (the library's own with a Japanese title) lacks the USB choice IDC_COMSET_USB.
#include <cstdlib>
#include <string>
#include <string_view>

#include "Brodaline/res/wx/EmbeddedFiles.h"
#include "platform/TextEntry.h"

extern const EmbeddedFile kBuiltInTemplates[];  // the library's Connection Settings (made by the build)

namespace {

const platform::TextEntry kTexts[] = {
    {12503, "\xE9\x80\x9A\xE4\xBF\xA1\xE3\x81\x8C\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\xA0\xE3\x82\xA2\xE3\x82\xA6\xE3\x83\x88"
            "\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F\xE3\x80\x82"},  // 通信がタイムアウトしました。
};

// The text with its first `from` replaced; a text that lacks it (the library's template changed
// under the module) stops the test at once.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        std::abort();
    }
    return text.replace(at, from.size(), to);
}

} // namespace

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT const platform::TextEntry* LanguageModuleTexts(std::size_t* count) {
    *count = sizeof kTexts / sizeof kTexts[0];
    return kTexts;
}

MODULE_EXPORT const char* const* SendoraDialogTemplates(std::size_t* count) {
    static const std::string text = Replaced(
        Replaced(std::string(reinterpret_cast<const char*>(kBuiltInTemplates[0].data), kBuiltInTemplates[0].size), "<title>Connection Settings</title>", "<title>通信設定</title>"),
        "\"IDC_COMSET_USB\"", "\"IDC_COMSET_CABLE\"");
    static const char* const table[] = {text.c_str()};
    *count = 1;
    return table;
}
