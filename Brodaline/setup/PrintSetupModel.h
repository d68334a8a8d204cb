#pragma once

#include <string>
#include <vector>

#include "Brodaline/setup/PrintSetup.h"

// One paper size a printer offers: the toolkit's name for it, the name shown, and its size in
// 0.1 mm (portrait).
struct tagPrinterPaper {
    std::u16string name;
    std::u16string displayName;
    int width = 0;
    int height = 0;
};

// One paper source a printer offers: the print system's name for it (empty for the automatic
// choice, which every printer offers first), the name shown, and the printer option that takes
// the name: "InputSlot" for a printer described by a PPD, "media-source" for one that tells its
// sources over IPP (empty for the automatic choice).
struct tagPaperSource {
    std::u16string name;
    std::u16string displayName;
    std::u16string option;
    bool operator==(const tagPaperSource&) const = default;
};

// "Automatically select", the source every printer offers first.
tagPaperSource AutomaticPaperSource();

// One printer of the print system, as Print Setup shows it.
struct tagPrinterInfo {
    std::u16string name;
    std::u16string status;
    std::u16string type;
    std::u16string where;
    std::u16string comment;
    bool isDefault = false;
    std::vector<tagPrinterPaper> papers;
    std::vector<tagPaperSource> sources;
    bool printsToFile = false;  // the print system's own printer into a file, which asks for its file
};

// The printer of that name among `printers`, null when none has it.
const tagPrinterInfo* FindPrinter(const std::vector<tagPrinterInfo>& printers, const std::u16string& name);
tagPrinterInfo* FindPrinter(std::vector<tagPrinterInfo>& printers, const std::u16string& name);

// The printer settings Print Setup starts from and hands back: the printer by name, the paper
// by its size (0.1 mm, portrait), the source by its print-system name (empty: the automatic
// choice) with the option that takes it, the orientation.
struct tagPrinterChoice {
    std::u16string printer;
    int paperWidth = 0;
    int paperHeight = 0;
    std::u16string source;
    bool landscape = false;
    std::u16string sourceOption;
};

// The model of Print Setup: the printers of the print system with the one chosen, the paper
// sizes and sources that printer offers with the ones chosen, the orientation, and the header
// and template mode of the layout printing.
class CPrintSetupModel {
public:
    // The dialog opens on the printer of the settings, else the system's default printer, else
    // the first; on the settings' paper when that printer offers one of its size, else the
    // printer's first paper; on the settings' source when offered, else the first source.
    CPrintSetupModel(std::vector<tagPrinterInfo> printers, const tagPrinterChoice& current,
                     const CPrintSetupValues& values);

    const std::vector<tagPrinterInfo>& Printers() const { return m_printers; }
    int PrinterIndex() const { return m_printer; }
    // Null when the print system has no printer at all.
    const tagPrinterInfo* Printer() const;
    int PaperIndex() const { return m_paper; }
    int SourceIndex() const { return m_source; }

    // Another printer keeps the paper size and source when it offers them.
    void ChoosePrinter(int index);
    // The print system named more printers, dropped some or told more of them: the dialog
    // stays on the printer chosen in it (until one is chosen, the opening rule picks again) and
    // on the paper and source asked for (those of the settings, or as chosen since) where that
    // printer offers them.
    void UpdatePrinters(std::vector<tagPrinterInfo> printers);
    void ChoosePaper(int index);
    void ChooseSource(int index);
    // What the printer's page setup (Properties) hands back: its printer, when the print system
    // names it (another printer keeps the paper and source as ChoosePrinter does), its
    // orientation, and its paper where the printer offers one of that size; a size the printer
    // does not offer is not added: the paper chosen before stays. The source stays.
    void TakePageSetup(const tagPrinterChoice& setup);
    bool m_landscape = false;
    CPrintSetupValues m_values;

    // The settings chosen (OK).
    tagPrinterChoice Choice() const;

private:
    void ChooseAsked();
    void ChoosePaperOfSize(int width, int height);
    // The row of the chosen printer's paper of that size, -1 when it offers none.
    int PaperIndexOfSize(int width, int height) const;
    void ChooseSourceNamed(const std::u16string& name);

    std::vector<tagPrinterInfo> m_printers;
    tagPrinterChoice m_asked;  // printer, paper and source asked for
    int m_printer = -1;
    int m_paper = -1;
    int m_source = -1;
};

// The printer Quick Print prints to at once: the one the settings name (`chosen`), else the print
// system's default printer among those named so far. Empty, and Quick Print then asks in the
// print dialog, when there is neither or the settings name the printer into a file (which asks
// for its file).
std::u16string QuickPrintPrinter(const std::u16string& chosen, const std::vector<tagPrinterInfo>& printers);
