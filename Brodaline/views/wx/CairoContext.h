#pragma once

#include <cairo.h>

class wxDC;

// The cairo context a window's dc draws through; null when its graphics context is not cairo's.
cairo_t* CairoOf(wxDC& dc);
