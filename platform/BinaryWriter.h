#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Little-endian writer into a growing memory buffer. Fixed-length text fields are written
// unit by unit, padded with zeros and cut to their length.
class BinaryWriter {
public:
    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Data() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }
    // Room for this many bytes in all, when the size is known beforehand.
    void Reserve(std::size_t bytes) { m_bytes.reserve(bytes); }

    void U8(std::uint8_t v) { m_bytes.push_back(v); }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void U16(std::uint16_t v);
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v);
    void F32(float v);
    void F64(double v);
    void Bytes(std::span<const std::uint8_t> bytes);
    void Zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }

    // `units` UTF-16LE code units: the text, cut to fit, then zeros.
    void WideString(std::u16string_view text, std::size_t units);
    // `bytes` bytes: the text, cut to fit, then zeros.
    void AnsiString(std::string_view text, std::size_t bytes);

    // Overwrites four bytes already written (offsets filled in once known).
    void PatchU32(std::size_t offset, std::uint32_t v);
    void PatchI32(std::size_t offset, std::int32_t v) { PatchU32(offset, static_cast<std::uint32_t>(v)); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace platform
