/*
 * Keeps the undo history as a line of full snapshots with a cursor on the one the document now
 * shows. An edit captures the document into a record after the cursor, and undo or redo restores
 * the neighbouring record and moves the cursor to it. Being modified is decided by comparing
 * record addresses, not by the change count, so m_savedRecord has to be cleared whenever the
 * record it points to is destroyed or recaptured.
 */
#include "embroidery/RecordList.h"

#include "embroidery/LayoutDocument.h"

CRecordList::CRecordList(ILayoutDocument* document, int maxRecords)
    : m_maxRecords(maxRecords), m_document(document) {}

CRecordList::~CRecordList() = default;

const CRecord* CRecordList::Current() const {
    if (m_currentRecord < 0 || m_currentRecord >= GetCount()) {
        return nullptr;
    }
    return m_records[m_currentRecord].get();
}

void CRecordList::RemoveAll() {
    m_records.clear();
    m_currentRecord = -1;
    m_changeCount = -1;
    m_savedRecord = nullptr;
}

void CRecordList::MarkSaved() {
    m_changeCount = 0;
    m_savedRecord = Current();
}

bool CRecordList::IsModified() const {
    return m_savedRecord == nullptr || m_savedRecord != Current();
}

// Removes the records after the cursor, newest first: with 5 records and the cursor at 2, records
// 4 and 3 go. An empty list has the cursor at -1 and is left alone.
void CRecordList::DropRedoTail() {
    while (GetCount() - 1 > m_currentRecord) {
        if (m_records.back().get() == m_savedRecord) {
            m_savedRecord = nullptr;
        }
        m_records.pop_back();
    }
}

bool CRecordList::Push(int operation) {
    // Capturing comes before any change to the list, so a failed capture keeps the redo tail.
    auto record = std::make_unique<CRecord>();
    if (!record->Capture(m_document)) {
        return false;
    }
    record->m_operation = operation;
    DropRedoTail();
    const bool first = m_records.empty();
    m_records.push_back(std::move(record));
    ++m_currentRecord;
    ++m_changeCount;
    if (first) {
        // A new history starts from the state that was opened (or is new): it counts as saved.
        m_savedRecord = m_records.back().get();
    }
    // Removing the oldest record shifts the rest down, so the cursor follows: with a limit of 101,
    // a 102nd record puts it at 101, then back to 100.
    while (m_maxRecords != 0 && GetCount() > m_maxRecords) {
        if (m_records.front().get() == m_savedRecord) {
            m_savedRecord = nullptr;
        }
        m_records.pop_front();
        --m_currentRecord;
    }
    return true;
}

bool CRecordList::PushOrUpdate(int operation) {
    CRecord* current = const_cast<CRecord*>(Current());
    if (current == nullptr || current->m_operation != operation) {
        return Push(operation);
    }
    // Recapturing keeps the record's address and the change count, so one undo takes back the
    // whole series of edits.
    const bool captured = current->Capture(m_document);
    if (captured && current == m_savedRecord) {
        // The saved snapshot now holds an edit that is not in the file.
        m_savedRecord = nullptr;
    }
    DropRedoTail();
    return captured;
}

bool CRecordList::Step(int offset) {
    const int target = m_currentRecord + offset;
    if (target < 0 || target >= GetCount()) {
        return false;
    }
    // The cursor moves only after a successful restore, so it keeps matching what the document
    // shows.
    if (!m_records[target]->Restore(m_document)) {
        return false;
    }
    m_currentRecord = target;
    m_changeCount += offset;
    if (m_document != nullptr) {
        m_document->SetModifiedFlag(IsModified());
    }
    return true;
}

bool CRecordList::Undo() {
    return Step(-1);
}

bool CRecordList::Redo() {
    return Step(+1);
}
