/*
 * Brackets the colour dialog: StartColorsCommand points the model at the single selected design,
 * and FinishColorsCommand writes the model's colours back through the host's edit call.
 */
#include "Brodaline/app/ColorsCommand.h"

#include "Brodaline/app/ColorChangeModel.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/EmbNode.h"
#include "embroidery/RecordList.h"

ColorsCommandStart StartColorsCommand(CEmbCtrl& layout, CColorChangeModel& model) {
    CEmbNode* selected = nullptr;
    int count = 0;
    for (CEmbNode* node : layout.m_nodes) {
        if (node && node->m_selected) {
            selected = node;
            ++count;
        }
    }
    if (count == 0) {
        return ColorsCommandStart::NothingSelected;
    }
    if (count > 1) {
        return ColorsCommandStart::SeveralSelected;
    }
    // The model is touched only when exactly one design is selected; in the other cases it keeps
    // its earlier target.
    model.SetTarget(selected);
    return ColorsCommandStart::Ready;
}

bool FinishColorsCommand(IColorChangeHost& host, CColorChangeModel& model, bool ok) {
    bool recorded = false;
    if (ok && model.LayerCount() > 0) {
        // The lambda ignores the layout it is handed, because the model already holds its target.
        recorded = host.EditLayout(UNDO_COLOR, [&model](CEmbCtrl&) {
            model.CopyColorsTo();
            return true;
        });
    }
    host.UpdateAllViews();
    return recorded;
}
