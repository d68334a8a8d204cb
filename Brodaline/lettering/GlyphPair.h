#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Byte offset just past the end command of a glyph block's command stream. The commands are
// walked with their operands in the glyph's coordinate width, so that a coordinate word that
// happens to read FF FF is not taken for the end; 0 when the block ends before the end
// command or the stream is malformed.
std::size_t GlyphStreamEnd(const std::vector<std::uint8_t>& glyph);

// The glyph block of one letter made of two glyphs (a character and a second code joined to
// it): the head and commands of the second code's glyph, an origin command (0, 0) with the
// start point (0, 0), the commands of the first code's glyph and the end command, padded with
// zero bytes to a multiple of 4. When either glyph has 16-bit coordinates the block has them
// too (the head's width flag set, the narrow glyph's points widened), since the head of the
// block governs how every point is read. False, with out empty, when either glyph is
// malformed.
bool ComposeGlyphPair(const std::vector<std::uint8_t>& firstGlyph, const std::vector<std::uint8_t>& secondGlyph,
                      std::vector<std::uint8_t>& out);
