/*
 * Takes over a composition that began in another window and returns its text to a modal caller.
 * The constructor sets up the text control and gives it the focus; the first focus event then
 * passes the start key on to that control's input method. Committed text is written into the
 * control, and Enter or Escape decides what GetText returns.
 */
#include "Brodaline/lettering/wx/InputDlg.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/lettering/InputBoxRules.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "platform/wx/WxText.h"

namespace {

constexpr int kInset = 50;

} // namespace

CInputDlg::CInputDlg(wxWindow* owner, ImKeyPress startKey) : m_startKey(std::move(startKey)) {
    InitLetteringXrc();
    wxXmlResource::Get()->LoadDialog(this, owner, "IDD_INPUT");
    m_editText = XRCCTRL(*this, "IDC_INPUT_TEXT", wxTextCtrl);
    m_editText->Bind(wxEVT_TEXT_ENTER, &CInputDlg::OnEnter, this);
    m_editText->Bind(wxEVT_SET_FOCUS, &CInputDlg::OnTextFocus, this);
    // The keyboard comes to the box at once, where the composition goes on.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown()) {
            Raise();
        }
        event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, &CInputDlg::OnCharHook, this);
    GetSizer()->SetSizeHints(this);
    if (owner != nullptr) {
        const wxPoint corner = owner->GetScreenPosition();
        Move(corner.x + kInset, corner.y + kInset);
    }
    // Stays behind the binding of OnTextFocus, because the focus event is what hands over the
    // start key.
    m_editText->SetFocus();
}

// Moving m_startKey into the deferred call empties it, so the key is given once and later focus
// events return early.
void CInputDlg::OnTextFocus(wxFocusEvent& event) {
    event.Skip();
    if (m_startKey == nullptr) {
        return;
    }
    // The text control's input method takes the key once the focus has reached it.
    CallAfter([this, key = std::move(m_startKey)] { CImContextLink::GiveKeyPress(*m_editText, key); });
}

void CInputDlg::TakeCommitted(const wxString& text) { m_editText->WriteText(text); }

void CInputDlg::OnEnter(wxCommandEvent&) {
    const std::u16string text = platform::FromWx(m_editText->GetValue());
    // A refused text leaves the box open and m_strText untouched.
    if (!AcceptInputBoxText(text)) {
        m_editText->SetFocus();
        return;
    }
    m_strText = text;
    EndModal(wxID_OK);
}

void CInputDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        m_strText.clear();
        EndModal(wxID_CANCEL);
        return;
    }
    event.Skip();
}
