#include "Brodaline/shapeconv/OrdImageWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "embroidery/StitchData.h"

namespace {
// The date field of every image the layouts write.
constexpr char IMAGE_DATE[] = "20210325101000";
constexpr std::int32_t IMAGE_HOOP_CODE = 28;
constexpr std::int32_t IMAGE_THREAD_TYPE = 13;
} // namespace

COrdImageWriter::COrdImageWriter(std::vector<std::uint8_t>& image, std::size_t capacity) : m_image(image) {
    m_image.clear();
    m_image.reserve(std::max(capacity, HEADER_SIZE + 2));
    m_image.resize(HEADER_SIZE, 0);
}

void COrdImageWriter::Word(int dx, int dy) {
    m_image.push_back(static_cast<std::uint8_t>(dx));
    m_image.push_back(static_cast<std::uint8_t>(dy));
}

void COrdImageWriter::Command(std::uint8_t command) {
    m_image.push_back(STITCH_ESCAPE);
    m_image.push_back(command);
}

void COrdImageWriter::PutI32(std::size_t offset, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        m_image[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
}

int COrdImageWriter::Finish(const EmbExtents& extents, std::int32_t colorIndex) {
    Command(STITCH_CMD_END);
    std::fill(m_image.begin(), m_image.begin() + HEADER_SIZE, 0);
    PutI32(0, static_cast<std::int32_t>(HEADER_SIZE));
    PutI32(4, 1);
    std::memcpy(m_image.data() + 8, IMAGE_DATE, sizeof(IMAGE_DATE) - 1);
    PutI32(24, 1);
    PutI32(28, WordCount());
    PutI32(32, IMAGE_HOOP_CODE);
    PutI32(36, extents.left);
    PutI32(40, extents.up);
    PutI32(44, extents.right);
    PutI32(48, extents.down);
    for (std::size_t offset = 52; offset < 116; offset += 4) {
        PutI32(offset, -1);
    }
    PutI32(116, colorIndex);
    PutI32(120, IMAGE_THREAD_TYPE);
    return static_cast<int>(m_image.size());
}
