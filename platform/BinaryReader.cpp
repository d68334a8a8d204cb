/*
 * Reads forward through a block of bytes and throws FormatError rather than pass its end. Raw
 * reads go through Take, which checks the count and only then moves m_pos, so a refused read
 * leaves the position where it was. Bytes returns a view into the block, while CopyBytes and the
 * string readers return copies.
 */
#include "platform/BinaryReader.h"

#include <bit>
#include <cstring>

namespace platform {

namespace {

std::string Describe(std::uint64_t wanted, std::size_t pos, std::size_t remaining) {
    return "data ends early: " + std::to_string(wanted) + " bytes wanted at offset " +
           std::to_string(pos) + ", " + std::to_string(remaining) + " remain";
}

} // namespace

void BinaryReader::Require(std::uint64_t count) const {
    // Compared with what remains rather than adding count to m_pos, since that sum could wrap for
    // a huge count.
    if (count > static_cast<std::uint64_t>(Remaining())) {
        throw FormatError(Describe(count, m_pos, Remaining()));
    }
}

void BinaryReader::RequireCount(std::uint64_t count, std::uint64_t elementSize) const {
    // Dividing avoids an overflowing product. With 10 bytes left and 4-byte elements, 2 fit and 3
    // throw; an element size of 0 accepts every count.
    if (elementSize != 0 && count > static_cast<std::uint64_t>(Remaining()) / elementSize) {
        throw FormatError("count " + std::to_string(count) + " does not fit the " +
                          std::to_string(Remaining()) + " bytes that remain");
    }
}

void BinaryReader::RequireCount(std::int64_t count, std::uint64_t elementSize) const {
    // Must precede the cast, which would turn -1 into a huge count and a misleading message.
    if (count < 0) {
        throw FormatError("negative count " + std::to_string(count));
    }
    RequireCount(static_cast<std::uint64_t>(count), elementSize);
}

void BinaryReader::Seek(std::uint64_t offset) {
    // An offset equal to the size is allowed and leaves the reader at the end.
    if (offset > m_size) {
        throw FormatError("offset " + std::to_string(offset) + " is beyond the " +
                          std::to_string(m_size) + " bytes of data");
    }
    m_pos = static_cast<std::size_t>(offset);
}

void BinaryReader::Skip(std::uint64_t count) {
    Take(count);
}

const std::uint8_t* BinaryReader::Take(std::uint64_t count) {
    Require(count);
    const std::uint8_t* p = m_data + m_pos;
    m_pos += static_cast<std::size_t>(count);
    return p;
}


std::span<const std::uint8_t> BinaryReader::Bytes(std::uint64_t count) {
    const std::uint8_t* p = Take(count);
    return {p, static_cast<std::size_t>(count)};
}

std::vector<std::uint8_t> BinaryReader::CopyBytes(std::uint64_t count) {
    auto bytes = Bytes(count);
    return {bytes.begin(), bytes.end()};
}

std::u16string BinaryReader::WideString(std::size_t units) {
    // Checked up front, so an oversized field throws before a single unit is read.
    RequireCount(static_cast<std::uint64_t>(units), 2);
    std::u16string text;
    bool ended = false;
    for (std::size_t i = 0; i < units; ++i) {
        char16_t c = static_cast<char16_t>(U16());
        // Units after the first zero are still read, so the position ends after the whole field.
        ended = ended || c == 0;
        if (!ended) {
            text.push_back(c);
        }
    }
    return text;
}

std::string BinaryReader::AnsiString(std::size_t bytes) {
    // Takes the full field even when a zero ends the text early.
    auto raw = Bytes(bytes);
    std::size_t len = 0;
    while (len < raw.size() && raw[len] != 0) {
        ++len;
    }
    return std::string(reinterpret_cast<const char*>(raw.data()), len);
}

BinaryReader BinaryReader::Sub(std::uint64_t count) {
    // This reader moves past the part at once, however much of it the new reader consumes.
    auto bytes = Bytes(count);
    return BinaryReader(bytes);
}

} // namespace platform
