#pragma once

#include <vector>

#include "Brodaline/lettering/JapanesePalette.h"
#include "Brodaline/lettering/wx/InputPadDialog.h"

class CPictureListCtrl;
class wxChoice;
class wxToggleButton;

// The Japanese palette ("Japanese Font"): pages of hiragana, katakana and kanji pictures in
// Mincho or Marumoji; a click types the character (a voiced kana as a pair with its plain kana).
class CJpnFontDialog : public CInputPadDialog {
public:
    CJpnFontDialog(wxWindow* letterWindow, ILetterSink* sink, IInputPadHost* host, const tagInputPadValues& values);

    CJapanesePaletteModel& Model() { return m_model; }
    CPictureListCtrl* Palette() { return m_lstPalette; }

protected:
    void OnSpace() override { m_model.OnSpace(); }

private:
    // The page radios and the pictures of the palette page shown.
    void FillPalette();
    void ShowPageRadios();

    CJapanesePaletteModel m_model;
    CPictureListCtrl* m_lstPalette = nullptr;
    wxChoice* m_cmbFont = nullptr;
    std::vector<wxToggleButton*> m_pages;
    int m_nShownPage = -1;
};
