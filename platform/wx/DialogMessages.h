#pragma once

#include "platform/wx/WxMessageService.h"

class wxWindow;

namespace platform {

// While it lives, the message boxes shown belong to a dialog: they open over it and give it back
// the keyboard, and the dialog stays in front of the main window afterwards (the toolkit brings a
// message box's owner to the front). A stand-in message service of a test is left as it is.
class DialogMessages {
public:
    explicit DialogMessages(wxWindow* dialog);
    ~DialogMessages();
    DialogMessages(const DialogMessages&) = delete;
    DialogMessages& operator=(const DialogMessages&) = delete;

private:
    MessageService* m_previous;
    WxMessageService m_own;
};

} // namespace platform
