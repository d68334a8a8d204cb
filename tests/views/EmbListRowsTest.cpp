/*
 * Checks two parts that need no window: the row store, with its sorting, inserting, deleting and
 * look-up, and the arithmetic that places the parts of a row. Rows are told apart by m_number,
 * which Numbers reads back in row order.
 */
#include <gtest/gtest.h>

#include "Brodaline/views/EmbListLayout.h"
#include "Brodaline/views/EmbListRows.h"

namespace {

std::unique_ptr<tagEmbListItem> Item(int number) {
    auto item = std::make_unique<tagEmbListItem>();
    item->m_number = number;
    return item;
}

std::vector<int> Numbers(const CEmbListRows& rows) {
    std::vector<int> numbers;
    for (int i = 0; i < rows.Count(); ++i) numbers.push_back(rows.At(i)->m_number);
    return numbers;
}

} // namespace

TEST(EmbListRows, NumberedRowsSortWithZerosLast) {
    CEmbListRows rows;
    for (int number : {3, 0, 1, 0, 2}) rows.Insert(rows.Count(), Item(number));
    rows.At(1)->m_layerIndex = 7;  // the first zero stays before the second
    rows.SortByNumber();
    EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(rows.At(3)->m_layerIndex, 7);

    // Zero goes behind a real number but ties with another zero. The sign alone is compared, so
    // the size of the result is free.
    struct Case { int a, b, sign; } cases[] = {{3, 1, 1}, {1, 3, -1}, {0, 5, 1}, {5, 0, -1}, {0, 0, 0}, {4, 4, 0}};
    for (const Case& c : cases) {
        const int result = CEmbListRows::CompareItemNumbers(*Item(c.a), *Item(c.b));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(EmbListRows, InsertDeleteAndLookUpStayInsideTheRows) {
    CEmbListRows rows;
    EXPECT_EQ(rows.Insert(0, nullptr), -1);
    EXPECT_EQ(rows.Insert(5, Item(1)), 0) << "past the end appends";
    // A negative position goes to the front, giving 2, 1; the next insert at 1 then makes 2, 3, 1.
    EXPECT_EQ(rows.Insert(-3, Item(2)), 0);
    EXPECT_EQ(rows.Insert(1, Item(3)), 1);
    EXPECT_EQ(Numbers(rows), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(rows.At(3), nullptr);
    EXPECT_EQ(rows.At(-1), nullptr);
    // No such row, so nothing is removed.
    rows.Delete(7);
    rows.Delete(1);
    EXPECT_EQ(Numbers(rows), (std::vector<int>{2, 1}));
    rows.DeleteAll();
    EXPECT_EQ(rows.Count(), 0);
}

TEST(EmbListLayout, RowPartsOfTheDesignListAndTheColourLayerList) {
    const tagEmbListLayout design;
    EXPECT_EQ(design.RowHeight(), 112);
    EXPECT_EQ(design.ThumbTop(112), 8);
    EXPECT_EQ(design.LineLeft(0), 96 + 16);
    EXPECT_EQ(design.LineLeft(3), 96 + 24);
    EXPECT_EQ(design.LineTop(0), 8);
    EXPECT_EQ(design.LineTop(3), 68);
    const tagEmbListLayout layers = ColorLayerListLayout();
    EXPECT_EQ(layers.RowHeight(), 76);
    EXPECT_EQ(layers.ThumbTop(76), 8);
    EXPECT_EQ(layers.LineLeft(0), 68);
    EXPECT_EQ(layers.LineLeft(1), 76);
    EXPECT_EQ(layers.LineTop(2), 34);
}
