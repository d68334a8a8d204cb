#pragma once

#include <map>

#include "tools/stitchfonts/HersheyFont.h"
#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

// The characters of one font as stroke glyphs, by UTF-16 code.
using GlyphSet = std::map<char16_t, StrokeGlyph>;

// The codes every Latin-script font carries beyond printable ASCII: the Latin-1 letters and
// signs the keyboards offer, the further Latin letters of the accented keyboard pages, the
// quotation marks and the double bar.
const std::vector<char16_t>& LatinExtraCodes();
// The Cyrillic alphabet of the Cyrillic keyboard (with Ё and ё) and its hyphen U+2010.
const std::vector<char16_t>& CyrillicCodes();

// Printable ASCII from a Hershey font in ASCII order (the apostrophe as U+2019), then every
// extra Latin code composed from those letters: accents drawn over or under the base letter,
// ligatures of two letters, Þ from the P, ß and ẞ drawn at the font's slant and ð from the
// delta of `greek`.
GlyphSet HersheyLatin(const CHersheyFont& latin, const CHersheyFont& greek, const HersheyScale& scale);

// The Cyrillic letters of a Hershey Cyrillic font laid out on the ASCII positions, with Ё and
// ё composed, Й given its breve and э made from the capital (the source has neither); the
// font's digits and signs are left to the Latin font.
void AddHersheyCyrillic(GlyphSet& set, const CHersheyFont& cyrillic, const HersheyScale& scale);

// The accented letters, ligatures and signs a glyph set lacks, composed from its letters as
// HersheyLatin does (ð only with a Greek font).
void ComposeMissing(GlyphSet& set, const CHersheyFont* greek, const HersheyScale& scale);

} // namespace stitchfonts
