#pragma once

#include "platform/MessageService.h"

class wxWindow;

namespace platform {

// Message boxes shown with wxWidgets, owned by the given window (or the active one).
class WxMessageService : public MessageService {
public:
    void SetOwner(wxWindow* owner) { m_owner = owner; }
    MessageResult Show(std::u16string_view text, std::u16string_view caption, MessageIcon icon,
                       MessageButtons buttons) override;

private:
    wxWindow* m_owner = nullptr;
};

} // namespace platform
