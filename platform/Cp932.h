#pragma once

#include <cstdint>

namespace platform {

// The CP932 code of one UTF-16 code unit, converted with CP932 whatever the machine's locale:
// a double-byte code as lead byte x 256 + trail byte, a single-byte code as that byte, 0 when
// CP932 has no code for it.
std::uint16_t Cp932CodeOf(char16_t ch);

} // namespace platform
