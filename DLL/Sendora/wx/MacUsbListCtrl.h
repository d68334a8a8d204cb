#pragma once

#include "DLL/Sendora/MacUsbListModel.h"
#include "DLL/Sendora/wx/FolderListCtrl.h"

class CPlacesGroupView;

// The machine and drive list on screen (MacUsbListModel.h): the list of the Write a Design
// dialog and the right-hand list of the File Manager, with its places box. After every
// navigation the rows and the places box show what the model holds.
class CMacUsbListCtrl : public CFolderListCtrl {
public:
    explicit CMacUsbListCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize);

    // The pictures and the places box, before the model is set up.
    void Prepare(wxBitmapComboBox* places, int kind, bool checkable);
    // Sets the list up with its places box and shows the places view.
    void Setup(CorvlinkDevice device, wxBitmapComboBox* places, int kind, bool machineEnabled, bool checkable,
               int mode, bool deepFolders);

    CMacUsbListModel& Mac() { return m_mac; }
    const CMacUsbListModel& Mac() const { return m_mac; }

    // The model's operations, each followed by showing its result.
    bool OpenItem();
    void GoUp();
    bool OnPlaceChanged(int row);
    void FillPlaces();
    void UpdatePlaces() override;
    // Shows the rows and the places box.
    void ShowAll();

    // The places view draws its groups in a window of its own over the rows.
    long RowAt(const wxWindow* window, const wxPoint& at) const override;
    wxRect ShownRowRect(long row) const override;

private:
    void CreateFixedPictures(bool checkable);
    void RowsShown() override;
    wxRect RowsArea() const;
    EditEnd FinishLabelEdit(long index, const std::u16string& typed, bool cancelled) override;

    CMacUsbListModel m_mac;
    wxWindow* m_rows;
    CPlacesGroupView* m_groups;
    bool m_fixedPictures = false;
};
