#pragma once

#include <vector>

#include "Brodaline/setup/PrintSetupModel.h"

// The printers of the toolkit's print system (GTK's print backends: the printers installed and
// GTK's own print-to-file printer), each with the paper sizes it offers: the printer's own list
// when the print system has its details, else GTK's standard sizes. GTK tells no printer's
// paper sources, so each offers the automatic choice alone. Empty when the toolkit is not GTK.
std::vector<tagPrinterInfo> ListToolkitPrinters();
