#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// The hoop a design file names and the design's reach from the hoop centre (left, top,
// right, bottom in 0.1 mm), as the design browser groups it.
struct tagDesignHoopProbe {
    int hoopCode = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// ovm and ovm+ from the first 116 bytes, ovz from the first 60 (a shorter file counts as
// zero past its end), DST by reading the whole design. nullopt when the file cannot be opened,
// a DST file cannot be read, or the type is none of these.
std::optional<tagDesignHoopProbe> ProbeDesignHoop(const std::filesystem::path& path, int fileType);
