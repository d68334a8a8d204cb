#pragma once

#include <vector>

#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

// The decorative glyphs: repeating motifs that join end to end on their centre line (border
// and normal-sew fonts), the monogram frames and the pictures among the extra characters.
// Each is drawn from geometry alone; a motif glyph enters at (0, height / 2) and leaves at
// (advance, height / 2) along a running-stitch travel line.

// `count` distinct motifs, `height` font units high.
std::vector<StrokeGlyph> BorderMotifs(int count, double height);
std::vector<StrokeGlyph> NormalSewMotifs(int count, double height);

// Monogram frame n (1..10) round a box of the given width and height centred on `centre`.
StrokeGlyph MonogramFrame(int n, double width, double height, Vec centre);
int MonogramFrameCount();

// A picture character (heart, star, note and the like), `size` font units high.
StrokeGlyph PictureCharacter(int n, double size);
int PictureCharacterCount();

} // namespace stitchfonts
