#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

// The input pads' pictures by resource number (PadPictureId), rendered from the stitch fonts
// when the program was built; a picture of the same number that the language module in force
// carries is used in place of the built-in one. The glyph strips keep their mask grey
// transparent, the button pictures their white.
wxImage PadPictureImage(int id);
wxBitmap PadButtonBitmap(int id);
// Picture `index` of a glyph strip (PAD_STRIP_PICTURE pixels square).
wxBitmap PadStripBitmap(const wxImage& strip, int index);
