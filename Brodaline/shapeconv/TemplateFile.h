#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Brodaline/shapeconv/TemplateSegment.h"

// Largest coordinate, radius and length a template may hold, in mm.
constexpr double TEMPLATE_MAX_COORDINATE = 1000.0;
constexpr double TEMPLATE_MAX_LENGTH = 4000.0;

// True when the version field of a template header (u16 at 28) is one the layout accepts.
bool IsSupportedTemplateVersion(std::uint16_t version);

namespace platform {
class BinaryReader;
}

// One 32-byte segment record at the reader's position (the reader throws when it is short).
TemplateSegment ReadTemplateSegment(platform::BinaryReader& r);
// True unless a line or arc holds a non-finite value, a negative length, a radius of 0 or
// less, or a coordinate, radius or length beyond the template's limits; records of any other
// kind are not judged. A line or arc of length 0 is sound.
bool IsTemplateSegmentSound(TemplateSegment s);

// Reads the segments of a template image and its end record (the last entry). False, with
// segments emptied, when the version is not supported, the segment count is not positive or
// does not fit the image, the records are not followed by an end record, or a line or arc is
// not sound (IsTemplateSegmentSound).
bool ReadTemplateSegments(const std::uint8_t* image, std::size_t size, std::vector<TemplateSegment>& segments);

// Angle (degrees) and side of a corner code in tenths of a degree: 0 no corner; 1..900 side 1;
// negative values side 3; above 900 side 2 with the angle (code - 900) / 10.
void DecodeTemplateCorner(int code, double& angle, int& side);
