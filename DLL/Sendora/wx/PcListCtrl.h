/*
 * Joins the folder list control to the PC model, which works on the base list's own model and
 * calls back into this control.
 */
#pragma once

#include "DLL/Sendora/PcListModel.h"
#include "DLL/Sendora/wx/FolderListCtrl.h"

// The PC list of the File Manager on screen (PcListModel.h), with its places box.
class CPcListCtrl : public CFolderListCtrl {
public:
    explicit CPcListCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);

    void Setup(wxBitmapComboBox* places, int kind);

    CPcListModel& Pc() { return m_pc; }
    const CPcListModel& Pc() const { return m_pc; }

    // The results are the model's own answers; false does not mean that the display was left
    // alone.
    bool OpenItem();
    bool GoUp();
    bool OnPlaceChanged(int row);
    void UpdatePlaces() override;
    void ShowAll();

private:
    bool CanEditLabel(long index) const override;
    EditEnd FinishLabelEdit(long index, const std::u16string& typed, bool cancelled) override;

    CPcListModel m_pc;
};
