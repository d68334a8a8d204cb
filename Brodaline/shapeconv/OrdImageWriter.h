#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "embroidery/DesignFileRecords.h"
#include "embroidery/EmbRect.h"

// The 124-byte header of the layouts' stitch image: the ovm form of one design of one layer,
// the design header followed by that layer's colour index and thread type.
struct OrdImageHeader {
    static constexpr std::size_t SIZE = DESIGN_HEADER_SIZE + 8;

    DesignHeader design;
    std::int32_t colorIndex = 0;
    std::int32_t threadType = 0;

    // The header at the start of an image; false (header untouched) when the image is shorter.
    bool Read(std::span<const std::uint8_t> image);
    // Over the first SIZE bytes of an image at least that long.
    void Write(std::span<std::uint8_t> image) const;

    std::int32_t WordCount() const { return design.m_stitchCount; }
    EmbExtents Extents() const;
    void SetExtents(const EmbExtents& extents);
};

// Writes a stitch image (the 124-byte header, then the stitch words) into a byte buffer.
// The buffer is reserved with the capacity the layout computes in advance and grows when a
// layout writes more than that, so no write ever passes its end.
class COrdImageWriter {
public:
    static constexpr std::size_t HEADER_SIZE = OrdImageHeader::SIZE;

    // Empties image, reserves capacity bytes and leaves room for the header.
    COrdImageWriter(std::vector<std::uint8_t>& image, std::size_t capacity);

    // One stitch word (the low 8 bits of each value); inline, as it is written once a stitch.
    void Word(int dx, int dy) {
        m_image.push_back(static_cast<std::uint8_t>(dx));
        m_image.push_back(static_cast<std::uint8_t>(dy));
    }
    void Command(std::uint8_t command);  // 0x80 followed by the command code
    std::size_t Size() const { return m_image.size(); }
    int WordCount() const { return static_cast<int>((m_image.size() - HEADER_SIZE) / 2); }

    // Appends the end word and fills the header; extents is the box of the needle positions,
    // which holds the origin. Returns the image length in bytes.
    int Finish(const EmbExtents& extents, std::int32_t colorIndex);

private:
    std::vector<std::uint8_t>& m_image;
};
