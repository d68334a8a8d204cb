#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One entry of a folder listing as the machine writes it (CorvlinkApi.h gives the layout).
struct MachineListRecord {
    std::int32_t kind = 0;  // CORVLINK_LIST_FOLDER or CORVLINK_LIST_FILE
    std::uint64_t size = 0;
    std::string rawName;    // in the machine's code page
};

// A listing of the records; each record is padded to a multiple of four bytes.
std::vector<std::uint8_t> BuildMachineListing(std::span<const MachineListRecord> records);
