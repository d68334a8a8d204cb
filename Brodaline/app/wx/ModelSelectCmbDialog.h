#pragma once

#include <wx/dialog.h>

class wxChoice;

// Model Selection: the machine type for the next start, chosen by its model names. The caller
// sets m_nMachineType before ShowModal and reads it after wxID_OK.
class CModelSelectCmbDialog : public wxDialog {
public:
    CModelSelectCmbDialog(wxWindow* parent, int machineType);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    int m_nMachineType;

private:
    wxChoice* m_list = nullptr;
};
