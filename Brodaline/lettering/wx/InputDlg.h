#pragma once

#include <string>

#include <wx/dialog.h>

#include "Brodaline/lettering/wx/ImContextLink.h"

class wxTextCtrl;

// The input method box: a small box without a caption whose text control takes what the
// system's input method composes. Enter closes it with the text, unless the text is longer than
// the letter window takes (10516, and the box stays open); Escape closes it with no text.
class CInputDlg : public wxDialog {
public:
    // owner: the top-level window the box is placed over (50 pixels in from its corner).
    // startKey: the key that started a composition elsewhere; once the text control has the focus
    // it goes to the text control's input method, which composes on from there.
    explicit CInputDlg(wxWindow* owner, ImKeyPress startKey = nullptr);

    // Text that the input method committed to the window the box took the composition from.
    void TakeCommitted(const wxString& text);

    // The text of a box closed with Enter; empty after Escape.
    const std::u16string& GetText() const { return m_strText; }
    wxTextCtrl* TextCtrl() { return m_editText; }

private:
    void OnEnter(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnTextFocus(wxFocusEvent& event);

    wxTextCtrl* m_editText = nullptr;
    std::u16string m_strText;
    ImKeyPress m_startKey;
};
