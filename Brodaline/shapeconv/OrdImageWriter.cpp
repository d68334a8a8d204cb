/*
 * Builds a stitch image in the caller's vector. The constructor sets aside a zeroed header, the
 * layout appends two-byte words and commands, and Finish closes the stream and fills in the
 * header, since the word count is known only then. Finish must therefore come last and run once.
 */
#include "Brodaline/shapeconv/OrdImageWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "embroidery/StitchData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

namespace {
// The date field of every image the layouts write.
constexpr char IMAGE_DATE[] = "20210325101000";
constexpr std::int32_t IMAGE_HOOP_CODE = 28;
constexpr std::int32_t IMAGE_THREAD_TYPE = 13;
} // namespace

COrdImageWriter::COrdImageWriter(std::vector<std::uint8_t>& image, std::size_t capacity) : m_image(image) {
    m_image.clear();
    // Even a zero capacity leaves room for the header and the end word.
    m_image.reserve(std::max(capacity, HEADER_SIZE + 2));
    m_image.resize(HEADER_SIZE, 0);
}

void COrdImageWriter::Command(std::uint8_t command) {
    m_image.push_back(STITCH_ESCAPE);
    m_image.push_back(command);
}

bool OrdImageHeader::Read(std::span<const std::uint8_t> image) {
    if (image.size() < SIZE) {
        return false;
    }
    platform::BinaryReader r(image.data(), SIZE);
    design.Read(r);
    colorIndex = r.I32();
    threadType = r.I32();
    return true;
}

void OrdImageHeader::Write(std::span<std::uint8_t> image) const {
    platform::BinaryWriter w;
    w.Reserve(SIZE);
    design.Write(w);
    w.I32(colorIndex);
    w.I32(threadType);
    // The copy does not check the length, so the image must already hold SIZE bytes.
    std::copy(w.Data().begin(), w.Data().end(), image.begin());
}

EmbExtents OrdImageHeader::Extents() const {
    return {design.m_extents[0], design.m_extents[1], design.m_extents[2], design.m_extents[3]};
}

void OrdImageHeader::SetExtents(const EmbExtents& extents) {
    design.m_extents[0] = extents.left;
    design.m_extents[1] = extents.up;
    design.m_extents[2] = extents.right;
    design.m_extents[3] = extents.down;
}

int COrdImageWriter::Finish(const EmbExtents& extents, std::int32_t colorIndex) {
    // Goes in before WordCount is read, so the end word is counted: three stitch words and the end
    // give 4. A command takes two bytes and counts as one word.
    Command(STITCH_CMD_END);
    OrdImageHeader header;
    header.design.m_stitchOffset = static_cast<std::int32_t>(HEADER_SIZE);
    header.design.m_flags = 1;
    // Leaves out the terminating zero, so 14 characters are copied.
    std::memcpy(header.design.m_date, IMAGE_DATE, sizeof(IMAGE_DATE) - 1);
    header.design.m_layerCount = 1;
    header.design.m_stitchCount = WordCount();
    header.design.m_hoopCode = IMAGE_HOOP_CODE;
    header.SetExtents(extents);
    std::fill(std::begin(header.design.m_margins), std::end(header.design.m_margins), -1);
    header.colorIndex = colorIndex;
    header.threadType = IMAGE_THREAD_TYPE;
    header.Write(m_image);
    return static_cast<int>(m_image.size());
}
