#pragma once

#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/BuiltinStitch.h"
#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "EngineSettings.h"

inline std::vector<std::uint8_t> BuiltinImage(int kind) {
    std::vector<std::uint8_t> bytes(BuildBuiltinStitch(kind, -1, nullptr));
    BuildBuiltinStitch(kind, static_cast<int>(bytes.size()), bytes.data());
    return bytes;
}

// An engine set up as the shape dialogs set it: parsed, mirrored, width and length percent
// and the pattern's own space.
inline void SetUpEngine(COrdPatternLayout& engine, const std::vector<std::uint8_t>& stx, int widthPercent = 100,
                        int lengthPercent = 100, int widthMirror = 0, int lengthMirror = 0) {
    engine.Init(stx.data(), stx.size());
    engine.ParsePattern();
    engine.ApplyMirror(widthMirror, lengthMirror);
    Adjust(engine, [&](OrdConversionSettings& set) {
        set.width = widthPercent * 9;
        set.lengthNumerator = engine.LengthDenominator() * lengthPercent / 100;
    });
}
