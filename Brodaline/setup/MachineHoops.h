#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ResourceTexts.h"

// One hoop that a machine type offers: its name and size string ids, its hoop code (a row
// of hoop_rect_table) and its auto-select rank (0 never chosen automatically, 1 the
// smallest .. n the largest of the n ranked hoops).
struct machine_hoop_info {
    std::int32_t nNameId;
    std::int32_t nSizeId;
    std::int32_t nHoopCode;
    std::int32_t nRank;
    bool operator==(const machine_hoop_info&) const = default;
};

// What a machine type decides: its hoops in gallery order, the bitmap of the hoop gallery
// and the default hoop.
struct MachineHoopSet {
    std::vector<machine_hoop_info> hoops;
    int nGalleryBitmap = -1;
    int nDefaultHoop = -1;
};

inline constexpr int kDefaultMachineType = 11;

MachineHoopSet BuildMachineHoopList(int machineType);

// The hoop for a design: its own hoop when the list offers it, else the smallest ranked
// hoop below the largest that holds its extents (0.1 mm from the design centre), else the
// largest ranked hoop (47 for an empty list) even when the design does not fit it.
int SelectHoopForDesign(std::span<const machine_hoop_info> hoops, int designHoop, std::int32_t left,
                        std::int32_t top, std::int32_t right, std::int32_t bottom);
// The same with the running program's hoop list.
int SelectHoopForDesign(int designHoop, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom);

// "name : size" of a hoop in the list, or an empty text when the list lacks the code.
std::u16string FormatHoopLabel(std::span<const machine_hoop_info> hoops, const platform::ResourceTexts& texts,
                               int hoopCode);
// The same with the running program's hoop list and string table.
std::u16string FormatHoopLabel(int hoopCode);
