/*
 * Connects the Colors command to the layout document: the layout is handed out directly, while
 * recorded changes pass through the document's Edit.
 */
#include "Brodaline/app/DocumentColorHost.h"

#include "Brodaline/app/BrodalineDoc.h"

CEmbCtrl& CDocumentColorHost::GetLayout() {
    return m_doc.m_layout;
}

bool CDocumentColorHost::EditLayout(int undoOperation, const std::function<bool(CEmbCtrl&)>& edit) {
    LayoutEdit change{undoOperation, kListRefreshRebuild};
    change.updateSizeRotateEdits = false;
    return m_doc.Edit(change, edit);
}

// Refreshes every view, not just the active one.
void CDocumentColorHost::InvalidateActiveView() {
    m_doc.UpdateAllViews();
}

void CDocumentColorHost::UpdateAllViews() {
    m_doc.UpdateAllViews();
}
