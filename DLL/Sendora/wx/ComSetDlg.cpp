/*
 * Runs a small modal dialog loaded from the resource IDD_COMSET and keeps its controls in step
 * with a CComSetModel. The handlers change the model first and then call ShowModel, which reads
 * back what is enabled, so no handler switches a control on or off itself. The constructor only
 * records whether loading worked; Run turns that into its result.
 */
#include "DLL/Sendora/wx/ComSetDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "DLL/Sendora/SendoraResource.h"
#include "DLL/Sendora/wx/SendoraWx.h"

CComSetDlg::CComSetDlg(wxWindow* parent, void* settings, int type) : m_settings(settings), m_model(type) {
    m_created = LoadSendoraDialog(this, parent, "IDD_COMSET");
    // The control pointers stay null and nothing is bound after a failed load; Run then returns -1
    // without showing a window.
    if (!m_created) {
        return;
    }
    m_usb = XRCCTRL(*this, "IDC_COMSET_USB", wxRadioButton);
    m_wirelessLan = XRCCTRL(*this, "IDC_COMSET_WLAN", wxRadioButton);
    m_search = XRCCTRL(*this, "IDC_COMSET_SEARCH", wxButton);
    m_list = XRCCTRL(*this, "IDC_COMSET_LIST", wxListCtrl);

    // The widths come from the list's client width, so the list must be loaded before they are
    // asked for.
    const auto [nameWidth, addressWidth] = CComSetModel::ColumnWidths(m_list->GetClientSize().GetWidth());
    m_list->AppendColumn(SendoraText(IDS_COLUMN_MACHINE_NAME), wxLIST_FORMAT_LEFT, nameWidth);
    m_list->AppendColumn(SendoraText(IDS_COLUMN_IP_ADDRESS), wxLIST_FORMAT_LEFT, addressWidth);
    (m_model.Type() == CComSetModel::kWirelessLan ? m_wirelessLan : m_usb)->SetValue(true);
    ShowModel();

    m_usb->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_model.ChooseUsb();
        ShowModel();
    });
    m_wirelessLan->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_model.ChooseWirelessLan();
        ShowModel();
    });
    m_search->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {});
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnListSelection(true); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnListSelection(false); });
}

int CComSetDlg::Run() {
    return m_created ? DialogResultOf(ShowModal()) : -1;
}

void CComSetDlg::ShowModel() {
    m_search->Enable(m_model.SearchEnabled());
    m_list->Enable(m_model.ListEnabled());
    FindWindow(wxID_OK)->Enable(m_model.OkEnabled());
}

void CComSetDlg::OnListSelection(bool selected) {
    m_model.SetRowSelected(selected);
    ShowModel();
}
