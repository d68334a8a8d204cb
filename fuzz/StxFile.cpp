// The transfer library's STX reader on any bytes: it stays inside them, and its ranges and
// drawing hold for whatever it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "DLL/Sendora/StxFile.h"
#include "DLL/Sendora/Thumbnails.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    CStxFile stx;
    if (!stx.Read(bytes)) {
        return 0;
    }
    if (stx.m_widthRange < 1 || stx.m_feedRange < 1 || stx.m_feedMin > 0) {
        std::abort();
    }
    DrawStxThumbnail(stx);
    return 0;
}
