// Drives the bounded reader with a little program taken from the input itself:
// every read must either succeed within the data or throw FormatError.
#include <cstddef>
#include <cstdint>

#include "platform/BinaryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    platform::BinaryReader ops(data, size / 2);
    platform::BinaryReader r(data + size / 2, size - size / 2);
    try {
        while (!ops.AtEnd()) {
            switch (ops.U8() % 8) {
            case 0: r.U32(); break;
            case 1: r.F64(); break;
            case 2: r.WideString(ops.AtEnd() ? 1 : ops.U8()); break;
            case 3: r.Skip(ops.AtEnd() ? 1 : ops.U8()); break;
            case 4: r.Seek(ops.AtEnd() ? 0 : ops.U8()); break;
            case 5: r.Sub(ops.AtEnd() ? 0 : ops.U8()).CopyBytes(1); break;
            case 6: r.RequireCount(static_cast<std::int64_t>(r.I32()), 4); break;
            default: r.AnsiString(ops.AtEnd() ? 1 : ops.U8()); break;
            }
        }
    } catch (const platform::FormatError&) {
    }
    return 0;
}
