#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/font.h>

struct tagThumbnailPicture;

// The design browser's own pictures, drawn from SVG: the list's frame pictures, the folder
// tree's small images and the file-type badges, and the thumbnail tile composed from a
// picture the worker drew.
namespace browserpictures {

// The ten frame pictures of the design list (empty tile, folder, machine, USB flash drive,
// fixed drive, CD-ROM, removable drive, Desktop, Documents, question mark), each width by
// height pixels (128 by 128, or 256 by 128 in the Attribute view).
std::vector<wxBitmap> MakeFramePictures(int width, int height);

// The folder tree's 16 by 16 images, indexed as the tree asks for them (0 root list, 1 PC,
// 2 Documents, 3 folder, 6 fixed drive, 7 CD-ROM, 8 removable drive, 9..13 further roots,
// 14 Desktop).
std::vector<wxBitmap> MakeTreeImages();

// A file-type badge of 56 by 26 pixels (ids 315..320); an invalid bitmap for other ids.
wxBitmap MakeBadge(int badgeId);

// The Information view's text lines: each one cell of 15 pixels (ascent and descent), which
// Arial fills with an em of 13 pixels.
inline constexpr int kAttributeCellHeight = 15;
inline constexpr int kAttributeEmPixels = 13;
// Arial with an em of the given pixels on the screen (wx's pixel size names a font's whole
// height instead, and rounds it to whole points).
wxFont ArialOfEmPixels(int em);

// A design's thumbnail: the empty tile with the picture in its square, the two frame lines,
// and in the Attribute view the three text lines and the badge to its right.
wxBitmap ComposeThumbnail(const wxBitmap& emptyTile, const tagThumbnailPicture& picture);

} // namespace browserpictures
