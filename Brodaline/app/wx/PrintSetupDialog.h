#pragma once

#include <memory>
#include <vector>

#include <wx/dialog.h>

#include "Brodaline/setup/PrintSetupModel.h"

class CGtkPrinterList;
class wxChoice;
class wxPrintData;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Print Setup: the printer of the print system with its status, type, place and comment, its
// Properties (the toolkit's page setup for that printer), the paper sizes and sources that
// printer offers, the orientation, the header line and the print template (outline or colour)
// of the layout printing. OK writes the printer, paper, source and orientation into the
// program's print settings, which Print, Quick Print and Print Preview use, and the header and
// template into the values; Cancel changes nothing.
class CPrintSetupDialog : public wxDialog {
public:
    // The printers of the print system's list, which is asked to list them again: the dialog
    // opens at once with the printers named so far and adds the others as they are named;
    // with none named, GTK's print-to-file printer is offered.
    CPrintSetupDialog(wxWindow* parent, wxPrintData& printData, CPrintSetupValues& values,
                      CGtkPrinterList& printers);
    // A fixed list of printers.
    CPrintSetupDialog(wxWindow* parent, wxPrintData& printData, CPrintSetupValues& values,
                      std::vector<tagPrinterInfo> printers);
    ~CPrintSetupDialog() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    const CPrintSetupModel& Model() const { return *m_model; }

private:
    void ShowPrinters();
    void ShowPrinter();
    void OnPrintersChanged();
    void ReadTexts();
    void OnPrinterChosen();
    void OnProperties();

    wxPrintData& m_printData;
    CPrintSetupValues& m_values;
    CGtkPrinterList* m_list = nullptr;
    int m_listening = 0;
    std::unique_ptr<CPrintSetupModel> m_model;
    wxChoice* m_printer = nullptr;
    wxStaticText* m_status = nullptr;
    wxStaticText* m_type = nullptr;
    wxStaticText* m_where = nullptr;
    wxStaticText* m_comment = nullptr;
    wxChoice* m_paper = nullptr;
    wxChoice* m_source = nullptr;
    wxRadioButton* m_portrait = nullptr;
    wxRadioButton* m_landscape = nullptr;
    wxTextCtrl* m_header = nullptr;
    wxRadioButton* m_outline = nullptr;
    wxRadioButton* m_color = nullptr;
};

// The printer choice the print settings hold, and the print settings of a choice.
tagPrinterChoice PrinterChoiceOf(const wxPrintData& printData);
void ApplyPrinterChoice(const tagPrinterChoice& choice, wxPrintData& printData);
