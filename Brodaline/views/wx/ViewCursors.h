#pragma once

#include <wx/cursor.h>

#include "Brodaline/views/ViewWindow.h"

// The system cursor of each view cursor, and the program's own rotate cursor (a turning arrow
// drawn here, its hot spot in the middle).
const wxCursor& CursorFor(ViewCursor cursor);
