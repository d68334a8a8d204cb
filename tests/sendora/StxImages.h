#pragma once

// STX pattern images for the tests: the 68-byte header with the record count and the scale
// fields, then four-byte records.
#include <cstdint>
#include <vector>

namespace stximage {

using Bytes = std::vector<std::uint8_t>;

struct Rec {
    std::uint8_t b0;
    std::uint8_t b1;
};
constexpr Rec S(int width, int feed) {
    return {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(feed)};
}
constexpr Rec C(std::uint8_t code) {
    return {0x80, code};
}

inline void PutU16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline Bytes Image(const std::vector<Rec>& records, unsigned widthNum = 0, unsigned widthDen = 0,
                   unsigned feedNum = 0, unsigned feedDen = 0) {
    Bytes b(68, 0);
    PutU16(b, 36, 68);
    PutU16(b, 40, static_cast<unsigned>(records.size()));
    PutU16(b, 46, widthNum);
    PutU16(b, 48, widthDen);
    PutU16(b, 52, feedNum);
    PutU16(b, 54, feedDen);
    for (const Rec& r : records) {
        b.insert(b.end(), {r.b0, r.b1, 0, 0});
    }
    return b;
}

// A usable pattern: two stitches, body start, two stitches, finish, three stitches, end
// (ten records, half 4).
inline std::vector<Rec> Pattern() {
    return {S(2, 1), S(4, 2), C(3), S(6, 3), S(8, 4), C(0), S(1, 1), S(1, 1), S(1, 1), C(0xFF)};
}

// A wide zigzag that shows in a thumbnail.
inline Bytes Zigzag() {
    std::vector<Rec> r = {S(2, 6), C(3)};
    for (int i = 0; i < 8; ++i) {
        r.push_back(S(i % 2 ? -60 : 2, 10));
    }
    r.insert(r.end(), {C(0), S(2, 4), S(2, 4), S(2, 4), C(0xFF)});
    return Image(r, 0, 0, 10, 10);
}

} // namespace stximage
