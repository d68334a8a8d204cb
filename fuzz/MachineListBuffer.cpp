// A machine folder listing from anywhere: the parse never reads outside the buffer, reads at
// most one record per 16 bytes, and what it read writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "DLL/Corvlink/MachineListWriter.h"
#include "DLL/Sendora/MachineListBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy, so a read past the end is caught.
    const std::vector<std::uint8_t> buffer(data, data + size);
    for (const auto page : {platform::CodePage::Cp1252, platform::CodePage::Cp932}) {
        bool complete = false;
        const auto entries = ParseMachineListBuffer(buffer, page, &complete);
        if (entries.size() > size / CORVLINK_LIST_NAME_OFFSET) {
            std::abort();
        }
        std::vector<MachineListRecord> records;
        for (const auto& e : entries) {
            records.push_back({e.kind, e.size, e.rawName});
        }
        const auto again = ParseMachineListBuffer(BuildMachineListing(records), page, &complete);
        if (!complete || again.size() != entries.size()) {
            std::abort();
        }
        for (std::size_t i = 0; i < again.size(); ++i) {
            if (again[i].rawName != entries[i].rawName || again[i].kind != entries[i].kind ||
                again[i].size != entries[i].size || again[i].name != entries[i].name) {
                std::abort();
            }
        }
    }
    return 0;
}
