/*
 * Serialises listing records into one byte buffer: a count, then for each record its length, kind,
 * size and padded name.
 */
#include "DLL/Corvlink/MachineListWriter.h"

#include "DLL/Corvlink/CorvlinkApi.h"
#include "platform/BinaryWriter.h"

std::vector<std::uint8_t> BuildMachineListing(std::span<const MachineListRecord> records) {
    platform::BinaryWriter w;
    w.I32(static_cast<std::int32_t>(records.size()));
    for (const MachineListRecord& r : records) {
        // Rounds up after reserving a byte past the name: 21 bytes of offset and name give 24.
        const std::size_t length = (CORVLINK_LIST_NAME_OFFSET + r.rawName.size() + 1 + 3) & ~std::size_t{3};
        w.I32(static_cast<std::int32_t>(length));
        w.I32(r.kind);
        w.U64(r.size);
        w.AnsiString(r.rawName, length - CORVLINK_LIST_NAME_OFFSET);
    }
    return w.Take();
}
