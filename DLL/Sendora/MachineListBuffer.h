#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "platform/TextCodec.h"

// One entry of a machine folder's listing (the format is the machine library's, CorvlinkApi.h).
struct MachineListEntry {
    std::int32_t kind = CORVLINK_LIST_FILE;
    std::uint64_t size = 0;
    std::string rawName;   // the name's bytes as listed
    std::u16string name;   // the name as text; empty when it does not convert

    bool IsFolder() const { return kind == CORVLINK_LIST_FOLDER; }
};

// Reads the records of a listing. Every record must lie inside the buffer and hold its fixed
// fields: a record length below 16 or past the end of the buffer stops the parse (what was
// read before stays), as does a record count that the buffer does not hold. A name runs to
// its zero or to the end of its record. `complete` tells whether every counted record was read.
std::vector<MachineListEntry> ParseMachineListBuffer(std::span<const std::uint8_t> buffer, platform::CodePage page,
                                                     bool* complete = nullptr);
