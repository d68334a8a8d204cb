#include "Brodaline/app/wx/ToolkitTheme.h"

#include <cstdlib>

#include "platform/TextCodec.h"
#include "platform/wx/ToolkitFunction.h"

// The toolkit's settings object and the property reader are looked up in the toolkit the
// program runs on (the build has no GTK headers); their types are the ones GTK documents.
namespace {

using platform::ToolkitFunction;

std::string SettingsThemeName() {
    const auto settings = ToolkitFunction<void* (*)()>("gtk_settings_get_default");
    const auto get = ToolkitFunction<void (*)(void*, const char*, ...)>("g_object_get");
    const auto release = ToolkitFunction<void (*)(void*)>("g_free");
    void* object = settings ? settings() : nullptr;
    if (!object || !get || !release) {
        return {};
    }
    char* theme = nullptr;
    get(object, "gtk-theme-name", &theme, nullptr);
    std::string name = theme ? theme : "";
    release(theme);
    return name;
}

} // namespace

std::u16string ToolkitThemeName() {
    const char* forced = std::getenv("GTK_THEME");
    if (forced && *forced) {
        return platform::Utf8ToUtf16(forced);
    }
    return platform::Utf8ToUtf16(SettingsThemeName());
}
