// Reads arbitrary bytes as a BMP file; a bitmap that reads must write and read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "embroidery/Dib.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::BinaryReader r(data, size);
    CDib dib;
    if (!dib.Read(r)) {
        return 0;
    }
    platform::BinaryWriter w;
    if (!dib.Write(w)) {
        std::abort();
    }
    platform::BinaryReader back(w.Data());
    CDib again;
    if (!again.Read(back) || again.m_pixels != dib.m_pixels || again.m_tableSize != dib.m_tableSize) {
        std::abort();
    }
    return 0;
}
