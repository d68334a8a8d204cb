#pragma once

#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

// "Rename": the user types a new name for the file to write. OK accepts it only when the
// library's name check does; otherwise the reason is shown and the dialog stays open.
class CRenameDlg : public wxDialog {
public:
    CRenameDlg(wxWindow* parent, std::u16string name);

    // IDOK (1) with the accepted name in Name(), IDCANCEL (2), or -1 when the dialog cannot
    // be created.
    int Run();
    const std::u16string& Name() const { return m_name; }
    wxTextCtrl* Edit() const { return m_edit; }

    static constexpr int kMaxLength = 236;

private:
    void OnOk(wxCommandEvent& event);

    bool m_created = false;
    std::u16string m_name;
    wxTextCtrl* m_edit = nullptr;
};
