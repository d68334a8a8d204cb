#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "embroidery/GlyphWriter.h"

// Builds a stitch-font file as the glyph index reads it: N, ten unread bytes, N sorted index
// records {code, 24-bit word offset, length in 256-byte units} and the glyph blocks, each padded
// to a multiple of 256 bytes. A code added twice keeps its last glyph.
class CStitchFontWriter {
public:
    // Largest glyph block one index record can describe.
    static constexpr std::size_t MAX_BLOCK_BYTES = 255 * 256;
    static constexpr std::size_t MAX_GLYPHS = 0xFFFF;
    static constexpr std::uint32_t MAX_WORD_OFFSET = 0xFFFFFF;

    // Adds a glyph; throws std::length_error when its block is longer than MAX_BLOCK_BYTES.
    CStitchFontWriter& Add(std::uint16_t code, const CGlyphWriter& glyph);
    CStitchFontWriter& AddBlock(std::uint16_t code, std::vector<std::uint8_t> block);

    std::size_t Count() const { return m_glyphs.size(); }
    bool Has(std::uint16_t code) const { return m_glyphs.count(code) != 0; }

    // The file image; throws std::length_error when the font holds more than MAX_GLYPHS
    // glyphs or its blocks pass the reach of a 24-bit word offset.
    std::vector<std::uint8_t> Bytes() const;

    // Writes the file image atomically; false when it cannot be written.
    bool Write(const std::filesystem::path& path) const { return WriteBytes(path, Bytes()); }
    static bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

private:
    std::map<std::uint16_t, std::vector<std::uint8_t>> m_glyphs;
};
