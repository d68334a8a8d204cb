#include "DLL/Sendora/wx/SendoraWx.h"

#include <string_view>

#include <wx/dialog.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/wx/WxText.h"

extern const std::string_view kSendoraXrc[];
extern const int kSendoraXrcCount;

wxXmlResource& SendoraXrc() {
    // Kept for the life of the process: wx's XRC handlers hold no code of this library, so it
    // may outlive an unload of the library.
    static wxXmlResource* resource = [] {
        auto* own = new wxXmlResource(wxXRC_NO_RELOADING);
        own->InitAllHandlers();
        for (int i = 0; i < kSendoraXrcCount; ++i) {
            wxMemoryInputStream text(kSendoraXrc[i].data(), kSendoraXrc[i].size());
            auto* document = new wxXmlDocument(text);
            if (document->IsOk()) {
                own->LoadDocument(document, wxString::Format("sendora%d.xrc", i));
            } else {
                delete document;
            }
        }
        return own;
    }();
    return *resource;
}

bool LoadSendoraDialog(wxDialog* dialog, wxWindow* parent, const char* name) {
    return SendoraXrc().LoadDialog(dialog, parent, name);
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
