/*
 * Keeps the list of machine types in display order and translates between a type, its row index
 * and its text.
 */
#include "Brodaline/app/ModelSelectTable.h"

namespace {

const ModelSelectRow kRows[] = {
    {11, 10324}, {8, 10312}, {3, 10313}, {1, 10315}, {14, 10327}, {13, 10326},
    {9, 10314},  {12, 10325}, {10, 10317}, {5, 10318}, {6, 10319}, {7, 10320},
};

} // namespace

std::span<const ModelSelectRow> ModelSelectRows() {
    return kRows;
}

int ModelSelectRowForType(int machineType) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // Type 9 gives row 6; type 2 has no row and gives 0, which is the row of type 11.
        if (kRows[i].nMachineType == machineType) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int ModelSelectTypeForText(const platform::ResourceTexts& texts, std::u16string_view chosen, int current) {
    int type = current;
    for (const auto& row : kRows) {
        if (texts.Get(row.nNameId) == chosen) {
            type = row.nMachineType;
        }
    }
    return type;
}
