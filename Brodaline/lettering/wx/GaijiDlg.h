#pragma once

#include "Brodaline/lettering/GaijiPickerModel.h"
#include "Brodaline/lettering/wx/InputPadDialog.h"

class CGaijiGrid;
class wxChoice;
class wxScrollBar;
class wxStaticText;

// The extra-character picker ("Gaiji"): 10 x 5 character pictures in reading order with the
// kana rows in the margin, a scroll bar and a kana-row combo, the readings of the character
// under the cursor; a press and release on a character types its code into the letter window.
// When the grid cannot be shown (its files missing or damaged) the picker closes at once as
// cancelled.
class CGaijiDlg : public CInputPadDialog {
public:
    CGaijiDlg(wxWindow* letterWindow, ILetterSink* sink, IInputPadHost* host, const tagInputPadValues& values,
              DataFolderSource dataFolder);

    int ShowModal() override;

    CGaijiPickerModel& Model() { return m_model; }
    CGaijiGrid* Grid() { return m_grid; }
    wxScrollBar* ScrollBar() { return m_scrRows; }
    wxChoice* KanaRowCombo() { return m_cmbKanaRow; }
    wxStaticText* Readings() { return m_stcReadings; }

protected:
    void OnSpace() override { m_model.OnSpace(); }

private:
    void OnScroll(wxScrollEvent& event);
    void OnKanaRow(wxCommandEvent& event);
    // The scroll bar, the combo and the readings as the model has them; the grid drawn again.
    void ShowPosition();
    // A grid that cannot be shown ends the picker as cancelled.
    void Failed();

    CGaijiPickerModel m_model;
    CGaijiGrid* m_grid = nullptr;
    wxScrollBar* m_scrRows = nullptr;
    wxChoice* m_cmbKanaRow = nullptr;
    wxStaticText* m_stcReadings = nullptr;
    bool m_bOpened = false;
};
