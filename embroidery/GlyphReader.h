#pragma once

#include <cstddef>
#include <cstdint>

// Stitch-font glyph blocks: a 56-byte head, the start point and a stream of 16-bit commands.
constexpr std::size_t GLYPH_OFFSET_ADVANCE = 34;
constexpr std::size_t GLYPH_OFFSET_LEFT = 36;
constexpr std::size_t GLYPH_OFFSET_RIGHT = 38;
constexpr std::size_t GLYPH_OFFSET_HEIGHT = 40;
constexpr std::size_t GLYPH_OFFSET_SPLIT_HEIGHT = 42;
constexpr std::size_t GLYPH_OFFSET_VERTICAL = 44;
constexpr std::size_t GLYPH_OFFSET_FLAGS = 48;
constexpr std::size_t GLYPH_OFFSET_START = 56;

constexpr std::uint16_t GLYPH_KIND_MASK = 0x000F;
constexpr std::uint16_t GLYPH_KIND_BLANK = 14;   // 14 and 15: a blank glyph that only advances
constexpr std::uint16_t GLYPH_FLAG_WIDE = 0x00F0;

constexpr std::uint16_t GLYPH_CMD_MOVE = 0xFF01;
constexpr std::uint16_t GLYPH_CMD_COLOR = 0xFF10;
constexpr std::uint16_t GLYPH_CMD_LINE = 0xFF20;
constexpr std::uint16_t GLYPH_CMD_SATIN = 0xFF21;
constexpr std::uint16_t GLYPH_CMD_ARC = 0xFF30;
constexpr std::uint16_t GLYPH_CMD_SATIN_ARC = 0xFF31;
constexpr std::uint16_t GLYPH_CMD_STITCH = 0xFF50;
constexpr std::uint16_t GLYPH_CMD_ENTRY = 0xFF60;
constexpr std::uint16_t GLYPH_CMD_ENTRY_END = 0xFF61;
constexpr std::uint16_t GLYPH_CMD_EXIT = 0xFF70;
constexpr std::uint16_t GLYPH_CMD_EXIT_END = 0xFF71;
constexpr std::uint16_t GLYPH_CMD_SPLIT_ON = 0xFF80;
constexpr std::uint16_t GLYPH_CMD_SPLIT_OFF = 0xFF81;
constexpr std::uint16_t GLYPH_CMD_HORZ = 0xFF90;
constexpr std::uint16_t GLYPH_CMD_HORZ_END = 0xFF91;
constexpr std::uint16_t GLYPH_CMD_VERT = 0xFFA0;
constexpr std::uint16_t GLYPH_CMD_VERT_END = 0xFFA1;
constexpr std::uint16_t GLYPH_CMD_ORIGIN = 0xFFF0;
constexpr std::uint16_t GLYPH_CMD_END = 0xFFFF;

constexpr bool IsGlyphCommand(std::uint16_t word) { return (word >> 8) == 0xFF; }

// Bounded access to one glyph block: every read is checked against the block length.
class CGlyphReader {
public:
    CGlyphReader() = default;
    CGlyphReader(const std::uint8_t* data, std::size_t length) : m_data(data), m_length(length) {}

    // The head and the start point are all there.
    bool HasHead() const { return m_data != nullptr && m_length >= StreamStart(); }
    bool IsWide() const { return (U16(GLYPH_OFFSET_FLAGS) & GLYPH_FLAG_WIDE) != 0; }
    bool IsBlank() const { return (U16(GLYPH_OFFSET_FLAGS) & GLYPH_KIND_MASK) >= GLYPH_KIND_BLANK; }
    int Advance() const { return I16(GLYPH_OFFSET_ADVANCE); }
    int LeftExtent() const { return I16(GLYPH_OFFSET_LEFT); }
    int RightExtent() const { return I16(GLYPH_OFFSET_RIGHT); }
    int Height() const { return I16(GLYPH_OFFSET_HEIGHT); }
    int SplitHeight() const { return U16(GLYPH_OFFSET_SPLIT_HEIGHT); }
    int VerticalAdvance() const { return I16(GLYPH_OFFSET_VERTICAL); }
    int StartX() const { return IsWide() ? I16(GLYPH_OFFSET_START) : Byte(GLYPH_OFFSET_START); }
    int StartY() const { return IsWide() ? I16(GLYPH_OFFSET_START + 2) : Byte(GLYPH_OFFSET_START + 1); }
    // Byte offset of the command stream.
    std::size_t StreamStart() const {
        return GLYPH_OFFSET_START + (m_length > GLYPH_OFFSET_FLAGS + 1 && IsWide() ? 4 : 2);
    }

    // Reads the word at pos and moves past it; false at the end of the block.
    bool Word(std::size_t& pos, std::uint16_t& word) const {
        if (pos + 2 > m_length) {
            return false;
        }
        word = static_cast<std::uint16_t>(m_data[pos] | m_data[pos + 1] << 8);
        pos += 2;
        return true;
    }
    // Reads one point in the glyph's coordinate width.
    bool Point(std::size_t& pos, int& x, int& y) const {
        std::uint16_t a = 0, b = 0;
        if (!IsWide()) {
            if (!Word(pos, a)) return false;
            x = a & 0xFF;
            y = a >> 8;
            return true;
        }
        if (!Word(pos, a) || !Word(pos, b)) return false;
        x = static_cast<std::int16_t>(a);
        y = static_cast<std::int16_t>(b);
        return true;
    }
    // Moves pos past the next occurrence of the word `end`; false when the block has none.
    bool SkipPast(std::size_t& pos, std::uint16_t end) const {
        std::uint16_t w = 0;
        while (Word(pos, w)) {
            if (w == end) return true;
        }
        return false;
    }

private:
    int Byte(std::size_t at) const { return at < m_length ? m_data[at] : 0; }
    int U16(std::size_t at) const { return at + 2 <= m_length ? (m_data[at] | m_data[at + 1] << 8) : 0; }
    int I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }

    const std::uint8_t* m_data = nullptr;
    std::size_t m_length = 0;
};
