// Samples arbitrary bytes as a template's outline: the capacity walk, the sampler at that
// capacity and at a capacity taken from the input, and the picture. Every point written must
// be a finite point or a marker, within the capacity.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "DLL/Peekwell/PreviewBitmap.h"
#include "DLL/Peekwell/PreviewPictures.h"
#include "DLL/Peekwell/TemplateOutline.h"

namespace {

void SampleAndDraw(std::span<const std::uint8_t> file, std::size_t capacity) {
    std::vector<tagOutlinePoint> points(capacity);
    tagOutlineBox box;
    const std::size_t n = SampleTemplateOutline(file, points, box);
    if (n > capacity) {
        std::abort();
    }
    bool anyPoint = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (IsOutlineMarker(points[i])) {
            continue;
        }
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
            std::abort();
        }
        anyPoint = true;
    }
    if (anyPoint) {
        CPreviewBitmap panel(50, 150, 0xDCDCDC);
        DrawTemplatePicture(std::span(points.data(), n), box, panel, 50, 50);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const auto capacity = TemplateOutlineCapacity(file);
    if (capacity) {
        if (*capacity > kMaxOutlinePoints) {
            std::abort();
        }
        SampleAndDraw(file, *capacity);
    }
    // The sampler on its own, whatever the walk said, with a small capacity from the input.
    SampleAndDraw(file, size > 0 ? data[0] % 64 : 0);
    return 0;
}
