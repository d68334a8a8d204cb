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
    OrdConversionSettings settings = engine.Settings();
    settings.width = 9 * (data[1] % 121);
    settings.lengthNumerator = engine.LengthDenominator();
    settings.taperedTip = (options >> 4) & 1;
    settings.lockStitchMode = (options >> 5) % 3;
    settings.templateSize = (options & 0x80) ? 20 + data[1] : 100;
    engine.Configure(settings);
    engine.LayoutTemplate(image.data(), image.size());
    engine.Free();
    return 0;
}
