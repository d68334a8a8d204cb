#pragma once

#include <wx/dialog.h>

#include "Brodaline/app/LanguageSelection.h"

class wxRadioButton;

// Language Selection: the interface language for the next start (1033 English, 1041 Japanese).
class CLanguageSelectDialog : public wxDialog {
public:
    CLanguageSelectDialog(wxWindow* parent, int language);

    bool TransferDataToWindow() override;
    int Language() const { return m_model.m_nLanguage; }

private:
    CLanguageSelectModel m_model;
    wxRadioButton* m_japanese = nullptr;
    wxRadioButton* m_english = nullptr;
};
