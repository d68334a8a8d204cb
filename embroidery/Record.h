#pragma once

#include <memory>
#include <string>
#include <vector>

class CEmbNode;
class ILayoutDocument;

// One snapshot of the undo history: deep copies of every placed design and the hoop code,
// taken right after an edit.
class CRecord {
public:
    CRecord();
    virtual ~CRecord();
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    // Copies the document's placed designs and hoop code. The old copies are kept until the new
    // snapshot is complete; false (and the record unchanged) when a copy fails or the document
    // has no active view.
    virtual bool Capture(ILayoutDocument* doc);
    // Puts the snapshot back into the document's layout. False, with the layout untouched, when
    // the document has no active view or a copy fails.
    virtual bool Restore(ILayoutDocument* doc);
    virtual std::u16string GetDescription() const;

    int m_operation = -1;
    std::vector<std::unique_ptr<CEmbNode>> m_nodes;
    int m_hoopCode = 0;
};
