#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "embroidery/ColorData.h"

class CDib;
class CPreviewBitmap;

// The largest bitmap a layout's thumbnail may be: its sides and its pixel count are checked
// before anything is allocated for its colours.
constexpr int kMaxDibSide = 4096;
constexpr std::int64_t kMaxDibPixels = 4 * 1024 * 1024;

// The colours of a bitmap, top row first, one 0x00BBGGRR a pixel.
struct tagDibImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Decodes a bitmap that CDib has read: 1, 4 and 8 bits through the colour table (an index
// past the table is black), 16 bits as 5-5-5 or through its bit fields, 24 bits, 32 bits
// plain or through its bit fields, and run-length coded 8 and 4 bits (pixels the runs skip
// take colour 0 of the table). Nothing for an empty bitmap, another form, or one larger than
// the bounds above.
std::optional<tagDibImage> DecodeDib(const CDib& dib);
// The same into an image the caller keeps (its memory is used again where it suffices); false
// where the above gives nothing.
bool DecodeDib(const CDib& dib, tagDibImage& image);

// Stretches the image over the rectangle (0, 0) .. (width, height) of the bitmap, each
// pixel taking the colour of the image pixel under its top-left corner.
void StretchInto(const tagDibImage& image, CPreviewBitmap& into, int width, int height);
