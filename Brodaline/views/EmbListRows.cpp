/*
 * Keeps a design list's rows in order and owns their records, so deleting a row frees its record.
 */
#include "Brodaline/views/EmbListRows.h"

#include <algorithm>

tagEmbListItem* CEmbListRows::At(int row) const {
    return row >= 0 && row < Count() ? m_rows[static_cast<std::size_t>(row)].get() : nullptr;
}

int CEmbListRows::Insert(int index, std::unique_ptr<tagEmbListItem> item) {
    if (!item) {
        return -1;
    }
    // A negative index inserts at the front.
    const int row = std::clamp(index, 0, Count());
    m_rows.insert(m_rows.begin() + row, std::move(item));
    return row;
}

void CEmbListRows::Delete(int row) {
    if (row >= 0 && row < Count()) {
        m_rows.erase(m_rows.begin() + row);
    }
}

void CEmbListRows::SortByNumber() {
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) {
        return CompareItemNumbers(*a, *b) < 0;
    });
}

int CEmbListRows::CompareItemNumbers(const tagEmbListItem& a, const tagEmbListItem& b) {
    if (a.m_number == 0 || b.m_number == 0) {
        // Subtracting the flags puts a zero last: 0 against 5 gives 1 - 0 = 1, and two zeros give
        // 0.
        return (a.m_number == 0 ? 1 : 0) - (b.m_number == 0 ? 1 : 0);
    }
    return a.m_number < b.m_number ? -1 : a.m_number > b.m_number ? 1 : 0;
}
