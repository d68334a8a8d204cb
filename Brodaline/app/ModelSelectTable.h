#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ResourceTexts.h"

// One row of the Model Selection list: a machine type and the string id of its model names.
struct ModelSelectRow {
    int nMachineType;
    std::uint32_t nNameId;
};

// The 12 rows in list order (types 2 and 4 are not offered).
std::span<const ModelSelectRow> ModelSelectRows();

// The row that the list selects for a machine type: its own row, else row 0.
int ModelSelectRowForType(int machineType);

// The machine type whose row text equals the chosen text (the last equal row wins), or
// `current` when no row's text equals it.
int ModelSelectTypeForText(const platform::ResourceTexts& texts, std::u16string_view chosen, int current);
