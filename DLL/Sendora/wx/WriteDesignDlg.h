#pragma once

#include <memory>
#include <optional>
#include <string>

#include <wx/dialog.h>

#include "DLL/Sendora/WriteDesignModel.h"

class wxBitmapButton;
class wxBitmapComboBox;
class wxButton;
class wxStaticBitmap;
class wxTextCtrl;
class CDeviceChangeWatch;
class CMacUsbListCtrl;

// "Write a Design": the window of CWriteDesignModel. The user picks a removable drive or a
// storage of the machine in the places box, walks to a folder, may rename the file and make,
// rename or delete folders and files, and presses ">>". It ends with IDOK once the file is
// written or sent.
class CWriteDesignDlg : public wxDialog, private IWriteDesignHost {
public:
    CWriteDesignDlg(const WriteDesignRequest& request, wxWindow* parent);
    ~CWriteDesignDlg() override;

    // IDOK (1) after a write or send, IDCANCEL (2) when closed or when there is nothing to
    // write to, -1 when the dialog cannot be created.
    int Run();
    // False when the template could not be made into a dialog (the device is then not taken).
    bool Created() const { return m_created; }
    const std::u16string& ChosenFolder() const { return m_model->ChosenFolder(); }

    // For tests.
    CWriteDesignModel& Model() { return *m_model; }
    CMacUsbListCtrl* List() const { return m_list; }
    wxBitmapComboBox* PlacesBox() const { return m_places; }
    wxTextCtrl* FileNameEdit() const { return m_fileName; }
    wxBitmapButton* WriteButton() const { return m_write; }
    wxButton* RenameButton() const { return m_rename; }
    wxBitmapButton* NewButton() const { return m_new; }
    wxBitmapButton* OpenButton() const { return m_open; }
    wxBitmapButton* UpButton() const { return m_up; }
    wxBitmapButton* StyleButton() const { return m_style; }
    CDeviceChangeWatch* DeviceWatch() const { return m_watch.get(); }
    // The context menu of a row (-1: none) at the mouse.
    void ShowContextMenu(long row);

private:
    std::optional<std::u16string> AskNewName(const std::u16string& name) override;

    void UpdateButtons();
    void ShowList();
    void OnWrite();
    void OnRename();
    void OnNewFolder();
    void OnOpen();
    void OnUp();
    void OnStyle();
    void OnPlace();
    void OnClick(long row);
    void OnMenu(wxCommandEvent& event);
    void OnDeviceChanged(bool machine, std::uint32_t driveMask);

    bool m_created = false;
    std::unique_ptr<CWriteDesignModel> m_model;
    std::unique_ptr<CDeviceChangeWatch> m_watch;
    CMacUsbListCtrl* m_list = nullptr;
    wxBitmapComboBox* m_places = nullptr;
    wxTextCtrl* m_fileName = nullptr;
    wxBitmapButton* m_write = nullptr;
    wxButton* m_rename = nullptr;
    wxBitmapButton* m_new = nullptr;
    wxBitmapButton* m_open = nullptr;
    wxBitmapButton* m_up = nullptr;
    wxBitmapButton* m_style = nullptr;
    wxStaticBitmap* m_mode = nullptr;
    long m_contextItem = -1;
    WriteDesignRequest m_request;
};
