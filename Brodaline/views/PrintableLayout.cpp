#include "Brodaline/views/PrintableLayout.h"

#include <utility>
#include <vector>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbNode.h"
#include "embroidery/LayoutDocument.h"
#include "embroidery/RecordList.h"

bool FitLayoutIntoHoop(CEmbCtrl& layout) {
    std::vector<std::pair<double, double>> before;
    before.reserve(layout.m_nodes.size());
    for (const CEmbNode* node : layout.m_nodes) {
        before.emplace_back(node->m_posX, node->m_posY);
    }
    layout.FitAllIntoHoop();
    for (std::size_t i = 0; i < layout.m_nodes.size(); ++i) {
        if (before[i] != std::pair(layout.m_nodes[i]->m_posX, layout.m_nodes[i]->m_posY)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<const CEmbData> FlattenForPrint(const CEmbCtrl& layout) {
    if (layout.m_nodes.empty()) {
        return nullptr;
    }
    auto design = std::make_shared<CEmbData>();
    CEmbConvert convert;
    if (!convert.Convert(design.get(), layout.m_nodes)) {
        return nullptr;
    }
    design->RecalcExtents();
    return design;
}

CDocumentPrintSource::CDocumentPrintSource(ILayoutDocument& document, CRecordList& undo,
                                           std::function<std::u16string()> title, std::function<void()> changed)
    : m_document(document), m_undo(undo), m_title(std::move(title)), m_changed(std::move(changed)) {}

CEmbCtrl& CDocumentPrintSource::GetPrintLayout() {
    return m_document.GetLayout();
}

std::u16string CDocumentPrintSource::GetPrintTitle() const {
    return m_title ? m_title() : std::u16string();
}

bool CDocumentPrintSource::FitAllIntoHoop() {
    if (!FitLayoutIntoHoop(m_document.GetLayout())) {
        return false;
    }
    m_undo.Push(UNDO_MOVE);
    m_document.SetModifiedFlag(true);
    if (m_changed) {
        m_changed();
    }
    return true;
}
