#include "DLL/Sendora/wx/SendoraWx.h"

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"
#include "platform/wx/WxText.h"

void InitSendoraXrc();

wxXmlResource& SendoraXrc() {
    static wxXmlResource* resource = [] {
        auto* own = new wxXmlResource(wxXRC_NO_RELOADING);
        own->InitAllHandlers();
        // The generated loader fills the current resource object: make it ours for the call.
        // A second load of the library finds its templates' memory files still there from
        // the first, with the same contents; wx's complaint about that is not shown.
        wxLogNull quiet;
        wxXmlResource* host = wxXmlResource::Set(own);
        InitSendoraXrc();
        wxXmlResource::Set(host);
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
