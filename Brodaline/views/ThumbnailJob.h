#pragma once

#include <string>

#include "embroidery/DrawCtrl.h"

// One design for the thumbnail worker, copied from the list when it is handed over, so the
// worker never reads the list's items (which the list may free at any time).
struct tagThumbnailJob {
    unsigned generation = 0;  // the fill the design belongs to
    int index = 0;            // its index among the list's file items
    std::u16string folder;
    std::u16string name;
    int hoopCode = 0;
    // Half the width and height of the design's hoop in 0.1 mm, 0 when the machine does not
    // offer it (the picture then follows the design's size).
    int hoopHalfWidth = 0;
    int hoopHalfHeight = 0;
    bool large = true;
    bool attribute = false;
    CDrawCtrl renderer;
};
