/*
 * Decides whether a lettering node may join a layout and, if so, appends it. AddLetteringToLayout
 * runs CheckLetteringAdd first and touches the layout only after it passes, so a refusal leaves
 * the placed designs and their selection as they were.
 */
#include "Brodaline/lettering/LetteringAdd.h"

#include "Brodaline/lettering/LetteringPlacement.h"
#include "Brodaline/res/Resource.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbNode.h"

namespace {

struct LayoutTotals {
    long long stitches = 0;
    long long layers = 0;
};

LayoutTotals TotalsOf(const CEmbCtrl& layout) {
    LayoutTotals totals;
    for (const CEmbNode* placed : layout.m_nodes) {
        totals.stitches += placed->GetStitchCount();
        totals.layers += placed->GetLayerCount();
    }
    return totals;
}

// Limits are distances from the origin, so left and down are negated before comparing. A box that
// just touches a limit is inside.
bool InsideLimits(const EmbRect& box, const EmbExtents& limits) {
    return box.left >= -limits.left && box.right <= limits.right && box.top <= limits.up &&
           box.bottom >= -limits.down;
}

} // namespace

int StitchLimitOfMachine(int machineType) { return machineType == 1 ? 100000 : 200000; }

// The first failing check decides the message, in the order designs, stitches, layers, hoop.
// Reaching a limit exactly is allowed: a 50th design passes, a 51st is refused.
tagLetteringAddResult CheckLetteringAdd(const CEmbCtrl& layout, CEmbNode& node, int stitchLimit) {
    if (static_cast<long long>(layout.m_nodes.size()) + 1 > LAYOUT_MAX_DESIGNS) {
        return {false, IDS_DESIGN_COUNT_LIMIT, LAYOUT_MAX_DESIGNS};
    }
    const LayoutTotals totals = TotalsOf(layout);
    const long long stitches = node.GetStitchCount();
    if (stitches > stitchLimit || totals.stitches + stitches > stitchLimit) {
        return {false, IDS_STITCH_LIMIT, stitchLimit};
    }
    const long long layers = node.GetLayerCount();
    if (layers > LAYOUT_MAX_LAYERS || totals.layers + layers > LAYOUT_MAX_LAYERS) {
        return {false, IDS_LAYER_LIMIT, LAYOUT_MAX_LAYERS};
    }
    if (layout.HasHoopLimits() && !InsideLimits(LetteringBox(node), layout.m_hoopLimits)) {
        return {false, IDS_LARGER_THAN_HOOP, 0};
    }
    return {true, 0, 0};
}

tagLetteringAddResult AddLetteringToLayout(CEmbCtrl& layout, std::unique_ptr<CEmbNode> node, int stitchLimit) {
    // A null node gives the default result: not added, with message id 0.
    if (!node) {
        return {};
    }
    const tagLetteringAddResult result = CheckLetteringAdd(layout, *node, stitchLimit);
    if (!result.added) {
        return result;
    }
    for (CEmbNode* placed : layout.m_nodes) {
        placed->m_selected = false;
    }
    layout.m_current = nullptr;
    node->m_selected = true;
    // The layout takes the raw pointer over here. The node is empty after release(), so its
    // selection flag has to be set before.
    layout.Append(node.release());
    return result;
}
