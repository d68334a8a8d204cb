#pragma once

#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

// The input method box: a small box without a caption whose text control takes what the
// system's input method composes. Enter closes it with the text, unless the text is longer than
// the letter window takes (10516, and the box stays open); Escape closes it with no text.
class CInputDlg : public wxDialog {
public:
    // owner: the top-level window the box is placed over (50 pixels in from its corner).
    explicit CInputDlg(wxWindow* owner);

    // The text of a box closed with Enter; empty after Escape.
    const std::u16string& GetText() const { return m_strText; }
    wxTextCtrl* TextCtrl() { return m_editText; }

private:
    void OnEnter(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxTextCtrl* m_editText = nullptr;
    std::u16string m_strText;
};
