#pragma once

#include <cstdint>
#include <vector>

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
};
