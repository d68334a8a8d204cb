#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// Reads back a stitch image of the layouts (124-byte header, then stitch words).
struct StitchImageWalk {
    struct Position {
        int x, y;
        bool stitched;  // the needle goes down here
    };
    std::vector<Position> positions;  // after every word or operand
    int words = 0;                     // words up to and including the end word
    bool ended = false;
    bool escapedOperand = false;  // an operand or stitch read as a command where none may be

    static std::int32_t I32(const std::vector<std::uint8_t>& image, std::size_t offset) {
        std::int32_t v;
        std::memcpy(&v, image.data() + offset, 4);
        return v;
    }

    explicit StitchImageWalk(const std::vector<std::uint8_t>& image, std::size_t size, std::size_t start = 124) {
        int x = 0, y = 0;
        for (std::size_t i = start; i + 1 < size; i += 2) {
            ++words;
            const std::uint8_t lo = image[i], hi = image[i + 1];
            if (lo == 0x80) {
                if (hi == 0x10) {
                    ended = true;
                    break;
                }
                if (hi == 0x02 || hi == 0x01 || hi == 0x04) {
                    i += 2;
                    ++words;
                    if (image[i] == 0x80) {
                        escapedOperand = true;
                    }
                    x += static_cast<std::int8_t>(image[i]);
                    y += static_cast<std::int8_t>(image[i + 1]);
                    positions.push_back({x, y, false});
                }
                continue;
            }
            x += static_cast<std::int8_t>(lo);
            y += static_cast<std::int8_t>(hi);
            positions.push_back({x, y, true});
        }
    }
};
