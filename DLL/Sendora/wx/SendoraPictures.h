#pragma once

#include <wx/bitmap.h>

class CRasterCanvas;

// The pictures of the folder lists: a strip of sixteen (the places, drives, folders and file
// types, indexes as NameRules.h names them) at 16 and at 48 pixels, drawn on white from our
// own drawings; and the check boxes.
wxBitmap StripPicture(int index, int side);
wxBitmap CheckBoxBitmap(bool ticked);
// A raster picture of the core as a bitmap.
wxBitmap ToBitmap(const CRasterCanvas& picture);
