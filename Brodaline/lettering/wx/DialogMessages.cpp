/*
 * Swaps in a message service owned by the dialog and restores the previous one at the end,
 * provided its own is still current.
 */
#include "Brodaline/lettering/wx/DialogMessages.h"

CDialogMessages::CDialogMessages(wxWindow* dialog) : m_previous(&platform::CurrentMessages()) {
    if (dynamic_cast<platform::WxMessageService*>(m_previous) != nullptr) {
        m_own.SetOwner(dialog);
        platform::SetCurrentMessages(&m_own);
    }
}

CDialogMessages::~CDialogMessages() {
    if (&platform::CurrentMessages() == &m_own) {
        platform::SetCurrentMessages(m_previous);
    }
}
