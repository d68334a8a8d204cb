#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The outline of a template file ("vrw") as the preview samples it: points 1 mm apart along
// its line and arc segments, in mm, y up. The header's signed 16-bit value at byte 30 counts
// the segments; 32-byte records follow from byte 32.

struct tagOutlinePoint {
    double x = 0;
    double y = 0;
    bool operator==(const tagOutlinePoint&) const = default;
};

// A point whose x and y are both this value ends a sub-path (a break) or the outline.
constexpr double kOutlineMarker = 80040000.0;
inline constexpr tagOutlinePoint kOutlineMarkerPoint{kOutlineMarker, kOutlineMarker};
inline bool IsOutlineMarker(const tagOutlinePoint& p) {
    return p == kOutlineMarkerPoint;
}

// The box around the sampled points, widened by half a mm and truncated to whole mm.
struct tagOutlineBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const tagOutlineBox&) const = default;
};

// The most points an outline may have, whatever its segments claim.
constexpr std::size_t kMaxOutlinePoints = 100000;

// How many points the outline needs: over the records up to the first of kind 0 (or of a
// kind neither line nor arc), but never more than the segment count, the records with a
// break flag (3 or 4) plus, per record, its length truncated plus one, plus 20; at most
// kMaxOutlinePoints. 0 when the count is below 1. Nothing (the file is refused) when the
// header is short, a record it reaches lies outside the file, or a line or arc holds a value
// that is not a number, is negative where a length or radius belongs, or is beyond the
// template's limits.
std::optional<std::size_t> TemplateOutlineCapacity(std::span<const std::uint8_t> file);

// Samples the outline into points (its size is the capacity) and returns how many were
// written; box receives their bounding box. Sampling follows the records from the first,
// 1 mm apart and continuing across the joints, restarting after a break; it ends with a
// marker at a record of kind 0, at the segment count, at a record of another kind, at a
// record outside the file or that the capacity walk would refuse, and stops when the points
// are full.
std::size_t SampleTemplateOutline(std::span<const std::uint8_t> file, std::span<tagOutlinePoint> points,
                                  tagOutlineBox& box);
