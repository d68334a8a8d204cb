/*
 * Fills a choice list with model names and turns the selected name back into a machine type. The
 * list follows the order of ModelSelectRows, because ModelSelectRowForType gives a position in it.
 * wxDialog calls the two transfer methods, on opening and on OK, so Cancel leaves m_nMachineType
 * unchanged.
 */
#include "Brodaline/app/wx/ModelSelectCmbDialog.h"

#include <wx/choice.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/ModelSelectTable.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/wx/ResXrc.h"
#include "platform/wx/WxText.h"

CModelSelectCmbDialog::CModelSelectCmbDialog(wxWindow* parent, int machineType) : m_nMachineType(machineType) {
    InitBrodalineResources();
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_MODEL_SELECT");
    m_list = XRCCTRL(*this, "IDC_MODEL_LIST", wxChoice);
    for (const ModelSelectRow& row : ModelSelectRows()) {
        m_list->Append(platform::ToWx(LoadResString(row.nNameId)));
    }
    Fit();
    CentreOnParent();
}

bool CModelSelectCmbDialog::TransferDataToWindow() {
    m_list->SetSelection(ModelSelectRowForType(m_nMachineType));
    return true;
}

bool CModelSelectCmbDialog::TransferDataFromWindow() {
    m_nMachineType = ModelSelectTypeForText(BrodalineTexts(), platform::FromWx(m_list->GetStringSelection()),
                                            m_nMachineType);
    return true;
}
