#pragma once

#include <wx/bmpbndl.h>

// The pictures of the shape dialogs by resource number, drawn here as SVG: the base lines of
// the circle family (421 Left, 422 Center, 423 Right) and of the lines (392, 393, 394), the
// horizontal and vertical layouts (402, 403), the tapers of the tapering line (404 to 406 at
// the start, 408 to 410 at the end, 407 none), zoom in and out (395, 396) and the pattern
// width and length (412, 411). An unknown number gives an empty bundle.
wxBitmapBundle OrdPicture(int resourceId);
