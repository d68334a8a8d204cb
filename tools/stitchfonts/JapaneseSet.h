#pragma once

#include <string>
#include <vector>

#include "tools/stitchfonts/HersheyFont.h"
#include "tools/stitchfonts/LatinSet.h"
#include "tools/stitchfonts/OutlineFont.h"

namespace stitchfonts {

// The kana the Japanese fonts carry: U+3041..U+3094, U+30A1..U+30F4, 、。〜・ー.
const std::vector<char16_t>& KanaCodes();
// The kanji of the Japanese palette, in palette order.
const std::vector<char16_t>& PaletteKanji();

// One extra character: its code in the Japanese font, what it shows (a kanji the font keeps
// under a private code, or one of the picture characters) and its readings in kana.
struct ExtraCharacter {
    char16_t code;
    char16_t kanji;      // 0 for a picture character
    int picture;         // picture number when kanji is 0
    std::u16string reading;
    std::u16string secondReading;
};
const std::vector<ExtraCharacter>& ExtraCharacters();

// Kana and kanji from the centre lines of an outline font (each point keeps the width of the
// shape), the extra characters under their codes. `em` font units to the em.
GlyphSet OutlineJapanese(const COutlineFont& font, double em, int ppem);

// Kana from the Hershey Japanese set (small kana shrunk from the full ones, marks drawn), the
// kanji that set has, and every other kanji from the centre lines of `fallback`.
GlyphSet HersheyJapanese(const CHersheyFont& japanese, const COutlineFont& fallback, double em, int ppem);

} // namespace stitchfonts
