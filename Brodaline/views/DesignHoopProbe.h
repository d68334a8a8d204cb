#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "embroidery/EmbRect.h"

// The hoop a design file names and the design's reach from the hoop centre (0.1 mm), as the
// design browser groups it.
struct tagDesignHoopProbe {
    int hoopCode = 0;
    EmbExtents reach;
};

// ovm and ovm+ from the first 116 bytes, ovz from the first 60 (a shorter file counts as
// zero past its end), DST by reading the whole design. nullopt when the file cannot be opened,
// a DST file cannot be read, or the type is none of these.
std::optional<tagDesignHoopProbe> ProbeDesignHoop(const std::filesystem::path& path, int fileType);
