#pragma once

// A layout document as the Colors command sees it: placed designs, and one edit call that
// pushes the undo record and marks the document modified.
#include <functional>

#include "Brodaline/app/ColorsCommand.h"
#include "embroidery/RecordList.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/embroidery/LayoutFakes.h"

class FakeColorHost : public IColorChangeHost {
public:
    CEmbCtrl& GetLayout() override { return m_doc.m_layout; }
    bool EditLayout(int operation, const std::function<bool(CEmbCtrl&)>& edit) override {
        if (!edit(m_doc.m_layout)) {
            return false;
        }
        m_history.Push(operation);
        m_doc.SetModifiedFlag(true);
        return true;
    }
    void InvalidateActiveView() override { ++m_invalidations; }
    void UpdateAllViews() override { ++m_updates; }

    // A design of two layers (chart colours 1 and 2): a zigzag, then a square beside it.
    CEmbData* Add(bool selected) {
        testutil::Words words;
        words.Mv(-100, -50).St(0, 0);
        for (int i = 0; i < 8; ++i) words.St(12, i % 2 ? -100 : 100);
        words.Col(20, 0).St(0, 0).St(80, 0).St(0, 80).St(-80, 0).St(0, -80).End();
        auto design = testutil::MakeDesign(words, 2);
        design->RecalcExtents();
        design->m_selected = selected;
        CEmbData* raw = design.get();
        m_doc.m_layout.Append(design.release());
        m_history.Push(UNDO_ADD);
        return raw;
    }
    const CEmbData& Placed(int i) { return *m_doc.m_layout.m_nodes[static_cast<std::size_t>(i)]->AsData(); }

    FakeLayoutDocument m_doc;
    CRecordList m_history{&m_doc, 101};
    int m_invalidations = 0;
    int m_updates = 0;
};
