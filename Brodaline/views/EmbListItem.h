#pragma once

#include <array>
#include <memory>
#include <string>

#include "embroidery/RasterCanvas.h"

class CEmbNode;

// The record behind one row of an owner-drawn design list: the row's number, the layer it
// shows (colour-layer list) or 0 (a design row), its thumbnail and up to four text lines.
struct tagEmbListItem {
    // 1-based number shown in the text (index + 1 at insertion); rows are sorted by it.
    int m_number = 0;
    int m_layerIndex = 0;
    // Size of the thumbnail picture in pixels; 0 x 0 when there is none.
    int m_thumbWidth = 0;
    int m_thumbHeight = 0;
    std::unique_ptr<CRasterCanvas> m_thumbnail;
    // The design the row shows; not owned.
    CEmbNode* m_node = nullptr;
    // Lines 1 to 4 drawn beside the thumbnail; line 4 only when not empty.
    std::array<std::u16string, 4> m_text;

    // Takes the picture and its size (none: 0 x 0).
    void SetThumbnail(std::unique_ptr<CRasterCanvas> picture);
};
