#pragma once

#include <functional>

#include "Brodaline/shapeconv/OrdPreviewZoom.h"

class wxScrollBar;

// Hands every scroll event of a bar to handler as what was asked (a line, a page, the thumb,
// an end) with the event's position.
void BindOrdScrollBar(wxScrollBar* bar, std::function<void(OrdScrollCode code, int position)> handler);
