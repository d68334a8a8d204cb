// Lays a built-in stitch along an arbitrary template image, with the options taken from the
// input: the layout must refuse or lay it without leaving its buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::uint8_t options = data[0];
    std::vector<std::uint8_t> stx(BuildBuiltinStitch(1 + options % 3, -1, nullptr));
    BuildBuiltinStitch(1 + options % 3, static_cast<int>(stx.size()), stx.data());
    const std::vector<std::uint8_t> image(data + 2, data + size);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    engine.ApplyMirror((options >> 2) & 1, (options >> 3) & 1);
    engine.m_width = 9 * (data[1] % 121);
    engine.m_lengthNumerator = engine.m_lengthDenominator;
    engine.m_taperedTip = (options >> 4) & 1;
    engine.m_lockStitchMode = (options >> 5) % 3;
    engine.m_templateSize = (options & 0x80) ? 20 + data[1] : 100;
    engine.LayoutTemplate(image.data(), image.size());
    engine.Free();
    return 0;
}
