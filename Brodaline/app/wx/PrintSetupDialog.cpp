#include "Brodaline/app/wx/PrintSetupDialog.h"

#include <algorithm>
#include <iterator>

#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/paper.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/res/wx/ResXrc.h"
#include "platform/wx/WxText.h"

namespace {

const wxPaperSize kPapers[] = {wxPAPER_A4, wxPAPER_LETTER, wxPAPER_LEGAL, wxPAPER_A5, wxPAPER_B5, wxPAPER_A3};

} // namespace

CPrintSetupDialog::CPrintSetupDialog(wxWindow* parent, wxPrintData& printData, CPrintSetupValues& values)
    : m_printData(printData), m_values(values) {
    InitBrodalineResources();
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_PRINT_SETUP");
    m_paper = XRCCTRL(*this, "IDC_PAPER_SIZE", wxChoice);
    m_portrait = XRCCTRL(*this, "IDC_PORTRAIT", wxRadioButton);
    m_landscape = XRCCTRL(*this, "IDC_LANDSCAPE", wxRadioButton);
    m_header = XRCCTRL(*this, "IDC_HEADER_TEXT", wxTextCtrl);
    m_outline = XRCCTRL(*this, "IDC_OUTLINE_TEMPLATE", wxRadioButton);
    m_color = XRCCTRL(*this, "IDC_COLOR_TEMPLATE", wxRadioButton);
    for (wxPaperSize paper : kPapers) {
        m_paper->Append(wxThePrintPaperDatabase->ConvertIdToName(paper));
    }
    // The margin button does nothing.
    Fit();
    CentreOnParent();
}

bool CPrintSetupDialog::TransferDataToWindow() {
    const auto paper = std::find(std::begin(kPapers), std::end(kPapers), m_printData.GetPaperId());
    m_paper->SetSelection(paper == std::end(kPapers) ? 0 : static_cast<int>(paper - std::begin(kPapers)));
    m_portrait->SetValue(m_printData.GetOrientation() != wxLANDSCAPE);
    m_landscape->SetValue(m_printData.GetOrientation() == wxLANDSCAPE);
    m_header->ChangeValue(platform::ToWx(m_values.m_strHeader));
    m_outline->SetValue(m_values.m_nTemplateMode == 0);
    m_color->SetValue(m_values.m_nTemplateMode == 1);
    return true;
}

bool CPrintSetupDialog::TransferDataFromWindow() {
    const int paper = m_paper->GetSelection();
    if (paper >= 0 && paper < static_cast<int>(std::size(kPapers))) {
        m_printData.SetPaperId(kPapers[paper]);
    }
    m_printData.SetOrientation(m_landscape->GetValue() ? wxLANDSCAPE : wxPORTRAIT);
    m_values.m_strHeader = platform::FromWx(m_header->GetValue());
    m_values.m_nTemplateMode = m_color->GetValue() ? 1 : 0;
    return true;
}
