#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/FormatError.h"

namespace platform {

// Little-endian reader over a byte span. Every read and every count is checked against
// what remains, in 64-bit arithmetic, before anything is read or allocated; a failed
// check throws FormatError and leaves the position where it was.
class BinaryReader {
public:
    BinaryReader() = default;
    BinaryReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit BinaryReader(std::span<const std::uint8_t> bytes)
        : m_data(bytes.data()), m_size(bytes.size()) {}

    std::size_t Size() const { return m_size; }
    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_size - m_pos; }
    bool AtEnd() const { return m_pos == m_size; }

    // Moves to an absolute offset (at most Size()).
    void Seek(std::uint64_t offset);
    void Skip(std::uint64_t count);

    // Throws unless count bytes remain.
    void Require(std::uint64_t count) const;
    // Throws unless count elements of elementSize bytes remain; count may come from a file.
    void RequireCount(std::uint64_t count, std::uint64_t elementSize) const;
    // Same for a signed count from a file: a negative count is an error.
    void RequireCount(std::int64_t count, std::uint64_t elementSize) const;

    // Fixed-size fields, little endian (inline: the readers of stitch words call them per word).
    std::uint8_t U8() { return Load<std::uint8_t>(); }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::uint16_t U16() { return Load<std::uint16_t>(); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() { return Load<std::uint32_t>(); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint64_t U64() { return Load<std::uint64_t>(); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }

    // A view of the next count bytes; the position moves past them.
    std::span<const std::uint8_t> Bytes(std::uint64_t count);
    std::vector<std::uint8_t> CopyBytes(std::uint64_t count);

    // A fixed-length UTF-16LE field of `units` code units; the text ends at the first 0.
    std::u16string WideString(std::size_t units);
    // A fixed-length 8-bit field of `bytes` bytes; the text ends at the first 0.
    std::string AnsiString(std::size_t bytes);

    // The whole span, and a sub-reader over the next count bytes (the position moves past them).
    std::span<const std::uint8_t> All() const { return {m_data, m_size}; }
    BinaryReader Sub(std::uint64_t count);

private:
    const std::uint8_t* Take(std::uint64_t count);

    template <typename T>
    T Load() {
        if (sizeof(T) > m_size - m_pos) [[unlikely]] {
            Require(sizeof(T));  // throws
        }
        T value{};
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<T>(value | (static_cast<T>(m_data[m_pos + i]) << (8 * i)));
        }
        m_pos += sizeof(T);
        return value;
    }

    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
};

} // namespace platform
