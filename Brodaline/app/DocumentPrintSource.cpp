/*
 * Hands printing the document's own layout and title, and fits the designs through the document's
 * Edit.
 */
#include "Brodaline/app/DocumentPrintSource.h"

#include "Brodaline/app/BrodalineDoc.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/RecordList.h"

CEmbCtrl& CDocumentPrintSource::GetPrintLayout() {
    return m_document.m_layout;
}

std::u16string CDocumentPrintSource::GetPrintTitle() const {
    return m_document.GetTitle();
}

// A free function, so callers can fit the document without creating a print source.
bool FitDocumentIntoHoop(CBrodalineDoc& document) {
    LayoutEdit edit;
    edit.undoOperation = UNDO_MOVE;
    edit.listRefresh = kListRefreshStates;
    return document.Edit(edit, FitLayoutIntoHoop);
}

bool CDocumentPrintSource::FitAllIntoHoop() {
    return FitDocumentIntoHoop(m_document);
}
