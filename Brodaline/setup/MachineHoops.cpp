/*
 * Decides which hoops a machine type offers, which one a design gets and how a hoop is labelled.
 * BuildMachineHoopList copies a fixed table into a set the caller owns, adjusting the copy for
 * types 7 and 10. SelectHoopForDesign and FormatHoopLabel search the list they are given, and
 * their short forms take that list from the running program. Selection relies on the nonzero ranks
 * running from 1 without gaps or repeats.
 */
#include "Brodaline/setup/MachineHoops.h"

#include <algorithm>

#include "Brodaline/res/BrodalineTexts.h"
#include "Brodaline/setup/HoopTable.h"
#include "Brodaline/setup/RunningProgram.h"

namespace {

// The last column sets the automatic order, not the row: here 30, then 15, then 32.
const machine_hoop_info kHoopsType2[] = {
    {10141, 10144, 15, 2},
    {10140, 10143, 32, 3},
    {10142, 10145, 30, 1},
};

// Types 5 and 6; type 7 leaves out its fourth row, type 10 adds a hoop after it.
const machine_hoop_info kHoopsType5[] = {
    {10152, 10144, 41, 1},
    {10153, 10163, 39, 2},
    {10154, 10164, 40, 0},
    {10155, 10165, 38, 0},
    {10156, 10166, 43, 0},
    {10157, 10145, 42, 0},
    {10158, 10162, 14, 0},
};
// Rank 3 follows ranks 1 and 2 of kHoopsType5, which makes code 45 the fallback for type 10.
const machine_hoop_info kExtraHoopType10 = {10169, 10170, 45, 3};

const machine_hoop_info kHoopsType11[] = {
    {10171, 10164, 40, 2},
    {10173, 10177, 47, 4},
    {10172, 10176, 46, 5},
    {10174, 10178, 48, 1},
    {10175, 10179, 49, 3},
};

// Every other machine type.
const machine_hoop_info kHoopsDefault[] = {
    {10146, 10144, 15, 2},
    {10147, 10159, 28, 3},
    {10148, 10160, 29, 4},
    {10149, 10145, 30, 1},
    {10150, 10161, 31, 0},
    {10151, 10162, 14, 0},
    {10167, 10168, 37, 0},
};

MachineHoopSet Make(std::span<const machine_hoop_info> hoops, int bitmap, int defaultHoop) {
    return {std::vector<machine_hoop_info>(hoops.begin(), hoops.end()), bitmap, defaultHoop};
}

// Each extent is a distance from the centre, so all four sides must fit separately; equal extents
// still fit.
bool Holds(const hoop_rect_info& hoop, std::int32_t left, std::int32_t top, std::int32_t right,
           std::int32_t bottom) {
    return left <= hoop.left && top <= hoop.top && right <= hoop.right && bottom <= hoop.bottom;
}

// Without a running program the span is empty, so a selection gives 47 and a label comes out
// empty.
std::span<const machine_hoop_info> RunningHoopList() {
    const IRunningProgram* program = IRunningProgram::Current();
    return program ? program->HoopList() : std::span<const machine_hoop_info>();
}

} // namespace

MachineHoopSet BuildMachineHoopList(int machineType) {
    switch (machineType) {
    case 2: case 9: case 12: case 13: case 14:
        return Make(kHoopsType2, 329, 32);
    case 5: case 6:
        return Make(kHoopsType5, 330, 39);
    case 7: {
        MachineHoopSet set = Make(kHoopsType5, 389, 39);
        // Removes code 38; its rank is 0, so ranks 1 and 2 stay unbroken.
        set.hoops.erase(set.hoops.begin() + 3);
        return set;
    }
    case 10: {
        MachineHoopSet set = Make(kHoopsType5, 325, 39);
        set.hoops.insert(set.hoops.begin() + 4, kExtraHoopType10);
        return set;
    }
    case 11:
        return Make(kHoopsType11, 424, 47);
    default:
        return Make(kHoopsDefault, 324, 28);
    }
}

int SelectHoopForDesign(std::span<const machine_hoop_info> hoops, int designHoop, std::int32_t left,
                        std::int32_t top, std::int32_t right, std::int32_t bottom) {
    // Being offered is enough for the design's own hoop; its extents are not checked.
    auto own = std::find_if(hoops.begin(), hoops.end(), [&](const auto& h) { return h.nHoopCode == designHoop; });
    if (own != hoops.end()) {
        return designHoop;
    }
    auto ranked = std::count_if(hoops.begin(), hoops.end(), [](const auto& h) { return h.nRank != 0; });
    auto withRank = [&](std::int32_t rank) {
        return std::find_if(hoops.begin(), hoops.end(), [&](const auto& h) { return h.nRank == rank; });
    };
    int fallback = 47;
    // The count of ranked hoops doubles as the highest rank. Without the ranked > 0 test, a list
    // of unranked hoops would look up rank 0 and fall back to its first row instead of 47.
    if (auto largest = withRank(static_cast<std::int32_t>(ranked)); ranked > 0 && largest != hoops.end()) {
        fallback = largest->nHoopCode;
    }
    // The largest is left out because it is the answer anyway once the others fail: type 11 tries
    // 48, 40, 49 and 47, then returns 46 unmeasured.
    for (std::int32_t rank = 1; rank < ranked; ++rank) {
        auto hoop = withRank(rank);
        if (hoop != hoops.end() && IsValidHoopCode(hoop->nHoopCode) &&
            Holds(hoop_rect_table[hoop->nHoopCode], left, top, right, bottom)) {
            return hoop->nHoopCode;
        }
    }
    return fallback;
}

int SelectHoopForDesign(int designHoop, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    return SelectHoopForDesign(RunningHoopList(), designHoop, left, top, right, bottom);
}

std::u16string FormatHoopLabel(std::span<const machine_hoop_info> hoops, const platform::ResourceTexts& texts,
                               int hoopCode) {
    auto hoop = std::find_if(hoops.begin(), hoops.end(), [&](const auto& h) { return h.nHoopCode == hoopCode; });
    if (hoop == hoops.end()) {
        return {};
    }
    return platform::FormatText(u"%s : %s", {texts.Get(static_cast<std::uint32_t>(hoop->nNameId)),
                                            texts.Get(static_cast<std::uint32_t>(hoop->nSizeId))});
}

std::u16string FormatHoopLabel(int hoopCode) {
    return FormatHoopLabel(RunningHoopList(), BrodalineTexts(), hoopCode);
}
