/*
 * Collects padded glyph blocks in a map keyed by character code and lays them out as one font
 * image. The index and the blocks are written in two passes over the same map, so both follow
 * ascending code order and the running offsets match the blocks.
 */
#include "embroidery/StitchFontWriter.h"

#include <stdexcept>

#include "embroidery/CompressTable.h"
#include "platform/BinaryWriter.h"
#include "platform/FileIO.h"

CStitchFontWriter& CStitchFontWriter::Add(std::uint16_t code, const CGlyphWriter& glyph) {
    return AddBlock(code, glyph.Bytes(256));
}

CStitchFontWriter& CStitchFontWriter::AddBlock(std::uint16_t code, std::vector<std::uint8_t> block) {
    // Rounds up to whole 256-byte units: 1 byte becomes 256, 257 become 512, and an empty block
    // stays empty. The limit is tested on the padded size because the index stores the unit count
    // in one byte.
    block.resize((block.size() + 255) / 256 * 256, 0);
    if (block.size() > MAX_BLOCK_BYTES) {
        throw std::length_error("glyph block longer than an index record can describe");
    }
    m_glyphs[code] = std::move(block);
    return *this;
}

std::vector<std::uint8_t> CStitchFontWriter::Bytes() const {
    if (m_glyphs.size() > MAX_GLYPHS) {
        throw std::length_error("more glyphs than a font index can count");
    }
    platform::BinaryWriter out;
    out.U16(static_cast<std::uint16_t>(m_glyphs.size()));
    out.Zeros(FONT_HEADER_BYTES - 2);
    std::uint64_t words = 0;
    for (const auto& [code, block] : m_glyphs) {
        // Offsets count 16-bit words from the first block, so a 512-byte block moves the next one
        // to 256, stored low byte first as 00 01 00. Only a block's start must fit in 24 bits.
        if (words > MAX_WORD_OFFSET) {
            throw std::length_error("glyph blocks beyond the reach of a 24-bit offset");
        }
        out.U16(code);
        out.U8(static_cast<std::uint8_t>(words & 0xFF));
        out.U8(static_cast<std::uint8_t>(words >> 8 & 0xFF));
        out.U8(static_cast<std::uint8_t>(words >> 16 & 0xFF));
        out.U8(static_cast<std::uint8_t>(block.size() / 256));
        words += block.size() / 2;
    }
    for (const auto& [code, block] : m_glyphs) {
        out.Bytes(block);
    }
    return out.Take();
}

bool CStitchFontWriter::WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    return platform::WriteFileAtomic(path, bytes);
}
