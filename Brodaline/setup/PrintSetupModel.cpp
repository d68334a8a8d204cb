#include "Brodaline/setup/PrintSetupModel.h"

#include <cstdlib>

#include "Brodaline/res/BrodalineTexts.h"

namespace {

// Paper sizes that differ by at most 1 mm on each side are the same paper.
bool SameSize(const tagPrinterPaper& paper, int width, int height) {
    return std::abs(paper.width - width) <= 10 && std::abs(paper.height - height) <= 10;
}

} // namespace

tagPaperSource AutomaticPaperSource() {
    return {u"", LoadResString(IDS_PAPER_SOURCE_AUTOMATIC), u""};
}

CPrintSetupModel::CPrintSetupModel(std::vector<tagPrinterInfo> printers, const tagPrinterChoice& current,
                                   const CPrintSetupValues& values)
    : m_landscape(current.landscape), m_values(values), m_printers(std::move(printers)) {
    for (std::size_t i = 0; i < m_printers.size(); ++i) {
        if (m_printers[i].name == current.printer) {
            m_printer = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; m_printer < 0 && i < m_printers.size(); ++i) {
        if (m_printers[i].isDefault) {
            m_printer = static_cast<int>(i);
        }
    }
    if (m_printer < 0 && !m_printers.empty()) {
        m_printer = 0;
    }
    ChoosePaperOfSize(current.paperWidth, current.paperHeight);
    ChooseSourceNamed(current.source);
}

const tagPrinterInfo* CPrintSetupModel::Printer() const {
    return m_printer >= 0 ? &m_printers[static_cast<std::size_t>(m_printer)] : nullptr;
}

void CPrintSetupModel::ChoosePrinter(int index) {
    if (index < 0 || index >= static_cast<int>(m_printers.size()) || index == m_printer) {
        return;
    }
    const tagPrinterChoice before = Choice();
    m_printer = index;
    ChoosePaperOfSize(before.paperWidth, before.paperHeight);
    ChooseSourceNamed(before.source);
}

void CPrintSetupModel::ChoosePaper(int index) {
    if (const tagPrinterInfo* printer = Printer(); printer && index >= 0 &&
                                                   index < static_cast<int>(printer->papers.size())) {
        m_paper = index;
    }
}

void CPrintSetupModel::ChooseSource(int index) {
    if (const tagPrinterInfo* printer = Printer(); printer && index >= 0 &&
                                                   index < static_cast<int>(printer->sources.size())) {
        m_source = index;
    }
}

void CPrintSetupModel::ChoosePaperOfSize(int width, int height) {
    const tagPrinterInfo* printer = Printer();
    m_paper = printer && !printer->papers.empty() ? 0 : -1;
    for (std::size_t i = 0; printer && i < printer->papers.size(); ++i) {
        if (SameSize(printer->papers[i], width, height)) {
            m_paper = static_cast<int>(i);
            return;
        }
    }
}

void CPrintSetupModel::ChooseSourceNamed(const std::u16string& name) {
    const tagPrinterInfo* printer = Printer();
    m_source = printer && !printer->sources.empty() ? 0 : -1;
    for (std::size_t i = 0; printer && i < printer->sources.size(); ++i) {
        if (printer->sources[i].name == name) {
            m_source = static_cast<int>(i);
        }
    }
}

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
