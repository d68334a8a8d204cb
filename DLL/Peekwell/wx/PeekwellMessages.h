#pragma once

#include "platform/wx/WxMessageService.h"

class wxWindow;

// For the length of an export: the library's message boxes ("Read error" of a layout's
// picture) are shown through wx, owned by the dialog once it exists, with the host
// application's name as the caption of a message that names none. The service in force before
// comes back at the end.
class CPeekwellMessages : public platform::WxMessageService {
public:
    CPeekwellMessages();
    ~CPeekwellMessages() override;
    CPeekwellMessages(const CPeekwellMessages&) = delete;
    CPeekwellMessages& operator=(const CPeekwellMessages&) = delete;

    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override;

private:
    platform::MessageService* m_previous;
};
