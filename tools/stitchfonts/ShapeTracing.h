#pragma once

#include "tools/stitchfonts/OutlineFont.h"
#include "tools/stitchfonts/StrokeGlyph.h"

namespace stitchfonts {

// A character of an outline font as strokes along its centre lines, each point carrying the
// width of the shape there (times widthScale). The em becomes `em` font units; the picture is
// drawn at ppem pixels to the em. An empty glyph when the font lacks the character.
StrokeGlyph CentreLineGlyph(const COutlineFont& font, char32_t ch, double em, int ppem, double widthScale = 1.0);

// The outline of a stroke glyph drawn with a round pen of the given width: its strokes are
// inked into a picture and the picture's boundaries become the new strokes (hollow letters).
StrokeGlyph HollowGlyph(const StrokeGlyph& glyph, double penWidth, double pixelsPerUnit);

} // namespace stitchfonts
