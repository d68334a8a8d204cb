// Runs the whole pattern engine on arbitrary STX bytes: parse, mirror, repeat along a line,
// emit and wrap as a converted image. Every step must stay inside its buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/StxPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const std::uint8_t options = data[0];
    const double length = 1 + data[1];
    // At least two bytes remain here because of the size check above.
    const std::vector<std::uint8_t> stx(data + 2, data + size);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    engine.ApplyMirror(options & 1, (options >> 1) & 1);
    OrdConversionSettings settings = engine.Settings();
    // When the bytes are not a usable image, the space setting the engine already had is kept.
    if (IsUsableStxImage(stx.data(), stx.size())) {
        const StxDefaults d = ReadStxDefaults(stx.data(), stx.size());
        settings.space = d.spaceIndex - STX_SPACE_INDEX_ZERO;
    }
    // Two bits give 0 to 3, and the remainder folds 3 back to 0, so the result stays within 1 to
    // 3: options 0x0C gives 1.
    settings.baseLine = 1 + (options >> 2) % 3;
    settings.taper.startKind = settings.taper.endKind = 1 + (options >> 4) % 3;
    settings.taper.startAngle = settings.taper.endAngle = 30;
    engine.Configure(settings);
    if (engine.LayoutLine(length, (options & 0x40) ? 2 : 0) > 0) {
        engine.RotateQuarterTurn(engine.ImageSize());
        tagOrdSetting record;
        record.shapeType = ORD_SHAPE_STRAIGHT;
        // The image size is asked for again after the turn. The 564 counted here is the same one
        // passed to BuildOutput, so the two must change together.
        const int capacity = engine.ImageSize() + 564 + static_cast<int>(stx.size()) + 104;
        std::vector<std::uint8_t> out(capacity);
        engine.BuildOutput(capacity, out.data(), 564, &record);
    }
    const int n = engine.CountRepeats(length, options >> 7);
    double extents[2];
    // The order matters: the repeats must be built before their count is passed to RepeatPoints,
    // and a step that yields nothing stops the chain.
    if (n > 0 && engine.BuildRepeats(n) > 0 && engine.RepeatPoints(static_cast<int>(engine.Repeats().size()), extents)) {
        // Has to come before EmitStitches, whose count is taken from OutPoints.
        engine.TakeOutPoints(engine.MmPoints());
        engine.EmitStitches(static_cast<int>(engine.OutPoints().size()), (options & 0x20) ? 9 : 0, 0.0, 0.0, 3.0);
    }
    engine.Free();
    return 0;
}
