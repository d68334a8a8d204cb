/*
 * Shows two radio buttons and passes a click on either to the model, which holds the choice that
 * Language returns.
 */
#include "Brodaline/app/wx/LanguageSelectDialog.h"

#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/res/wx/ResXrc.h"

CLanguageSelectDialog::CLanguageSelectDialog(wxWindow* parent, int language) : m_model(language) {
    InitBrodalineResources();
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_LANGUAGE_SELECT");
    m_japanese = XRCCTRL(*this, "IDC_JAPANESE", wxRadioButton);
    m_english = XRCCTRL(*this, "IDC_ENGLISH", wxRadioButton);
    m_japanese->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_model.ChooseJapanese(); });
    m_english->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_model.ChooseEnglish(); });
    Fit();
    CentreOnParent();
}

bool CLanguageSelectDialog::TransferDataToWindow() {
    // The toolkit calls this as the dialog opens; both buttons are set from one answer, so exactly
    // one is marked whatever language was given.
    const bool japanese = m_model.IsJapaneseChecked();
    m_japanese->SetValue(japanese);
    m_english->SetValue(!japanese);
    return true;
}
