/*
 * Carries out window requests of the frame's commands by passing them to the ribbon, the modal
 * colour dialogs or the desktop's browser. The ribbon is fetched from the frame at each call and
 * may be absent: reading an edit then gives an empty text, writing does nothing, and the hoop
 * selection is -1.
 */
#include "Brodaline/app/wx/MainFrameWindows.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

#include "Brodaline/app/wx/ColoringDialog.h"
#include "Brodaline/app/wx/CustomRibbonBar.h"
#include "Brodaline/app/wx/MainFrame.h"
#include "Brodaline/app/wx/colours/ColorsCommandRunner.h"
#include "platform/wx/WxText.h"

std::u16string CMainFrameWindows::GetEditText(int commandId) const {
    const wxTextCtrl* edit = m_frame.GetRibbonBar() ? m_frame.GetRibbonBar()->GetEditBox(commandId) : nullptr;
    return edit ? platform::FromWx(edit->GetValue()) : std::u16string();
}

void CMainFrameWindows::SetEditText(int commandId, std::u16string_view text) {
    if (wxTextCtrl* edit = m_frame.GetRibbonBar() ? m_frame.GetRibbonBar()->GetEditBox(commandId) : nullptr) {
        edit->ChangeValue(platform::ToWx(std::u16string(text)));
    }
}

int CMainFrameWindows::GetHoopGallerySelection() const {
    return m_frame.GetRibbonBar() ? m_frame.GetRibbonBar()->GetHoopSelection() : -1;
}

std::optional<std::uint32_t> CMainFrameWindows::ChooseHoopAreaColor(std::uint32_t start) {
    CColoringDialog dialog(start, &m_frame);
    // Cancelling gives an empty optional rather than a colour, since 0 is itself a valid colour
    // value.
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetChosenColor();
}

void CMainFrameWindows::RunColorsDialog(IColorChangeHost& host) {
    RunColorsCommand(&m_frame, host);
}

void CMainFrameWindows::RunCustomColorDialog() {
    RunCustomColorCommand(&m_frame);
}

bool CMainFrameWindows::OpenWebAddress(std::u16string_view address) {
    // The result tells whether the browser could be launched, not whether the page opened.
    return wxLaunchDefaultBrowser(platform::ToWx(std::u16string(address)));
}
