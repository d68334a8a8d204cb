// Reads a fuzzed edit item block and builds a node from every item, as ovm+ (full design
// payloads) and as ovz (compact ones) would.
#include <cstddef>
#include <cstdint>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int type : {EMB_FILE_OVMPLUS, EMB_FILE_OVZ, EMB_FILE_OVM}) {
        CEmbFile file(type);
        file.m_hoopCode = 5;
        platform::BinaryReader r(data, size);
        if (!file.ReadEditItems(r)) {
            continue;
        }
        for (int i = 0; i < file.m_itemCount; ++i) {
            file.CreateItemData(i);
        }
    }
    return 0;
}
