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

} // namespace fonttest
