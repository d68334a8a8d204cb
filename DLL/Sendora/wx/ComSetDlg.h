#pragma once

#include <wx/dialog.h>

#include "DLL/Sendora/ComSetModel.h"

class wxButton;
class wxListCtrl;
class wxRadioButton;

// "Connection Settings": USB or wireless LAN. The caller's settings are kept but never read
// or written; the dialog hands nothing back.
class CComSetDlg : public wxDialog {
public:
    CComSetDlg(wxWindow* parent, void* settings, int type = CComSetModel::kUsb);

    // IDOK (1), IDCANCEL (2), or -1 when the dialog cannot be created.
    int Run();
    const CComSetModel& Model() const { return m_model; }

private:
    void ShowModel();
    void OnListSelection(bool selected);

    bool m_created = false;
    [[maybe_unused]] void* m_settings;  // the caller's, never read or written
    CComSetModel m_model;
    wxRadioButton* m_usb = nullptr;
    wxRadioButton* m_wirelessLan = nullptr;
    wxButton* m_search = nullptr;
    wxListCtrl* m_list = nullptr;
};
