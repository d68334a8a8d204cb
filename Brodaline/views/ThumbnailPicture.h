#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the thumbnail worker hands to the main thread for one design: the design drawn into a
// square picture, and the facts the Attribute view writes beside it. The main thread puts
// the frame, the texts and the file-type badge around it.
struct tagThumbnailPicture {
    static constexpr int kSide = 108;  // the picture's width and height in pixels

    unsigned generation = 0;
    int index = 0;
    std::u16string name;
    // False when the file could not be read: the item keeps its question mark.
    bool read = false;
    std::vector<std::uint32_t> pixels;  // kSide * kSide colours 0x00BBGGRR, rows top down
    bool attribute = false;             // drawn for the Attribute view
    int fileType = -1;
    int designAttribute = 0;
    int widthMm = 0;
    int heightMm = 0;
    int stitchCount = 0;
    int colorCount = 0;
};

// The three text lines of the Attribute view: size, stitches and colours.
std::array<std::u16string, 3> ThumbnailAttributeLines(const tagThumbnailPicture& picture);

// The picture id of the file-type badge: ovm 318, ovm+ 319, ovz 315 (stippling), 316
// (cutwork) or 320, DST 317; 0 for other types.
int ThumbnailBadgeId(int fileType, int designAttribute);
