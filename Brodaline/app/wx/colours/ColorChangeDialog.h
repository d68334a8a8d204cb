#pragma once

#include "Brodaline/app/wx/colours/ColorListDialog.h"
#include "Brodaline/app/wx/colours/CustomColorsListener.h"

class CColorChangeModel;
class CColorLayerListCtrl;
class IColorChangeHost;
class wxButton;
class wxChoice;
class wxHeaderCtrlSimple;

// The thread colour change dialog ("Colors"): the layers of the design being recoloured as
// rows with pictures, and beside them the colours of a thread chart or the custom colours. A
// click on a colour gives it to the selected layers at once, in the dialog and in the layout
// (the host redraws it); Cancel puts the design's colours back; OK leaves them and the undo
// record to the caller (FinishColorsCommand).
class CColorChangeDialog : public CColorListDialog, public ICustomColorsListener {
public:
    // The model already holds the design (StartColorsCommand); the host may be null.
    CColorChangeDialog(wxWindow* parent, CColorChangeModel& model, IColorChangeHost* host);

    void CustomColorsChanged(int row) override;

    CColorLayerListCtrl* LayerList() const { return m_layerList; }
    wxChoice* ChartChoice() const { return m_chart; }
    wxButton* EditButton() const { return m_editButton; }

private:
    void Initialize();
    void CreateLayerList();
    void ChangeChart(int item);
    void AssignColor();
    void ChooseRow(int row) override;
    void OnCancel(wxCommandEvent& event);
    void OnEditCustomColors(wxCommandEvent& event);
    void OnColumnClick(wxListEvent& event);

    CColorChangeModel& m_model;
    IColorChangeHost* m_host;
    CColorLayerListCtrl* m_layerList = nullptr;
    wxHeaderCtrlSimple* m_layerHeader = nullptr;
    wxChoice* m_chart = nullptr;
    wxButton* m_editButton = nullptr;
};
