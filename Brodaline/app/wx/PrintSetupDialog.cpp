/*
 * Runs the print setup dialog over a CPrintSetupModel, which holds the choices while the dialog is
 * open. Printer, paper and source picks go to the model at once; orientation, header and template
 * are collected by ReadTexts. PrinterChoiceOf and ApplyPrinterChoice convert between wxPrintData
 * and the model's form, with paper sizes in tenths of a millimetre. m_printData and m_values are
 * written when OK transfers the data, so Cancel leaves them unchanged.
 */
#include "Brodaline/app/wx/PrintSetupDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "Brodaline/app/wx/GtkPrinterList.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/res/Resource.h"
#include "Brodaline/res/wx/ResXrc.h"
#include "platform/wx/WxText.h"

namespace {

// GTK's print-to-file printer, offered when the print system lists no printer.
tagPrinterInfo PrintToFilePrinter() {
    tagPrinterInfo printer;
    printer.name = u"Print to File";
    printer.status = LoadResString(IDS_PRINTER_READY);
    printer.type = u"PDF";
    printer.isDefault = true;
    printer.printsToFile = true;
    for (wxPaperSize id : {wxPAPER_LETTER, wxPAPER_A4, wxPAPER_LEGAL, wxPAPER_A5, wxPAPER_B5, wxPAPER_A3}) {
        // A paper that the toolkit's database does not know is left out. Width and height are in
        // tenths of a millimetre, so A4 is 2100 by 2970.
        if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(id)) {
            const std::u16string name = platform::FromWx(type->GetName());
            printer.papers.push_back({name, name, type->GetWidth(), type->GetHeight()});
        }
    }
    printer.sources = {AutomaticPaperSource()};
    return printer;
}

// The printers the dialog offers: those named, else the print-to-file printer.
std::vector<tagPrinterInfo> Offered(std::vector<tagPrinterInfo> printers) {
    if (printers.empty()) {
        printers.push_back(PrintToFilePrinter());
    }
    return printers;
}

} // namespace

tagPrinterChoice PrinterChoiceOf(const wxPrintData& printData) {
    tagPrinterChoice choice;
    choice.printer = platform::FromWx(printData.GetPrinterName());
    wxSize size = printData.GetPaperSize() * 10;  // mm to 0.1 mm
    // A known paper id gives the exact size, where whole millimetres would be rounded: Letter is
    // 2159 by 2794 here, but 216 by 279 mm would give 2160 by 2790. With an unknown id the
    // converted size stays.
    if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(printData.GetPaperId())) {
        size = type->GetSize();
    }
    choice.paperWidth = size.x;
    choice.paperHeight = size.y;
    choice.landscape = printData.GetOrientation() == wxLANDSCAPE;
    GetPaperSource(printData, choice);
    return choice;
}

void ApplyPrinterChoice(const tagPrinterChoice& choice, wxPrintData& printData) {
    printData.SetPrinterName(platform::ToWx(choice.printer));
    const wxPaperSize paper = wxThePrintPaperDatabase->GetSize(wxSize(choice.paperWidth, choice.paperHeight));
    // A size that matches a known paper is stored as its id. Any other positive size is stored in
    // millimetres, rounded to the nearest: 1234 becomes 123 and 1235 becomes 124. A size with a
    // zero or negative side leaves the paper in printData as it was.
    if (paper != wxPAPER_NONE) {
        printData.SetPaperId(paper);
    } else if (choice.paperWidth > 0 && choice.paperHeight > 0) {
        // The id has to be cleared, because a paper id takes precedence over the explicit size.
        printData.SetPaperId(wxPAPER_NONE);
        printData.SetPaperSize(wxSize((choice.paperWidth + 5) / 10, (choice.paperHeight + 5) / 10));
    }
    printData.SetBin(wxPRINTBIN_DEFAULT);  // the toolkit's bins are not the printer's: the source is GTK's
    printData.SetOrientation(choice.landscape ? wxLANDSCAPE : wxPORTRAIT);
}

CPrintSetupDialog::CPrintSetupDialog(wxWindow* parent, wxPrintData& printData, CPrintSetupValues& values,
                                     CGtkPrinterList& printers)
    : CPrintSetupDialog(parent, printData, values, (printers.Refresh(), printers.Printers())) {
    m_list = &printers;
    // Listening begins after the delegated constructor has built the controls and the model, both
    // of which OnPrintersChanged uses.
    m_listening = printers.Listen([this] { OnPrintersChanged(); });
}

CPrintSetupDialog::CPrintSetupDialog(wxWindow* parent, wxPrintData& printData, CPrintSetupValues& values,
                                     std::vector<tagPrinterInfo> printers)
    : m_printData(printData), m_values(values) {
    InitBrodalineResources();
    // The window is created here from the resource, so the control lookups below have to come
    // after it.
    wxXmlResource::Get()->LoadDialog(this, parent, "IDD_PRINT_SETUP");
    m_printer = XRCCTRL(*this, "IDC_PRINTER_NAME", wxChoice);
    m_status = XRCCTRL(*this, "IDC_PRINTER_STATUS", wxStaticText);
    m_type = XRCCTRL(*this, "IDC_PRINTER_TYPE", wxStaticText);
    m_where = XRCCTRL(*this, "IDC_PRINTER_WHERE", wxStaticText);
    m_comment = XRCCTRL(*this, "IDC_PRINTER_COMMENT", wxStaticText);
    m_paper = XRCCTRL(*this, "IDC_PAPER_SIZE", wxChoice);
    m_source = XRCCTRL(*this, "IDC_PAPER_SOURCE", wxChoice);
    m_portrait = XRCCTRL(*this, "IDC_PORTRAIT", wxRadioButton);
    m_landscape = XRCCTRL(*this, "IDC_LANDSCAPE", wxRadioButton);
    m_header = XRCCTRL(*this, "IDC_HEADER_TEXT", wxTextCtrl);
    m_outline = XRCCTRL(*this, "IDC_OUTLINE_TEMPLATE", wxRadioButton);
    m_color = XRCCTRL(*this, "IDC_COLOR_TEMPLATE", wxRadioButton);
    m_model = std::make_unique<CPrintSetupModel>(Offered(std::move(printers)), PrinterChoiceOf(m_printData),
                                                 m_values);
    m_printer->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPrinterChosen(); });
    // The list position is passed as the index, which works because ShowPrinter fills the papers
    // and sources in the printer's own order.
    m_paper->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_model->ChoosePaper(m_paper->GetSelection()); });
    m_source->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_model->ChooseSource(m_source->GetSelection()); });
    XRCCTRL(*this, "IDC_PRINTER_PROPERTIES", wxButton)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnProperties(); });
    // The margin button does nothing.
    Fit();
    CentreOnParent();
}

CPrintSetupDialog::~CPrintSetupDialog() {
    // m_list stays null when the dialog was given a fixed set of printers, and then there is
    // nothing to stop. Otherwise the callback must be removed, as it captures this dialog.
    if (m_list) {
        m_list->Unlisten(m_listening);
    }
}

bool CPrintSetupDialog::TransferDataToWindow() {
    ShowPrinters();
    m_portrait->SetValue(!m_model->m_landscape);
    m_landscape->SetValue(m_model->m_landscape);
    m_header->ChangeValue(platform::ToWx(m_model->m_values.m_strHeader));
    // Template mode 0 is the outline and 1 the colour template; ReadTexts maps the buttons back in
    // the same way.
    m_outline->SetValue(m_model->m_values.m_nTemplateMode == 0);
    m_color->SetValue(m_model->m_values.m_nTemplateMode == 1);
    return true;
}

void CPrintSetupDialog::ShowPrinters() {
    wxArrayString names;
    for (const tagPrinterInfo& printer : m_model->Printers()) {
        names.Add(platform::ToWx(printer.name));
    }
    // Refilling drops the selection, so the list is left alone when the names are unchanged;
    // ShowPrinter sets the selection again in either case.
    if (names != m_printer->GetStrings()) {
        m_printer->Set(names);
    }
    ShowPrinter();
}

// The printers named since the dialog opened are added, the details the server told are shown;
// the header and template typed so far stay.
void CPrintSetupDialog::OnPrintersChanged() {
    // Offered is applied again, so a list that has become empty still leaves the print-to-file
    // printer to choose.
    m_model->UpdatePrinters(Offered(m_list->Printers()));
    // TransferDataToWindow would not do here: it would write the model's older header, orientation
    // and template over what the user has entered since.
    ShowPrinters();
    Layout();
}

// The chosen printer's details and the papers and sources it offers.
void CPrintSetupDialog::ShowPrinter() {
    m_printer->SetSelection(m_model->PrinterIndex());
    // Without a printer the labels are blank and both lists stay empty.
    const tagPrinterInfo* printer = m_model->Printer();
    m_status->SetLabel(printer ? platform::ToWx(printer->status) : wxString());
    m_type->SetLabel(printer ? platform::ToWx(printer->type) : wxString());
    m_where->SetLabel(printer ? platform::ToWx(printer->where) : wxString());
    m_comment->SetLabel(printer ? platform::ToWx(printer->comment) : wxString());
    m_paper->Clear();
    m_source->Clear();
    if (printer) {
        for (const tagPrinterPaper& paper : printer->papers) {
            m_paper->Append(platform::ToWx(paper.displayName));
        }
        for (const tagPaperSource& source : printer->sources) {
            m_source->Append(platform::ToWx(source.displayName));
        }
    }
    // Set after the lists are filled, since clearing them removed the selection; selecting from
    // code sends no choice event, so the handlers do not run.
    m_paper->SetSelection(m_model->PaperIndex());
    m_source->SetSelection(m_model->SourceIndex());
}

void CPrintSetupDialog::ReadTexts() {
    m_model->m_landscape = m_landscape->GetValue();
    m_model->m_values.m_strHeader = platform::FromWx(m_header->GetValue());
    m_model->m_values.m_nTemplateMode = m_color->GetValue() ? 1 : 0;
}

void CPrintSetupDialog::OnPrinterChosen() {
    // The model must switch first, because ShowPrinter reads the printer, papers and selected
    // positions from it.
    m_model->ChoosePrinter(m_printer->GetSelection());
    ShowPrinter();
}

// Properties: the toolkit's page setup for the chosen printer; the printer, paper and
// orientation applied there become the dialog's choice (the page setup dialog works on a copy
// of the settings it is given and hands back its own).
void CPrintSetupDialog::OnProperties() {
    // Brings the model up to date first: the page setup needs the current orientation, and
    // TransferDataToWindow below rewrites the header and template from the model, which would lose
    // unsaved entries.
    ReadTexts();
    // Works on a copy, so that m_printData is untouched even if the page setup is accepted and
    // this dialog is then cancelled.
    wxPrintData data(m_printData);
    ApplyPrinterChoice(m_model->Choice(), data);
    wxPageSetupDialogData setup(data);
    wxPageSetupDialog dialog(this, &setup);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    m_model->TakePageSetup(PrinterChoiceOf(dialog.GetPageSetupDialogData().GetPrintData()));
    TransferDataToWindow();
}

bool CPrintSetupDialog::TransferDataFromWindow() {
    ReadTexts();
    ApplyPrinterChoice(m_model->Choice(), m_printData);
    // ApplyPrinterChoice sets the bin to the default and leaves the paper source out, so the
    // source is stored separately.
    SetPaperSource(m_model->Choice(), m_printData);
    m_values = m_model->m_values;
    return true;
}
