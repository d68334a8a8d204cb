#pragma once

#include <vector>

#include <wx/bitmap.h>

#include "Brodaline/setup/MachineHoops.h"

// The pictures of the ribbon's galleries.

// One picture per hoop of the list, in gallery order: the hoop drawn 60 pixels wide at the left
// and, beside it, its name in bold (14 pixels) over its size (12 pixels), centred vertically.
// All pictures have the size of the widest text and the tallest item.
std::vector<wxBitmap> HoopGalleryBitmaps(const std::vector<machine_hoop_info>& hoops);

// The twenty Convert STX File items, cut from the strip drawn at build time from real conversions
// (picture 390), 32 pixels each.
std::vector<wxBitmap> ShapeGalleryBitmaps();

// The Font gallery's items, 64 pixels: a sample of each lettering font with its name, in the
// order of the gallery's tooltips; 14 items, or the 11 of the Alphabet group alone.
std::vector<wxBitmap> FontGalleryBitmaps(int count);

inline constexpr int kShapeGalleryItems = 20;
inline constexpr int kFontGalleryItems = 14;
inline constexpr int kFontGalleryAlphabetItems = 11;

// The string ids of the shape items' and the font items' names, in gallery order.
std::uint32_t ShapeGalleryTextId(int item);
std::uint32_t FontGalleryTextId(int item);
