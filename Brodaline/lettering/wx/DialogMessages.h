#pragma once

#include "platform/wx/WxMessageService.h"

class wxWindow;

// While it lives, the message boxes shown belong to a dialog of the lettering windows (an input
// pad, the monogram dialog, the input method box): they open over it and give it back the
// keyboard, and the dialog stays in front of the main window afterwards. A stand-in message
// service of a test is left as it is.
class CDialogMessages {
public:
    explicit CDialogMessages(wxWindow* dialog);
    ~CDialogMessages();
    CDialogMessages(const CDialogMessages&) = delete;
    CDialogMessages& operator=(const CDialogMessages&) = delete;

private:
    platform::MessageService* m_previous;
    platform::WxMessageService m_own;
};
