/*
 * Measures the letters of a lettering node from their glyph heads. LetterDistance adds the gaps to
 * LetterWidth, which works out from the index whether the end extras apply and leaves the sum to
 * LetterSpan.
 */
#include "Brodaline/lettering/LetterWidths.h"

#include "embroidery/EmbCompData.h"
#include "embroidery/GlyphReader.h"

namespace {

// The cast drops the fraction: 50 at scale 1.5 and 65 percent is 48.75, giving 48. Parts are
// truncated one by one before they are added, so a width can be less than its truncated exact sum.
int Scaled(int value, double scaleX, int sizePercent) {
    return static_cast<int>(value * scaleX * sizePercent / 100);
}

} // namespace

int LetterWidth(const CEmbCompData& node, int index, bool leading) {
    const int count = static_cast<int>(node.m_chars.size());
    return LetterSpan(node, index, leading && index == 0, index == count - 1);
}

int LetterSpan(const CEmbCompData& node, int index, bool leading, bool trailing) {
    if (index < 0 || index >= static_cast<int>(node.m_chars.size())) {
        return 0;
    }
    const CEmbCompChar& letter = node.m_chars[static_cast<std::size_t>(index)];
    const CGlyphReader glyph(letter.m_glyph.data(), letter.m_glyph.size());
    if (!glyph.HasHead()) {
        return 0;
    }
    int width = Scaled(glyph.Advance(), node.m_scaleX, letter.m_sizePercent);
    if (leading) {
        width += Scaled(glyph.LeftExtent(), node.m_scaleX, letter.m_sizePercent);
    }
    if (trailing) {
        width += Scaled(glyph.RightExtent(), node.m_scaleX, letter.m_sizePercent);
    }
    return width;
}

int LetterDistance(const CEmbCompData& node, int index, bool leading) {
    if (index < 0 || index >= static_cast<int>(node.m_chars.size())) {
        return 0;
    }
    return LetterWidth(node, index, leading) + node.m_chars[static_cast<std::size_t>(index)].m_gap + node.m_spacing;
}
