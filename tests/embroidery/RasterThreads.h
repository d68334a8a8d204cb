#pragma once

#include <thread>

#include "embroidery/RasterCanvas.h"

namespace testutil {

// Runs draw on two rasters on two threads at once and on a third on this thread; true when
// all three come out alike and something was drawn.
template <typename Draw>
bool DrawsAlikeOnTwoThreads(int width, int height, Draw draw) {
    CRasterCanvas a(width, height), b(width, height), reference(width, height);
    std::thread ta([&] { draw(a); });
    std::thread tb([&] { draw(b); });
    ta.join();
    tb.join();
    draw(reference);
    return a.Pixels() == reference.Pixels() && b.Pixels() == reference.Pixels() &&
           reference.Pixels() != CRasterCanvas(width, height).Pixels();
}

} // namespace testutil
