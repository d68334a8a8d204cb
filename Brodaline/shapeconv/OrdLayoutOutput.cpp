#include <algorithm>
#include <cstring>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/StxPattern.h"
#include "platform/BinaryWriter.h"

namespace {

constexpr int OUTPUT_HEADER_SIZE = 88;
constexpr std::int32_t ENHANCE_ORD_SETTINGS = 2;
constexpr std::uint8_t ORD_CONVERTED_ATTRIBUTE = 9;

std::int32_t ImageI32(const std::vector<std::uint8_t>& image, std::size_t offset) {
    return static_cast<std::int32_t>(StxU32(image.data(), offset));
}

} // namespace

int COrdPatternLayout::BuildOutput(int capacity, std::uint8_t* out, int recordSize,
                                   const tagOrdSetting* record) const {
    if (m_image.empty() || m_imageSize == 0 || capacity < m_imageSize || out == nullptr || record == nullptr) {
        return -1;
    }
    const std::size_t imageBytes = std::min(m_image.size(), static_cast<std::size_t>(m_imageSize));
    if (imageBytes < COrdImageWriter::HEADER_SIZE) {
        return -1;
    }
    const std::int64_t words = ImageI32(m_image, 28);
    if (words <= 0 || static_cast<std::int64_t>(COrdImageWriter::HEADER_SIZE) + 2 * words > static_cast<std::int64_t>(imageBytes)) {
        return -1;
    }
    const std::vector<std::uint8_t> settings = WriteOrdSetting(*record);
    if (settings.empty() || static_cast<int>(settings.size()) != recordSize) {
        return -1;
    }
    if (!IsUsableStxImage(m_stx, m_stxSize)) {
        return -1;
    }
    const std::uint32_t stxLength = StxU32(m_stx, STX_TOTAL_LENGTH);
    const std::int64_t total = 104 + 2 * words + recordSize + static_cast<std::int64_t>(stxLength);
    if (total > capacity) {
        return -1;
    }

    platform::BinaryWriter w;
    w.I32(OUTPUT_HEADER_SIZE);
    w.I32(1);
    w.I32(static_cast<std::int32_t>(OUTPUT_HEADER_SIZE + 2 * words));
    w.I32(0);
    w.Bytes({m_image.data() + 8, 14});
    w.U8('@');
    w.U8(ORD_CONVERTED_ATTRIBUTE);
    for (std::size_t offset = 24; offset <= 48; offset += 4) {
        w.I32(ImageI32(m_image, offset));  // colours, words, hoop code, four extents
    }
    w.I32(ImageI32(m_image, 116));
    w.I32(ImageI32(m_image, 120));
    w.I32(0);
    w.Zeros(16);
    w.Bytes({m_image.data() + COrdImageWriter::HEADER_SIZE, static_cast<std::size_t>(2 * words)});
    w.AnsiString("ENHANCE", 7);
    w.U8(1);
    w.I32(ENHANCE_ORD_SETTINGS);
    w.I32(static_cast<std::int32_t>(recordSize + stxLength));
    w.Bytes(settings);
    w.Bytes({m_stx, stxLength});
    std::memcpy(out, w.Data().data(), w.Size());
    return static_cast<int>(w.Size());
}
