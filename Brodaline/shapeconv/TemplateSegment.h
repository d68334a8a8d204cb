#pragma once

#include <cstdint>
#include <vector>

// One 32-byte record of a template file, as read into the layout's working copy.
// A line: start x, start y, direction (radians), end x, end y, length (mm).
// An arc: centre x, centre y, radius, start angle, end angle (radians), length (mm).
struct TemplateSegment {
    std::uint8_t type = 0;   // TEMPLATE_SEG_*
    std::uint8_t joint = 0;  // TEMPLATE_JOINT_*, any other value a middle segment
    std::uint8_t flags = 0;  // TEMPLATE_FLAG_*
    std::int8_t baseLine = 0;
    std::int16_t startCorner = 0;
    std::int16_t endCorner = 0;
    float value[5] = {};
    float length = 0.0f;

    float StartX() const { return value[0]; }
    float EndX() const { return value[3]; }
    float& StartX() { return value[0]; }
    float& StartY() { return value[1]; }
    float& Direction() { return value[2]; }
    float& EndX() { return value[3]; }
    float& EndY() { return value[4]; }
    float& CentreX() { return value[0]; }
    float& CentreY() { return value[1]; }
    float& Radius() { return value[2]; }
    float& StartAngle() { return value[3]; }
    float& EndAngle() { return value[4]; }
};

constexpr std::uint8_t TEMPLATE_SEG_END = 0;
constexpr std::uint8_t TEMPLATE_SEG_LINE = 1;
constexpr std::uint8_t TEMPLATE_SEG_ARC = 2;

constexpr std::uint8_t TEMPLATE_JOINT_FIRST = 1;
constexpr std::uint8_t TEMPLATE_JOINT_LAST = 3;
constexpr std::uint8_t TEMPLATE_JOINT_WHOLE = 4;

constexpr std::uint8_t TEMPLATE_FLAG_NO_LEAD_IN = 0x01;
constexpr std::uint8_t TEMPLATE_FLAG_NO_FINISH = 0x02;
constexpr std::uint8_t TEMPLATE_FLAG_STRAIGHT = 0x40;

constexpr int TEMPLATE_HEADER_SIZE = 32;
constexpr int TEMPLATE_RECORD_SIZE = 32;

// The template family's work in the layout engine: the working copy of the segments (the end
// record last) and the run being laid, as indices into it (-1 for none), with its base line.
struct OrdTemplateWork {
    std::vector<TemplateSegment> segments;
    int runFirst = -1;
    int runNext = -1;
    std::int32_t runBaseLine = 0;
};
