#pragma once

#include <cstdint>

// The three built-in stitch patterns of the template flow, complete STX images.
constexpr int BUILTIN_STITCH_STRAIGHT = 1;  // "1._st"
constexpr int BUILTIN_STITCH_TRIPLE = 2;    // "2._st"
constexpr int BUILTIN_STITCH_ZIGZAG = 3;    // "3._st"

// Copies the image of a built-in stitch (3 zigzag, 2 triple, any other value straight) into
// buffer and returns its length; a negative capacity only returns the length, a capacity
// below the length returns 0 and leaves the buffer untouched.
int BuildBuiltinStitch(int kind, int capacity, std::uint8_t* buffer);
