/*
 * Installs itself as the current message service for its own lifetime, so nested instances must be
 * destroyed in reverse order of creation for the right predecessor to come back.
 */
#include "DLL/Peekwell/wx/PeekwellMessages.h"

#include <wx/app.h>

#include "platform/wx/WxText.h"

CPeekwellMessages::CPeekwellMessages() : m_previous(&platform::CurrentMessages()) {
    platform::SetCurrentMessages(this);
}

CPeekwellMessages::~CPeekwellMessages() {
    platform::SetCurrentMessages(m_previous);
}

platform::MessageResult CPeekwellMessages::Show(std::u16string_view text, std::u16string_view caption,
                                                platform::MessageIcon icon, platform::MessageButtons buttons) {
    // Without a wxTheApp an empty caption stays empty.
    const std::u16string title =
        caption.empty() && wxTheApp ? platform::FromWx(wxTheApp->GetAppDisplayName()) : std::u16string(caption);
    return WxMessageService::Show(text, title, icon, buttons);
}
