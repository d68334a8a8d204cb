#pragma once

#include <memory>

#include <wx/dialog.h>

#include "DLL/Sendora/FileManagerModel.h"

class wxBitmapButton;
class wxBitmapComboBox;
class wxStaticBitmap;
class wxStaticText;
class CDeviceChangeWatch;
class CMacUsbListCtrl;
class CPcListCtrl;

// "File Manager": the window of CFileManagerModel, the PC on the left and the machine or its
// drives on the right. Checked files go right with ">>" and left with "<<". It ends only
// when the user closes it (IDCANCEL).
class CFileManagerDlg : public wxDialog {
public:
    CFileManagerDlg(const ManageStxRequest& request, wxWindow* parent);
    ~CFileManagerDlg() override;

    // IDCANCEL (2) when closed or when the right list has nothing to show, -1 when the
    // dialog cannot be created.
    int Run();
    bool Created() const { return m_created; }

    // For tests.
    CFileManagerModel& Model() { return *m_model; }
    CPcListCtrl* PcList() const { return m_pcList; }
    CMacUsbListCtrl* DeviceList() const { return m_deviceList; }
    wxBitmapComboBox* PcPlaces() const { return m_pcPlaces; }
    wxBitmapComboBox* DevicePlaces() const { return m_devicePlaces; }
    wxBitmapButton* SendButton() const { return m_send; }
    wxBitmapButton* ReceiveButton() const { return m_receive; }
    wxStaticText* PcCount() const { return m_pcCount; }
    wxStaticText* DeviceCount() const { return m_deviceCount; }
    CDeviceChangeWatch* DeviceWatch() const { return m_watch.get(); }
    // The context menus of a row (-1: none) at the mouse.
    void ShowPcMenu(long row);
    void ShowDeviceMenu(long row);

private:
    struct Pane {
        wxBitmapButton* newFolder = nullptr;
        wxBitmapButton* open = nullptr;
        wxBitmapButton* up = nullptr;
        wxBitmapButton* style = nullptr;
        wxBitmapButton* remove = nullptr;
    };
    Pane LoadPane(const char* prefix);
    void UpdateButtons();
    void ShowLists();
    void OnSend();
    void OnReceive();
    void OnNewFolder(bool pc);
    void OnStyle(bool pc);
    void OnPcOpen();
    void OnDeviceOpen();
    void OnPcClick(long row);
    void OnDeviceClick(long row);
    // What a click on a row of a list does to the buttons (that list's "Open" for a place or folder).
    void ApplyClick(ClickEffect effect, const Pane& pane);
    void OnMenu(wxCommandEvent& event);
    void OnDeviceChanged(bool machine, std::uint32_t driveMask);

    bool m_created = false;
    std::unique_ptr<CFileManagerModel> m_model;
    std::unique_ptr<CDeviceChangeWatch> m_watch;
    CPcListCtrl* m_pcList = nullptr;
    CMacUsbListCtrl* m_deviceList = nullptr;
    wxBitmapComboBox* m_pcPlaces = nullptr;
    wxBitmapComboBox* m_devicePlaces = nullptr;
    Pane m_pc;
    Pane m_device;
    wxBitmapButton* m_send = nullptr;
    wxBitmapButton* m_receive = nullptr;
    wxStaticText* m_pcCount = nullptr;
    wxStaticText* m_deviceCount = nullptr;
    wxStaticBitmap* m_mode = nullptr;
    bool m_menuOnPc = false;
    long m_contextItem = -1;
    ManageStxRequest m_request;
};
