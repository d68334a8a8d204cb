/*
 * Translates the icon and buttons into a wxWidgets style, shows a modal box and translates the
 * pressed button back. Show returns only when the user has closed the box.
 */
#include "platform/wx/WxMessageService.h"

#include <wx/msgdlg.h>

#include "platform/wx/WxText.h"

namespace platform {

namespace {

long StyleOf(MessageIcon icon, MessageButtons buttons) {
    // An icon other than the three tested here gets the information sign.
    long style = icon == MessageIcon::Warning ? wxICON_WARNING
               : icon == MessageIcon::Error   ? wxICON_ERROR
               : icon == MessageIcon::Question ? wxICON_QUESTION
                                               : wxICON_INFORMATION;
    switch (buttons) {
    case MessageButtons::Ok: return style | wxOK;
    case MessageButtons::OkCancel: return style | wxOK | wxCANCEL;
    case MessageButtons::YesNo: return style | wxYES_NO;
    case MessageButtons::YesNoCancel: return style | wxYES_NO | wxCANCEL;
    }
    // Reached only by a value outside the enumeration, which still gets an OK button so that the
    // box can be closed.
    return style | wxOK;
}

} // namespace

MessageResult WxMessageService::Show(std::u16string_view text, std::u16string_view caption, MessageIcon icon,
                                     MessageButtons buttons) {
    wxMessageDialog dialog(m_owner, ToWx(text), ToWx(caption), StyleOf(icon, buttons));
    switch (dialog.ShowModal()) {
    case wxID_YES: return MessageResult::Yes;
    case wxID_NO: return MessageResult::No;
    case wxID_CANCEL: return MessageResult::Cancel;
    default: return MessageResult::Ok;
    }
}

} // namespace platform
