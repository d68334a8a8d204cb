/*
 * Each wider integer is split into halves, low half first, down to single bytes, so the byte order
 * comes from the shifts and not from the machine; floats go the same way by their bit patterns.
 * Everything is appended to one buffer, except a patch, which rewrites bytes in place and does not
 * grow it.
 */
#include "platform/BinaryWriter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace platform {

void BinaryWriter::U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void BinaryWriter::U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
}

void BinaryWriter::U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v));
    U32(static_cast<std::uint32_t>(v >> 32));
}

void BinaryWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
void BinaryWriter::F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }

void BinaryWriter::Bytes(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WideString(std::u16string_view text, std::size_t units) {
    std::size_t n = std::min(text.size(), units);
    for (std::size_t i = 0; i < n; ++i) {
        U16(static_cast<std::uint16_t>(text[i]));
    }
    // A text of 3 units in a field of 5 leaves 2 units, so 4 zero bytes follow.
    Zeros((units - n) * 2);
}

void BinaryWriter::AnsiString(std::string_view text, std::size_t bytes) {
    std::size_t n = std::min(text.size(), bytes);
    m_bytes.insert(m_bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    Zeros(bytes - n);
}

void BinaryWriter::PatchU32(std::size_t offset, std::uint32_t v) {
    // The offset is compared first because the subtraction would wrap for a larger one. With 10
    // bytes written, 6 is the last offset accepted.
    if (offset > m_bytes.size() || m_bytes.size() - offset < 4) {
        throw std::out_of_range("patch beyond the written bytes");
    }
    for (int i = 0; i < 4; ++i) {
        m_bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

} // namespace platform
