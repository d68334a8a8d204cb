#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// One point of a glyph in font units.
struct tagGlyphPoint {
    int x = 0;
    int y = 0;
};

// Builds one stitch-font glyph block: the 56-byte head, the start point and the stream of
// 16-bit commands that the lettering generator sews. Points are written in the coordinate
// width in force when they are added (Wide() before the first point for int16 coordinates).
class CGlyphWriter {
public:
    CGlyphWriter& Advance(int v) { m_advance = v; return *this; }
    CGlyphWriter& Extents(int left, int right) { m_left = left; m_right = right; return *this; }
    CGlyphWriter& Height(int v) { m_height = v; return *this; }
    CGlyphWriter& SplitHeight(int v) { m_splitHeight = v; return *this; }
    CGlyphWriter& VerticalAdvance(int v) { m_vertical = v; return *this; }
    CGlyphWriter& Kind(int v) { m_kind = v; return *this; }
    CGlyphWriter& Blank() { return Kind(14); }
    CGlyphWriter& Wide(bool on = true) { m_wide = on; return *this; }
    CGlyphWriter& Start(int x, int y) { m_start = {x, y}; return *this; }

    CGlyphWriter& Word(std::uint16_t w) { m_words.push_back(w); return *this; }
    CGlyphWriter& Point(int x, int y);
    CGlyphWriter& Points(std::initializer_list<tagGlyphPoint> pts);
    CGlyphWriter& Cmd(std::uint16_t cmd, std::initializer_list<tagGlyphPoint> pts = {});

    CGlyphWriter& Move(int x, int y);
    CGlyphWriter& Color();
    CGlyphWriter& Line(int x, int y);
    CGlyphWriter& Satin(tagGlyphPoint a1, tagGlyphPoint b1, tagGlyphPoint a2, tagGlyphPoint b2);
    CGlyphWriter& SatinOn(tagGlyphPoint a, tagGlyphPoint b);
    CGlyphWriter& Arc(tagGlyphPoint mid, tagGlyphPoint end);
    CGlyphWriter& SatinArc(tagGlyphPoint a1, tagGlyphPoint b1, tagGlyphPoint a2, tagGlyphPoint b2,
                           tagGlyphPoint a3, tagGlyphPoint b3);
    CGlyphWriter& SatinArcOn(tagGlyphPoint a2, tagGlyphPoint b2, tagGlyphPoint a3, tagGlyphPoint b3);
    CGlyphWriter& Stitch(int x, int y);
    CGlyphWriter& Entry();
    CGlyphWriter& EntryEnd();
    CGlyphWriter& Exit();
    CGlyphWriter& ExitEnd();
    CGlyphWriter& SplitOn();
    CGlyphWriter& SplitOff();
    CGlyphWriter& Horz();
    CGlyphWriter& HorzEnd();
    CGlyphWriter& Vert();
    CGlyphWriter& VertEnd();
    CGlyphWriter& Origin(int h, int v, int x, int y);
    CGlyphWriter& End();

    bool IsWide() const { return m_wide; }
    // True when every point written so far, and the start point, fits the coordinate width
    // in force when it was written (0..255 for bytes, -32768..32767 for int16).
    bool PointsFit() const { return m_pointsFit && Fits(m_start.x) && Fits(m_start.y); }
    // True when a point of this value could be written in the current width.
    bool Fits(int v) const { return m_wide ? v >= -32768 && v <= 32767 : v >= 0 && v <= 255; }

    // The block as a lettering character holds it; padTo rounds its length up (256 in a font
    // file, 0 for the exact length).
    std::vector<std::uint8_t> Bytes(std::size_t padTo = 0) const;

private:
    int m_advance = 0, m_left = 0, m_right = 0, m_height = 0, m_splitHeight = 0xFFFF, m_vertical = 0;
    int m_kind = 0;
    bool m_wide = false;
    bool m_pointsFit = true;
    tagGlyphPoint m_start{0, 0};
    std::vector<std::uint16_t> m_words;
};
