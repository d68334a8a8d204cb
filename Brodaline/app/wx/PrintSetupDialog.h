#pragma once

#include <wx/dialog.h>

#include "Brodaline/setup/PrintSetup.h"

class wxChoice;
class wxPrintData;
class wxRadioButton;
class wxTextCtrl;

// Print Setup: the paper and orientation of the printer settings, the header line and the print
// template (outline or colour) of the layout printing. OK writes them back into the print
// settings and the values; Cancel changes nothing.
class CPrintSetupDialog : public wxDialog {
public:
    CPrintSetupDialog(wxWindow* parent, wxPrintData& printData, CPrintSetupValues& values);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    wxPrintData& m_printData;
    CPrintSetupValues& m_values;
    wxChoice* m_paper = nullptr;
    wxRadioButton* m_portrait = nullptr;
    wxRadioButton* m_landscape = nullptr;
    wxTextCtrl* m_header = nullptr;
    wxRadioButton* m_outline = nullptr;
    wxRadioButton* m_color = nullptr;
};
