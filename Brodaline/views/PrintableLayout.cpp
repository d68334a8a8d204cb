/*
 * Prepares a layout for printing: one function moves its designs into the hoop and reports whether
 * that changed anything, the other merges them into a single new design and leaves the layout as
 * it is.
 */
#include "Brodaline/views/PrintableLayout.h"

#include <utility>
#include <vector>

#include "embroidery/EmbConvert.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbNode.h"

bool FitLayoutIntoHoop(CEmbCtrl& layout) {
    std::vector<std::pair<double, double>> before;
    before.reserve(layout.m_nodes.size());
    for (const CEmbNode* node : layout.m_nodes) {
        before.emplace_back(node->m_posX, node->m_posY);
    }
    layout.FitAllIntoHoop();
    for (std::size_t i = 0; i < layout.m_nodes.size(); ++i) {
        // Positions are compared by index and exactly, so even the smallest shift counts as a
        // move; this relies on the fit keeping the nodes in their order.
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
    // The extents are computed while the design can still be changed; callers get it as const.
    design->RecalcExtents();
    return design;
}
