#pragma once

#include "platform/wx/WxMessageService.h"

class wxWindow;

// The library's message boxes on screen: wx's, owned by the dialog that shows them. A long
// name or path without blanks (a file name of 250 bytes) would make the box wider than the
// screen, its buttons out of reach: such a text gets places where its lines may break. While
// the box is up, its owner's controls show no tooltip (CToolTipPause).
class CSendoraMessageService : public platform::WxMessageService {
public:
    void SetOwner(wxWindow* owner) {
        m_owner = owner;
        WxMessageService::SetOwner(owner);
    }
    platform::MessageResult Show(std::u16string_view text, std::u16string_view caption, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override;

private:
    wxWindow* m_owner = nullptr;
};
