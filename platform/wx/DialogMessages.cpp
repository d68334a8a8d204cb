/*
 * Replaces the current message service only when it is a WxMessageService, and restores the
 * previous one only while its own is still current.
 */
#include "platform/wx/DialogMessages.h"

namespace platform {

DialogMessages::DialogMessages(wxWindow* dialog) : m_previous(&CurrentMessages()) {
    if (dynamic_cast<WxMessageService*>(m_previous) != nullptr) {
        m_own.SetOwner(dialog);
        SetCurrentMessages(&m_own);
    }
}

DialogMessages::~DialogMessages() {
    if (&CurrentMessages() == &m_own) {
        SetCurrentMessages(m_previous);
    }
}

} // namespace platform
