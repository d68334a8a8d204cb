#pragma once

#include <cstdint>
#include <vector>

#include "embroidery/GlyphReader.h"

// One character of a lettering node: its glyph block from a stitch font and how it is sewn.
class CEmbCompChar {
public:
    std::int32_t m_gap = 10;            // extra advance after the character, 0.1 mm
    std::int32_t m_sizePercent = 100;   // glyph size in percent of its font units
    std::vector<std::uint8_t> m_glyph;  // the glyph block
    std::int32_t m_glyphLength = 0;     // its length in bytes
    std::int32_t m_fontType = -1;       // LetterFontType of its font; -1 when read from a file
    bool m_isSpace = false;             // U+0020 or U+3000

    CEmbCompChar() = default;
    CEmbCompChar(const CEmbCompChar&) = default;
    CEmbCompChar& operator=(const CEmbCompChar&) = default;
    virtual ~CEmbCompChar() = default;

    void SetGlyph(std::vector<std::uint8_t> block) {
        m_glyph = std::move(block);
        m_glyphLength = static_cast<std::int32_t>(m_glyph.size());
    }

    // Sizes a space: m_sizePercent = spaceWidth x 1000 / the advance of its glyph. False, with
    // the size unchanged, when there is no glyph or its advance is not positive.
    bool SetSpaceWidth(int spaceWidth) {
        const CGlyphReader glyph(m_glyph.data(), m_glyph.size());
        if (!glyph.HasHead() || glyph.Advance() <= 0) {
            return false;
        }
        m_sizePercent = static_cast<std::int32_t>(static_cast<long long>(spaceWidth) * 1000 / glyph.Advance());
        return true;
    }
};
