/*
 * Fills the template's edit field with the current name and keeps the dialog open until a typed
 * name passes the check. The name is trimmed before the check, so what was checked is what gets
 * stored; after a cancel Name() still gives the name passed in.
 */
#include "DLL/Sendora/wx/RenameDlg.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/NameRules.h"
#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/wx/SendoraWx.h"
#include "platform/wx/WxText.h"

CRenameDlg::CRenameDlg(wxWindow* parent, std::u16string name) : m_name(std::move(name)) {
    m_created = LoadSendoraDialog(this, parent, "IDD_RENAME");
    if (!m_created) {
        return;
    }
    m_edit = XRCCTRL(*this, "IDC_RENAME_EDIT", wxTextCtrl);
    m_edit->SetMaxLength(kMaxLength);
    m_edit->ChangeValue(platform::ToWx(m_name));
    m_edit->SelectAll();
    m_edit->SetFocus();
    Bind(wxEVT_BUTTON, &CRenameDlg::OnOk, this, wxID_OK);
}

int CRenameDlg::Run() {
    return m_created ? DialogResultOf(ShowModal()) : -1;
}

void CRenameDlg::OnOk(wxCommandEvent&) {
    const std::u16string typed = TrimBlanks(platform::FromWx(m_edit->GetValue()));
    // Zero means accepted; another value is the id of the reason's text. Without a text no box
    // appears, but the name is still refused.
    if (const int refused = CheckFileName(typed)) {
        const wxString text = SendoraText(refused);
        if (!text.empty()) {
            CSendoraMessageScope::ShowOwned(this, text, IDS_CAPTION_CONFIRM, platform::MessageIcon::Warning);
        }
        m_edit->SetFocus();
        m_edit->SelectAll();
        return;
    }
    m_name = typed;
    EndModal(wxID_OK);
}
