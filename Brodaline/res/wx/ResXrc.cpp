#include "Brodaline/res/wx/ResXrc.h"

#include <memory>
#include <vector>

#include <wx/filesys.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/res/LanguageModule.h"
#include "platform/wx/ModuleResources.h"

void InitBrodalineXrcTemplates();

namespace {

// The names the module's templates were loaded under.
std::vector<wxString>& ModuleTemplateNames() {
    static std::vector<wxString> names;
    return names;
}

// wxXmlResource uses the first template of a name it finds, in the order the files were loaded.
// Every room's built-in templates lie in the memory file system (made by wxrc): those loaded so
// far are unloaded here and loaded again by the caller after the module's.
std::vector<wxString> UnloadBuiltInTemplates() {
    std::vector<wxString> unloaded;
    wxFileSystem files;
    for (wxString file = files.FindFirst("memory:XRC_resource/*", wxFILE); !file.empty(); file = files.FindNext()) {
        if (wxXmlResource::Get()->Unload(file)) {
            unloaded.push_back(file);
        }
    }
    return unloaded;
}

} // namespace

void InitBrodalineResources() {
    static const bool done = [] {
        wxXmlResource::Get()->InitAllHandlers();
        InitBrodalineXrcTemplates();
        return true;
    }();
    (void)done;
}

void PutLanguageModuleTemplatesInForce() {
    WithdrawLanguageModuleTemplates();
    const std::vector<std::string_view> texts = LanguageModuleTemplates();
    if (texts.empty()) {
        return;
    }
    InitBrodalineResources();
    std::vector<std::unique_ptr<wxXmlDocument>> templates = platform::FittingModuleTemplates(texts, *wxXmlResource::Get());
    if (templates.empty()) {
        return;
    }
    const std::vector<wxString> builtIn = UnloadBuiltInTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const wxString name = wxString::Format("language-module-%zu.xrc", i);
        if (wxXmlResource::Get()->LoadDocument(templates[i].release(), name)) {
            ModuleTemplateNames().push_back(name);
        }
    }
    for (const wxString& file : builtIn) {
        wxXmlResource::Get()->Load(file);
    }
}

void WithdrawLanguageModuleTemplates() {
    for (const wxString& name : ModuleTemplateNames()) {
        wxXmlResource::Get()->Unload(name);
    }
    ModuleTemplateNames().clear();
}
