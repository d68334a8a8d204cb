#pragma once
// Sews glyphs of the built fonts through the lettering node and measures what comes out.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "embroidery/CompressTable.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/GlyphReader.h"
#include "embroidery/StitchData.h"

namespace fonttest {

inline std::filesystem::path DataFiles() { return BRODALINE_DATAFILES_DIR; }

// What one generation sewed: whether it worked and its longest plain stitch.
struct Sewn {
    bool ok = false;
    bool valid = false;
    double longestStitch = 0;
    int stitches = 0;
};

inline Sewn SewCodes(const CCompressTable& table, const std::u16string& codes, int sizePercent, int layoutType = 1) {
    Sewn out;
    CEmbCompData node;
    node.m_layoutType = layoutType;
    for (char16_t c : codes) {
        std::vector<std::uint8_t> block;
        if (!table.ReadGlyph(c, block)) return out;
        CEmbCompChar ch;
        ch.SetGlyph(std::move(block));
        ch.m_sizePercent = sizePercent;
        ch.m_isSpace = c == 0x20 || c == 0x3000;
        if (ch.m_isSpace && !ch.SetSpaceWidth(9)) return out;
        node.InsertChar(static_cast<int>(node.m_chars.size()), ch);
    }
    if (layoutType == 33) {   // bent upwards round half a circle
        node.m_curvature = 5;
        node.ComputeArcRadius();
    }
    out.ok = node.Regenerate();
    out.valid = node.ValidateStitches();
    const std::vector<std::uint16_t>& words = node.m_stitches;
    for (int i = 0; i < node.m_stitchCount; ++i) {
        const std::uint16_t w = words[static_cast<std::size_t>(i)];
        if (IsCommandWord(w)) {
            ++i;   // its operand
            continue;
        }
        const auto dx = static_cast<std::int8_t>(w & 0xFF);
        const auto dy = static_cast<std::int8_t>(w >> 8);
        out.longestStitch = std::max(out.longestStitch, std::hypot(dx, dy));
        ++out.stitches;
    }
    return out;
}

// One needle position of a sewn glyph, in the glyph's own units, and whether the needle
// jumped there.
struct Needle {
    double x = 0, y = 0;
    bool jump = false;
};

// Sews one glyph block alone at 100 % and gives its needle positions in glyph units: the
// first jump lands on the glyph's first point, which places the rest. Empty when the glyph
// cannot be sewn or does not begin with a jump.
inline std::vector<Needle> SewGlyph(const std::vector<std::uint8_t>& block) {
    std::vector<Needle> out;
    const CGlyphReader reader(block.data(), block.size());
    std::size_t pos = reader.StreamStart();
    std::uint16_t first = 0;
    int fx = 0, fy = 0;
    if (!reader.Word(pos, first) || first != GLYPH_CMD_MOVE || !reader.Point(pos, fx, fy)) return out;
    CEmbCompData node;
    node.m_layoutType = 1;
    CEmbCompChar ch;
    ch.SetGlyph(block);
    ch.m_sizePercent = 100;
    node.InsertChar(0, ch);
    if (!node.Regenerate()) return out;
    int x = 0, y = 0;
    std::vector<Needle> raw;
    for (int i = 0; i < node.m_stitchCount; ++i) {
        const std::uint16_t w = node.m_stitches[static_cast<std::size_t>(i)];
        if (IsCommandWord(w)) {
            if ((w >> 8) == STITCH_CMD_END) break;
            if (!CommandTakesOperand(static_cast<std::uint8_t>(w >> 8))) continue;
            const std::uint16_t op = node.m_stitches[static_cast<std::size_t>(++i)];
            if (!IsMoveCommand(static_cast<std::uint8_t>(w >> 8))) continue;
            x += static_cast<std::int8_t>(op & 0xFF);
            y += static_cast<std::int8_t>(op >> 8);
            if (!raw.empty() && raw.back().jump) raw.back() = {static_cast<double>(x), static_cast<double>(y), true};
            else raw.push_back({static_cast<double>(x), static_cast<double>(y), true});
            continue;
        }
        x += static_cast<std::int8_t>(w & 0xFF);
        y += static_cast<std::int8_t>(w >> 8);
        raw.push_back({static_cast<double>(x), static_cast<double>(y), false});
    }
    if (raw.empty() || !raw.front().jump) return out;
    const double dx = fx - raw.front().x, dy = fy - raw.front().y;
    for (Needle n : raw) out.push_back({n.x + dx, n.y + dy, n.jump});
    return out;
}

} // namespace fonttest
