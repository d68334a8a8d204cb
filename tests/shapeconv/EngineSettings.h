#pragma once

#include <functional>

#include "Brodaline/shapeconv/OrdPatternLayout.h"

// Changes an engine's settings the way a conversion does: read, change, configure.
inline void Adjust(COrdPatternLayout& engine, const std::function<void(OrdConversionSettings&)>& change) {
    OrdConversionSettings settings = engine.Settings();
    change(settings);
    engine.Configure(settings);
}
