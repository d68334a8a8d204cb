#pragma once

#include <vector>

#include "Brodaline/setup/PrintSetupModel.h"

#include <wx/cmndata.h>

// The printers of the toolkit's print system (GTK's print backends: the printers installed and
// GTK's own print-to-file printer), each with the paper sizes it offers: the printer's own list
// when the print system has its details, else GTK's standard sizes; and its paper sources: the
// automatic choice first, then those the print server (CUPS) tells for the printer's queue
// (which also tells the place and description GTK leaves empty).
// Empty when the toolkit is not GTK.
std::vector<tagPrinterInfo> ListToolkitPrinters();

// The paper source of GTK's print settings behind `printData`, which printing sends to the
// printer with the job (the option of the source's kind, "cups-InputSlot" or
// "cups-media-source", and GTK's own "default-source"): set to the choice's source, or cleared
// for the automatic choice; and the source they hold (name and option; empty for automatic).
void SetPaperSource(const tagPrinterChoice& choice, wxPrintData& printData);
void GetPaperSource(const wxPrintData& printData, tagPrinterChoice& choice);
