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
    const std::vector<std::uint8_t> stx(data + 2, data + size);
    COrdPatternLayout engine;
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    engine.ApplyMirror(options & 1, (options >> 1) & 1);
    if (IsUsableStxImage(stx.data(), stx.size())) {
        const StxDefaults d = ReadStxDefaults(stx.data(), stx.size());
        engine.m_space = d.spaceIndex - STX_SPACE_INDEX_ZERO;
    }
    engine.m_baseLine = 1 + (options >> 2) % 3;
    engine.m_startTaperKind = engine.m_endTaperKind = 1 + (options >> 4) % 3;
    engine.m_startTaperAngle = engine.m_endTaperAngle = 30;
    if (engine.LayoutLine(length, (options & 0x40) ? 2 : 0) > 0) {
        engine.RotateQuarterTurn(engine.m_imageSize);
        tagOrdSetting record;
        record.shapeType = ORD_SHAPE_STRAIGHT;
        const int capacity = engine.m_imageSize + 564 + static_cast<int>(stx.size()) + 104;
        std::vector<std::uint8_t> out(capacity);
        engine.BuildOutput(capacity, out.data(), 564, &record);
    }
    const int n = engine.CountRepeats(length, options >> 7);
    double extents[2];
    if (n > 0 && engine.BuildRepeats(n) > 0 && engine.RepeatPoints(static_cast<int>(engine.m_repeats.size()), extents)) {
        engine.m_outPoints = engine.m_mmPoints;
        engine.EmitStitches(static_cast<int>(engine.m_outPoints.size()), (options & 0x20) ? 9 : 0, 0.0, 0.0, 3.0);
    }
    engine.Free();
    return 0;
}
