#pragma once

#include <memory>
#include <vector>

#include "Brodaline/views/EmbListItem.h"

// The rows of an owner-drawn design list, each owning its record.
class CEmbListRows {
public:
    int Count() const { return static_cast<int>(m_rows.size()); }
    // The row's record; null outside the rows.
    tagEmbListItem* At(int row) const;

    // Inserts the record at index (past the end: appended) and returns its row; -1 for a null
    // record.
    int Insert(int index, std::unique_ptr<tagEmbListItem> item);
    void Delete(int row);
    void DeleteAll() { m_rows.clear(); }

    // Orders the rows by CompareItemNumbers, keeping equal rows in their order.
    void SortByNumber();
    // Sort rule of the rows' numbers: two non-zero numbers compare as a - b; a zero comes
    // after every non-zero number; two zeros are equal.
    static int CompareItemNumbers(const tagEmbListItem& a, const tagEmbListItem& b);

private:
    std::vector<std::unique_ptr<tagEmbListItem>> m_rows;
};
