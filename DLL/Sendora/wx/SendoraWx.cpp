#include "DLL/Sendora/wx/SendoraWx.h"

#include <memory>
#include <string_view>
#include <vector>

#include <wx/dialog.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/wx/ModuleResources.h"
#include "platform/wx/WxText.h"

extern const std::string_view kSendoraXrc[];
extern const int kSendoraXrcCount;

namespace {

// A resource object holding the documents, each under a name numbered by its place (the
// resource object owns them from then on); places left empty are passed over.
wxXmlResource* ResourceOf(std::vector<std::unique_ptr<wxXmlDocument>> documents, const char* prefix) {
    auto* own = new wxXmlResource(wxXRC_NO_RELOADING);
    own->InitAllHandlers();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i]) {
            own->LoadDocument(documents[i].release(), wxString::Format("%s%zu.xrc", prefix, i));
        }
    }
    return own;
}

// A resource object holding templates parsed from their texts (the parsed documents are
// its own: nothing of the texts' module stays in it).
wxXmlResource* ParseTemplates(const std::vector<std::string_view>& templates, const char* prefix) {
    std::vector<std::unique_ptr<wxXmlDocument>> documents;
    for (const std::string_view text : templates) {
        wxMemoryInputStream stream(text.data(), text.size());
        auto document = std::make_unique<wxXmlDocument>(stream);
        documents.push_back(document->IsOk() ? std::move(document) : nullptr);
    }
    return ResourceOf(std::move(documents), prefix);
}

// A resource object holding the language module's templates that may stand for the built-in
// ones; null when none may.
wxXmlResource* FittingLanguageTemplates(const std::vector<std::string_view>& templates) {
    std::vector<std::unique_ptr<wxXmlDocument>> fitting = platform::FittingModuleTemplates(templates, SendoraXrc());
    return fitting.empty() ? nullptr : ResourceOf(std::move(fitting), "language");
}

// The templates of the language module in force, made again whenever the language changes;
// null with the built-in English set.
wxXmlResource* LanguageXrc() {
    static std::unique_ptr<wxXmlResource> resource;
    static int madeFor = -1;
    CSendoraApp& app = CSendoraApp::Get();
    if (madeFor != app.LanguageChanges()) {
        madeFor = app.LanguageChanges();
        resource.reset(FittingLanguageTemplates(app.LanguageTemplates()));
    }
    return resource.get();
}

bool HasObject(wxXmlResource& resource, const char* name, const char* kind) {
    return resource.GetResourceNode(name) != nullptr &&
           resource.GetResourceNode(name)->GetAttribute("class") == kind;
}

} // namespace

wxXmlResource& SendoraXrc() {
    // Kept for the life of the process: wx's XRC handlers hold no code of this library, so it
    // may outlive an unload of the library.
    static wxXmlResource* resource = [] {
        std::vector<std::string_view> templates(kSendoraXrc, kSendoraXrc + kSendoraXrcCount);
        return ParseTemplates(templates, "sendora");
    }();
    return *resource;
}

bool LoadSendoraDialog(wxDialog* dialog, wxWindow* parent, const char* name) {
    wxXmlResource* language = LanguageXrc();
    if (language && HasObject(*language, name, "wxDialog")) {
        return language->LoadDialog(dialog, parent, name);
    }
    return SendoraXrc().LoadDialog(dialog, parent, name);
}

wxMenu* LoadSendoraMenu(const char* name) {
    wxXmlResource* language = LanguageXrc();
    if (language && HasObject(*language, name, "wxMenu")) {
        return language->LoadMenu(name);
    }
    return SendoraXrc().LoadMenu(name);
}

wxString SendoraText(std::uint32_t id) {
    return platform::ToWx(LoadSendoraString(id));
}

int DialogResultOf(int modalResult) {
    switch (modalResult) {
    case wxID_OK: return SENDORA_IDOK;
    case wxID_CANCEL: return SENDORA_IDCANCEL;
    default: return modalResult;
    }
}

namespace {

CSendoraMessageScope* g_scope = nullptr;

} // namespace

CSendoraMessageScope::CSendoraMessageScope(wxWindow* owner)
    : m_owner(owner), m_previous(&platform::CurrentMessages()), m_outer(g_scope) {
    m_service.SetOwner(owner);
    platform::SetCurrentMessages(&m_service);
    g_scope = this;
}

CSendoraMessageScope::~CSendoraMessageScope() {
    g_scope = m_outer;
    platform::SetCurrentMessages(m_previous);
}

platform::MessageResult CSendoraMessageScope::ShowOwned(wxWindow* owner, const wxString& text,
                                                        std::uint32_t captionId, platform::MessageIcon icon,
                                                        platform::MessageButtons buttons) {
    const bool ours = g_scope && &platform::CurrentMessages() == &g_scope->m_service;
    if (ours) {
        g_scope->m_service.SetOwner(owner);
    }
    const auto result = ShowSendoraMessageText(platform::FromWx(text), captionId, icon, buttons);
    if (ours) {
        g_scope->m_service.SetOwner(g_scope->m_owner);
    }
    return result;
}

CSendoraMessageScope::Owner::Owner(wxWindow* owner) {
    if (g_scope) {
        m_previous = g_scope->m_owner;
        g_scope->m_owner = owner;
        g_scope->m_service.SetOwner(owner);
    }
}

CSendoraMessageScope::Owner::~Owner() {
    if (g_scope) {
        g_scope->m_owner = m_previous;
        g_scope->m_service.SetOwner(m_previous);
    }
}

