#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "embroidery/EmbRect.h"

// Writes a stitch image (the 124-byte header, then the stitch words) into a byte buffer.
// The buffer is reserved with the capacity the layout computes in advance and grows when a
// layout writes more than that, so no write ever passes its end.
class COrdImageWriter {
public:
    static constexpr std::size_t HEADER_SIZE = 124;

    // Empties image, reserves capacity bytes and leaves room for the header.
    COrdImageWriter(std::vector<std::uint8_t>& image, std::size_t capacity);

    void Word(int dx, int dy);           // one stitch word (the low 8 bits of each value)
    void Command(std::uint8_t command);  // 0x80 followed by the command code
    std::size_t Size() const { return m_image.size(); }
    int WordCount() const { return static_cast<int>((m_image.size() - HEADER_SIZE) / 2); }

    // Appends the end word and fills the header; extents is the box of the needle positions,
    // which holds the origin. Returns the image length in bytes.
    int Finish(const EmbExtents& extents, std::int32_t colorIndex);

private:
    void PutI32(std::size_t offset, std::int32_t value);

    std::vector<std::uint8_t>& m_image;
};
