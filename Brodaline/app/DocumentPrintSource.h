#pragma once

#include <string>

#include "Brodaline/views/PrintableLayout.h"

class CBrodalineDoc;

// FitLayoutIntoHoop as one edit of the layout document (printing and writing a design start
// with it): only when a design moved, the move record (102) is pushed, the Design List's marks
// are refreshed, the views and the frame updated and the document marked modified.
bool FitDocumentIntoHoop(CBrodalineDoc& document);

// The layout document as printing sees it: its title, and moving the designs into the hoop as
// one edit of the document (FitDocumentIntoHoop).
class CDocumentPrintSource : public IPrintableLayout {
public:
    explicit CDocumentPrintSource(CBrodalineDoc& document) : m_document(document) {}

    CEmbCtrl& GetPrintLayout() override;
    std::u16string GetPrintTitle() const override;
    bool FitAllIntoHoop() override;

private:
    CBrodalineDoc& m_document;
};
