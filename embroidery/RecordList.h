#pragma once

#include <deque>
#include <memory>

#include "embroidery/Record.h"

class ILayoutDocument;

// Operation ids of the undo records.
enum UndoOperation {
    UNDO_INITIAL = 0,
    UNDO_ADD = 101,
    UNDO_MOVE = 102,
    UNDO_ROTATE = 103,
    UNDO_MIRROR = 104,
    UNDO_RESIZE = 105,
    UNDO_COPY_PASTE = 106,
    UNDO_DELETE = 107,
    UNDO_LETTERING = 108,
    UNDO_COLOR = 109,
    UNDO_SEWING_ORDER = 112,
    UNDO_HOOP = 113,
    UNDO_CENTER = 114,
    UNDO_CORNER = 115,
};

// The layout document's undo history: a line of snapshots, oldest first.
class CRecordList {
public:
    // maxRecords 0 keeps every snapshot; the layout document keeps 101.
    CRecordList(ILayoutDocument* document, int maxRecords);
    virtual ~CRecordList();
    CRecordList(const CRecordList&) = delete;
    CRecordList& operator=(const CRecordList&) = delete;

    virtual bool Undo();
    virtual bool Redo();
    // Snapshot after an edit; false when the document could not be captured (history unchanged).
    virtual bool Push(int operation);
    // Folds a repeated edit into the current snapshot when it carries the same operation.
    virtual bool PushOrUpdate(int operation);

    void RemoveAll();
    // The document was written: the current snapshot is now the saved state.
    void MarkSaved();
    // The document differs from the saved state: the history does not stand on the snapshot
    // that was current at the last save (or at the start of the history).
    bool IsModified() const;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    bool CanUndo() const { return m_currentRecord > 0; }
    bool CanRedo() const { return m_currentRecord >= 0 && m_currentRecord < GetCount() - 1; }

    int m_maxRecords;
    std::deque<std::unique_ptr<CRecord>> m_records;
    int m_currentRecord = -1;
    // Net edits since the last save: +1 per push and redo, -1 per undo; -1 when empty.
    int m_changeCount = -1;
    ILayoutDocument* m_document;
    // The snapshot that matches the file as last saved or opened; null when it is gone (dropped
    // with the redo tail or the oldest records, or folded over by a later edit).
    const CRecord* m_savedRecord = nullptr;

private:
    bool Step(int offset);
    void DropRedoTail();
    const CRecord* Current() const;
};
