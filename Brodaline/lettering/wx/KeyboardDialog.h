#pragma once

#include <vector>

#include "Brodaline/lettering/KeyboardModel.h"
#include "Brodaline/lettering/wx/InputPadDialog.h"

class wxButton;

// The on-screen keyboards ("Monogram Keyboard"): the Latin one with five pages of 46 keys and
// the Cyrillic one with three pages of 49, the font combo, and the parts every pad shares. A key
// types its character into the letter window.
class CKeyboardDialog : public CInputPadDialog {
public:
    CKeyboardDialog(wxWindow* letterWindow, KeyboardAlphabet alphabet, int mode, ILetterSink* sink,
                    IInputPadHost* host, const tagInputPadValues& values);

    CKeyboardModel& Model() { return m_model; }
    wxButton* KeyButton(int key) { return m_keys[static_cast<std::size_t>(key)]; }

protected:
    void OnSpace() override { m_model.OnSpace(); }
    int SizeOfEntry(int entry) const override { return m_model.SizeOfEntry(entry); }

private:
    void MakeKeys();
    void BindPages();
    void FillFonts();
    // The pages the mode allows, the keys of the page shown and the size combo.
    void ShowPages();

    CKeyboardModel m_model;
    std::vector<wxButton*> m_keys;
    std::vector<wxBitmapToggleButton*> m_pages;
};
