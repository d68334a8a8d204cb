#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/stitchfonts/GlyphStitcher.h"
#include "tools/stitchfonts/LatinSet.h"

namespace stitchfonts {

constexpr std::size_t GAIJI_RECORD_BYTES = 80;
constexpr std::size_t GAIJI_TEXT_BYTES = 16;

// The index record of one extra character: code (little endian), reading and second reading in
// Shift-JIS, each NUL-terminated within 16 bytes. False when a reading needs more than 15 bytes.
bool GaijiRecord(std::uint16_t code, const std::u16string& reading, const std::u16string& secondReading,
                 std::vector<std::uint8_t>& record);

// The kana row (0 あ .. 9 わ) a reading belongs to, -1 when it does not begin with kana.
int KanaRow(const std::u16string& reading);

// The stitch words of a glyph block sewn alone at a size, as the picker draws them: every word
// up to and including the end word. Empty when the glyph cannot be sewn.
std::vector<std::uint8_t> PictureStitches(const std::vector<std::uint8_t>& block, double sizePercent);

// Writes "gaiji.idx" (records ordered by reading, kana row by kana row) and "minchou.exd" (the
// stitch words of each extra character, sewn from `glyphs` with `style`).
bool WriteExtraCharacterFiles(const std::filesystem::path& folder, const GlyphSet& glyphs, const StitchStyle& style,
                              std::string& error);

} // namespace stitchfonts
