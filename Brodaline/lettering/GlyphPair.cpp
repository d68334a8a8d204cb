/*
 * Joins two glyph blocks into one by decoding each command stream into tokens and writing the
 * tokens out again. WalkStream does the reading for both public functions: GlyphStreamEnd discards
 * the tokens and keeps the end offset, while ComposeGlyphPair appends them through AppendStream.
 * The second glyph supplies the head and is written first, then an origin command, then the first
 * glyph. Since one head governs the whole result, the coordinate width is settled before any point
 * is written.
 */
#include "Brodaline/lettering/GlyphPair.h"

#include <functional>

#include "embroidery/GlyphReader.h"

namespace {

// One step of a command stream: a command word, a plain operand word or a point.
struct StreamToken {
    // Selects the fields that count: word for Command and Word, x and y for Point.
    enum Kind { Command, Word, Point } kind;
    std::uint16_t word = 0;
    int x = 0;
    int y = 0;
};

// A satin segment that follows another satin segment takes two points fewer: SATIN reads 4 points
// at first, then 2 for each one directly continuing it. A MOVE between them brings the count back
// to 4.
int PointCount(std::uint16_t cmd, std::uint16_t previousSegment) {
    const bool continues = previousSegment == GLYPH_CMD_SATIN || previousSegment == GLYPH_CMD_SATIN_ARC;
    switch (cmd) {
    case GLYPH_CMD_MOVE:
    case GLYPH_CMD_LINE:
    case GLYPH_CMD_STITCH: return 1;
    case GLYPH_CMD_ARC: return 2;
    case GLYPH_CMD_SATIN: return continues ? 2 : 4;
    case GLYPH_CMD_SATIN_ARC: return continues ? 4 : 6;
    default: return 0;
    }
}

bool IsSegment(std::uint16_t cmd) { return PointCount(cmd, 0) > 0; }

// Walks the command stream up to and including the end command, handing every token on. A
// word that is no command repeats the previous segment command without a command word of its
// own. False when the block ends first or a repetition comes before any segment.
bool WalkStream(const CGlyphReader& reader, const std::function<void(const StreamToken&)>& visit,
                std::size_t& endOffset) {
    std::size_t pos = reader.StreamStart();
    std::uint16_t previousSegment = 0;
    for (;;) {
        const std::size_t at = pos;
        std::uint16_t cmd = 0;
        if (!reader.Word(pos, cmd)) {
            return false;
        }
        if (IsGlyphCommand(cmd)) {
            visit({StreamToken::Command, cmd});
        } else {
            if (previousSegment == 0) {
                return false;
            }
            cmd = previousSegment;
            // The word just read is really the start of a coordinate, so step back and let the
            // point loop read it again. No Command token is handed on, which keeps the repetition
            // implicit in a copied stream.
            pos = at;
        }
        if (cmd == GLYPH_CMD_END) {
            endOffset = pos;
            return true;
        }
        if (cmd == GLYPH_CMD_ORIGIN) {
            std::uint16_t h = 0, v = 0;
            if (!reader.Word(pos, h) || !reader.Word(pos, v)) {
                return false;
            }
            visit({StreamToken::Word, h});
            visit({StreamToken::Word, v});
        }
        // Counted against the segment before this one, so previousSegment may only be updated
        // after the points are read. ORIGIN has one point of its own but is no segment, and leaves
        // previousSegment alone.
        const int points = cmd == GLYPH_CMD_ORIGIN ? 1 : PointCount(cmd, previousSegment);
        for (int i = 0; i < points; ++i) {
            StreamToken point{StreamToken::Point};
            if (!reader.Point(pos, point.x, point.y)) {
                return false;
            }
            visit(point);
        }
        if (IsSegment(cmd)) {
            previousSegment = cmd;
        }
    }
}

// Low byte first: 0x1234 becomes 34 12, and -2 becomes FE FF.
void Put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutPoint(std::vector<std::uint8_t>& out, int x, int y, bool wide) {
    if (wide) {
        Put16(out, x);
        Put16(out, y);
    } else {
        // Keeps the low byte only, so -3 is stored as FD. Composing takes this branch only when
        // both glyphs are narrow.
        out.push_back(static_cast<std::uint8_t>(x));
        out.push_back(static_cast<std::uint8_t>(y));
    }
}

// Appends a glyph's command stream without its end command, its points in the given width.
bool AppendStream(const CGlyphReader& reader, bool wide, std::vector<std::uint8_t>& out) {
    std::size_t end = 0;
    return WalkStream(reader, [&](const StreamToken& t) {
        switch (t.kind) {
        case StreamToken::Command:
            // The end command is dropped because another stream may follow; the caller writes a
            // single one at the very end.
            if (t.word != GLYPH_CMD_END) Put16(out, t.word);
            break;
        case StreamToken::Word: Put16(out, t.word); break;
        case StreamToken::Point: PutPoint(out, t.x, t.y, wide); break;
        }
    }, end);
}

} // namespace

std::size_t GlyphStreamEnd(const std::vector<std::uint8_t>& glyph) {
    const CGlyphReader reader(glyph.data(), glyph.size());
    std::size_t end = 0;
    if (!reader.HasHead() || !WalkStream(reader, [](const StreamToken&) {}, end)) {
        return 0;
    }
    return end;
}

bool ComposeGlyphPair(const std::vector<std::uint8_t>& firstGlyph, const std::vector<std::uint8_t>& secondGlyph,
                      std::vector<std::uint8_t>& out) {
    // Cleared before the inputs are read, so out must not be the same vector as either glyph.
    out.clear();
    const CGlyphReader first(firstGlyph.data(), firstGlyph.size());
    const CGlyphReader second(secondGlyph.data(), secondGlyph.size());
    if (!first.HasHead() || !second.HasHead()) {
        return false;
    }
    const bool wide = first.IsWide() || second.IsWide();
    // Only a hint: widened points can need more room, and the vector then grows by itself.
    out.reserve(firstGlyph.size() + secondGlyph.size() + 16);
    out.assign(secondGlyph.begin(), secondGlyph.begin() + GLYPH_OFFSET_START);
    if (wide && !second.IsWide()) {
        const int flags = out[GLYPH_OFFSET_FLAGS] | out[GLYPH_OFFSET_FLAGS + 1] << 8;
        // The width flag lies in the low byte, so the high flag byte stays as copied.
        out[GLYPH_OFFSET_FLAGS] = static_cast<std::uint8_t>((flags | 0x10) & 0xFF);
    }
    PutPoint(out, second.StartX(), second.StartY(), wide);
    if (!AppendStream(second, wide, out)) {
        out.clear();
        return false;
    }
    // Same layout as WalkStream reads for an origin: the command, two plain words that are 16-bit
    // in either width, then one point in the block's width.
    Put16(out, GLYPH_CMD_ORIGIN);
    Put16(out, 0);
    Put16(out, 0);
    PutPoint(out, 0, 0, wide);
    if (!AppendStream(first, wide, out)) {
        out.clear();
        return false;
    }
    Put16(out, GLYPH_CMD_END);
    // Rounds up to a multiple of 4: 13 bytes become 16, and 16 stay 16.
    out.resize((out.size() + 3) / 4 * 4, 0);
    return true;
}
