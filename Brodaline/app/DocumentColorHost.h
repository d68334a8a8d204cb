#pragma once

#include "Brodaline/app/ColorsCommand.h"

class CBrodalineDoc;

// The Colors command's way to the layout document: the colours of a design change through the
// document's one edit call (the Design List rebuilt, undo 109, the document modified), and the
// views show the colours as the dialog assigns them.
class CDocumentColorHost : public IColorChangeHost {
public:
    explicit CDocumentColorHost(CBrodalineDoc& doc) : m_doc(doc) {}

    CEmbCtrl& GetLayout() override;
    bool EditLayout(int undoOperation, const std::function<bool(CEmbCtrl&)>& edit) override;
    void InvalidateActiveView() override;
    void UpdateAllViews() override;

private:
    CBrodalineDoc& m_doc;
};
