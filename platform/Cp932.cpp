/*
 * Converts one code unit through iconv, with a descriptor opened and closed on each call, and
 * packs the one or two bytes that come out into a number.
 */
#include "platform/Cp932.h"

#include <iconv.h>

namespace platform {

std::uint16_t Cp932CodeOf(char16_t ch) {
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return 0;
    }
    // Low byte first, as UTF-16LE asks, whatever the machine's own byte order.
    char in[2] = {static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = sizeof in;
    std::size_t outLeft = sizeof out;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0) {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(out);
    switch (sizeof out - outLeft) {
    case 1: return bytes[0];
    // The bytes 0x82 0xA0 give 0x82A0.
    case 2: return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    default: return 0;
    }
}

} // namespace platform
