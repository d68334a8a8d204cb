/*
 * Keeps the printer, paper and source of Print Setup chosen while the list of printers changes
 * under the dialog. The rows in m_printer, m_paper and m_source index the current list, with -1
 * for none, while m_asked holds the wish by name and size and so outlives a list. Explicit choices
 * feed m_asked, and ChooseAsked works the rows out again from it. The printer row must be set
 * before the paper and source rows, which are looked up in that printer's own lists.
 */
#include "Brodaline/setup/PrintSetupModel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Brodaline/res/BrodalineTexts.h"

namespace {

// Paper sizes that differ by at most 1 mm on each side are the same paper.
bool SameSize(const tagPrinterPaper& paper, int width, int height) {
    // Sizes are in 0.1 mm, so 10 is 1 mm: 2100 x 2970 matches 2104 x 2961 but not 2111 x 2970.
    return std::abs(paper.width - width) <= 10 && std::abs(paper.height - height) <= 10;
}

} // namespace

const tagPrinterInfo* FindPrinter(const std::vector<tagPrinterInfo>& printers, const std::u16string& name) {
    const auto found = std::find_if(printers.begin(), printers.end(),
                                    [&](const tagPrinterInfo& printer) { return printer.name == name; });
    return found != printers.end() ? &*found : nullptr;
}

tagPrinterInfo* FindPrinter(std::vector<tagPrinterInfo>& printers, const std::u16string& name) {
    // std::as_const selects the const overload; without it this function would call itself. The
    // cast only gives back the mutability the caller's list already had.
    return const_cast<tagPrinterInfo*>(FindPrinter(std::as_const(printers), name));
}

tagPaperSource AutomaticPaperSource() {
    return {u"", LoadResString(IDS_PAPER_SOURCE_AUTOMATIC), u""};
}

CPrintSetupModel::CPrintSetupModel(std::vector<tagPrinterInfo> printers, const tagPrinterChoice& current,
                                   const CPrintSetupValues& values)
    : m_landscape(current.landscape), m_values(values), m_printers(std::move(printers)), m_asked(current) {
    ChooseAsked();
}

// The printer chosen in the dialog while the print system names it; else the printer asked
// for, else the system's default printer, else the first.
void CPrintSetupModel::ChooseAsked() {
    // m_asked is only read here, so a printer missing from one list is chosen again when a later
    // list names it.
    const tagPrinterInfo* asked = FindPrinter(m_printers, m_asked.printer);
    m_printer = asked ? static_cast<int>(asked - m_printers.data()) : -1;
    for (std::size_t i = 0; m_printer < 0 && i < m_printers.size(); ++i) {
        if (m_printers[i].isDefault) {
            m_printer = static_cast<int>(i);
        }
    }
    if (m_printer < 0 && !m_printers.empty()) {
        m_printer = 0;
    }
    ChoosePaperOfSize(m_asked.paperWidth, m_asked.paperHeight);
    ChooseSourceNamed(m_asked.source);
}

void CPrintSetupModel::UpdatePrinters(std::vector<tagPrinterInfo> printers) {
    m_printers = std::move(printers);
    ChooseAsked();
}

// The pointer leads into m_printers and ends with the next UpdatePrinters.
const tagPrinterInfo* CPrintSetupModel::Printer() const {
    return m_printer >= 0 ? &m_printers[static_cast<std::size_t>(m_printer)] : nullptr;
}

void CPrintSetupModel::ChoosePrinter(int index) {
    if (index < 0 || index >= static_cast<int>(m_printers.size()) || index == m_printer) {
        return;
    }
    // Taken before the row changes, since m_paper and m_source still index the old printer's
    // lists.
    const tagPrinterChoice before = Choice();
    m_printer = index;
    ChoosePaperOfSize(before.paperWidth, before.paperHeight);
    ChooseSourceNamed(before.source);
    // What the printer offers is asked for from now on; a source only once the printer has
    // told its sources (the automatic choice is all it offers until then).
    const tagPrinterChoice chosen = Choice();
    m_asked.printer = chosen.printer;
    m_asked.paperWidth = chosen.paperWidth;
    m_asked.paperHeight = chosen.paperHeight;
    if (Printer()->sources.size() > 1) {
        m_asked.source = chosen.source;
    }
}

void CPrintSetupModel::ChoosePaper(int index) {
    if (const tagPrinterInfo* printer = Printer(); printer && index >= 0 &&
                                                   index < static_cast<int>(printer->papers.size())) {
        m_paper = index;
        // The size is remembered rather than the row, because the same paper can stand in another
        // row on another printer or in a later list.
        m_asked.paperWidth = printer->papers[static_cast<std::size_t>(index)].width;
        m_asked.paperHeight = printer->papers[static_cast<std::size_t>(index)].height;
    }
}

void CPrintSetupModel::ChooseSource(int index) {
    if (const tagPrinterInfo* printer = Printer(); printer && index >= 0 &&
                                                   index < static_cast<int>(printer->sources.size())) {
        m_source = index;
        m_asked.source = printer->sources[static_cast<std::size_t>(index)].name;
    }
}

void CPrintSetupModel::TakePageSetup(const tagPrinterChoice& setup) {
    m_landscape = setup.landscape;
    if (const tagPrinterInfo* named = setup.printer.empty() ? nullptr : FindPrinter(m_printers, setup.printer)) {
        ChoosePrinter(static_cast<int>(named - m_printers.data()));
    }
    // Looked up after the printer change, in the new printer's papers. ChoosePaperOfSize would
    // fall to row 0 on a miss; here a miss keeps the current paper.
    if (const int paper = PaperIndexOfSize(setup.paperWidth, setup.paperHeight); paper >= 0) {
        ChoosePaper(paper);
    }
}

int CPrintSetupModel::PaperIndexOfSize(int width, int height) const {
    const tagPrinterInfo* printer = Printer();
    for (std::size_t i = 0; printer && i < printer->papers.size(); ++i) {
        if (SameSize(printer->papers[i], width, height)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A size not offered falls to the first paper; -1 remains only without a printer or papers.
void CPrintSetupModel::ChoosePaperOfSize(int width, int height) {
    const tagPrinterInfo* printer = Printer();
    m_paper = PaperIndexOfSize(width, height);
    if (m_paper < 0 && printer && !printer->papers.empty()) {
        m_paper = 0;
    }
}

void CPrintSetupModel::ChooseSourceNamed(const std::u16string& name) {
    const tagPrinterInfo* printer = Printer();
    // Row 0 stands when no name matches. The loop runs on after a hit, so the last of equal names
    // wins.
    m_source = printer && !printer->sources.empty() ? 0 : -1;
    for (std::size_t i = 0; printer && i < printer->sources.size(); ++i) {
        if (printer->sources[i].name == name) {
            m_source = static_cast<int>(i);
        }
    }
}

// Without a printer only the orientation is filled in, and without a paper the size stays 0 x 0.
tagPrinterChoice CPrintSetupModel::Choice() const {
    tagPrinterChoice choice;
    choice.landscape = m_landscape;
    if (const tagPrinterInfo* printer = Printer()) {
        choice.printer = printer->name;
        if (m_paper >= 0) {
            const tagPrinterPaper& paper = printer->papers[static_cast<std::size_t>(m_paper)];
            choice.paperWidth = paper.width;
            choice.paperHeight = paper.height;
        }
        if (m_source >= 0) {
            const tagPaperSource& source = printer->sources[static_cast<std::size_t>(m_source)];
            choice.source = source.name;
            choice.sourceOption = source.option;
        }
    }
    return choice;
}

std::u16string QuickPrintPrinter(const std::u16string& chosen, const std::vector<tagPrinterInfo>& printers) {
    if (!chosen.empty()) {
        const tagPrinterInfo* named = FindPrinter(printers, chosen);
        // A name absent from the list is still returned, since only a known printer into a file is
        // ruled out.
        return named && named->printsToFile ? std::u16string() : chosen;
    }
    // A default printer that prints into a file is passed over here too.
    const auto standard = std::find_if(printers.begin(), printers.end(), [](const tagPrinterInfo& p) {
        return p.isDefault && !p.printsToFile;
    });
    return standard != printers.end() ? standard->name : std::u16string();
}
