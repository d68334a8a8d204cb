/*
 * Builds a glyph block in memory in two parts: setters hold the head values, while the point and
 * command methods append 16-bit words to one growing list. Bytes() then lays out head, start point
 * and words, low byte first, in the layout CGlyphReader decodes. Both parts depend on the same
 * width flag, so it has to be chosen before the first point and left alone until Bytes() has run.
 */
#include "embroidery/GlyphWriter.h"

#include "embroidery/GlyphReader.h"

namespace {

// The caller must have sized b to at least at + 2 bytes. Negatives keep their two's complement
// form: -5 becomes FB FF, which I16() reads back as -5.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

} // namespace

CGlyphWriter& CGlyphWriter::Point(int x, int y) {
    // One misfit leaves the flag false for good. The point is still appended, cut to the width:
    // 300 in byte form is stored as 44.
    m_pointsFit = m_pointsFit && Fits(x) && Fits(y);
    if (m_wide) {
        Word(static_cast<std::uint16_t>(x));
        Word(static_cast<std::uint16_t>(y));
    } else {
        Word(static_cast<std::uint16_t>((x & 0xFF) | (y & 0xFF) << 8));
    }
    return *this;
}

CGlyphWriter& CGlyphWriter::Points(std::initializer_list<tagGlyphPoint> pts) {
    for (tagGlyphPoint p : pts) Point(p.x, p.y);
    return *this;
}

CGlyphWriter& CGlyphWriter::Cmd(std::uint16_t cmd, std::initializer_list<tagGlyphPoint> pts) {
    Word(cmd);
    return Points(pts);
}

CGlyphWriter& CGlyphWriter::Move(int x, int y) { return Cmd(GLYPH_CMD_MOVE, {{x, y}}); }
CGlyphWriter& CGlyphWriter::Color() { return Cmd(GLYPH_CMD_COLOR); }
CGlyphWriter& CGlyphWriter::Line(int x, int y) { return Cmd(GLYPH_CMD_LINE, {{x, y}}); }
CGlyphWriter& CGlyphWriter::Satin(tagGlyphPoint a1, tagGlyphPoint b1, tagGlyphPoint a2, tagGlyphPoint b2) {
    return Cmd(GLYPH_CMD_SATIN, {a1, b1, a2, b2});
}
// Shares its command word with Satin(); only the number of points that follow, two instead of
// four, tells them apart.
CGlyphWriter& CGlyphWriter::SatinOn(tagGlyphPoint a, tagGlyphPoint b) { return Cmd(GLYPH_CMD_SATIN, {a, b}); }
CGlyphWriter& CGlyphWriter::Arc(tagGlyphPoint mid, tagGlyphPoint end) { return Cmd(GLYPH_CMD_ARC, {mid, end}); }
CGlyphWriter& CGlyphWriter::SatinArc(tagGlyphPoint a1, tagGlyphPoint b1, tagGlyphPoint a2, tagGlyphPoint b2,
                                     tagGlyphPoint a3, tagGlyphPoint b3) {
    return Cmd(GLYPH_CMD_SATIN_ARC, {a1, b1, a2, b2, a3, b3});
}
CGlyphWriter& CGlyphWriter::SatinArcOn(tagGlyphPoint a2, tagGlyphPoint b2, tagGlyphPoint a3, tagGlyphPoint b3) {
    return Cmd(GLYPH_CMD_SATIN_ARC, {a2, b2, a3, b3});
}
CGlyphWriter& CGlyphWriter::Stitch(int x, int y) { return Cmd(GLYPH_CMD_STITCH, {{x, y}}); }
CGlyphWriter& CGlyphWriter::Entry() { return Word(GLYPH_CMD_ENTRY); }
CGlyphWriter& CGlyphWriter::EntryEnd() { return Word(GLYPH_CMD_ENTRY_END); }
CGlyphWriter& CGlyphWriter::Exit() { return Word(GLYPH_CMD_EXIT); }
CGlyphWriter& CGlyphWriter::ExitEnd() { return Word(GLYPH_CMD_EXIT_END); }
CGlyphWriter& CGlyphWriter::SplitOn() { return Word(GLYPH_CMD_SPLIT_ON); }
CGlyphWriter& CGlyphWriter::SplitOff() { return Word(GLYPH_CMD_SPLIT_OFF); }
CGlyphWriter& CGlyphWriter::Horz() { return Word(GLYPH_CMD_HORZ); }
CGlyphWriter& CGlyphWriter::HorzEnd() { return Word(GLYPH_CMD_HORZ_END); }
CGlyphWriter& CGlyphWriter::Vert() { return Word(GLYPH_CMD_VERT); }
CGlyphWriter& CGlyphWriter::VertEnd() { return Word(GLYPH_CMD_VERT_END); }

CGlyphWriter& CGlyphWriter::Origin(int h, int v, int x, int y) {
    Word(GLYPH_CMD_ORIGIN);
    // h and v take a full word each in both widths; only x and y follow the coordinate width.
    Word(static_cast<std::uint16_t>(h));
    Word(static_cast<std::uint16_t>(v));
    return Point(x, y);
}

CGlyphWriter& CGlyphWriter::End() { return Word(GLYPH_CMD_END); }

std::vector<std::uint8_t> CGlyphWriter::Bytes(std::size_t padTo) const {
    std::vector<std::uint8_t> b(GLYPH_OFFSET_START, 0);
    Put16(b, GLYPH_OFFSET_ADVANCE, m_advance);
    Put16(b, GLYPH_OFFSET_LEFT, m_left);
    Put16(b, GLYPH_OFFSET_RIGHT, m_right);
    Put16(b, GLYPH_OFFSET_HEIGHT, m_height);
    Put16(b, GLYPH_OFFSET_SPLIT_HEIGHT, m_splitHeight);
    Put16(b, GLYPH_OFFSET_VERTICAL, m_vertical);
    // The mask keeps the kind out of the width bits: a wide blank glyph gives 14 | 0x10 = 0x1E.
    Put16(b, GLYPH_OFFSET_FLAGS, (m_kind & GLYPH_KIND_MASK) | (m_wide ? 0x10 : 0));
    if (m_wide) {
        // Put16() writes by index, so the vector must grow to 60 bytes first.
        b.resize(GLYPH_OFFSET_START + 4);
        Put16(b, GLYPH_OFFSET_START, m_start.x);
        Put16(b, GLYPH_OFFSET_START + 2, m_start.y);
    } else {
        b.push_back(static_cast<std::uint8_t>(m_start.x));
        b.push_back(static_cast<std::uint8_t>(m_start.y));
    }
    for (std::uint16_t w : m_words) {
        b.push_back(static_cast<std::uint8_t>(w & 0xFF));
        b.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    if (padTo > 0) {
        // Rounds up to a multiple of padTo: with 256, a block of 70 bytes becomes 256, and one of
        // exactly 256 stays.
        b.resize((b.size() + padTo - 1) / padTo * padTo, 0);
    }
    return b;
}
