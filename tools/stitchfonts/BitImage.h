#pragma once

#include <cstdint>
#include <vector>

#include "tools/stitchfonts/Geometry.h"

namespace stitchfonts {

// A two-level picture (1 = ink) in pixel coordinates, x right and y down, pixel (x, y) covering
// [x, x + 1) x [y, y + 1). Reads outside the picture give 0.
class CBitImage {
public:
    CBitImage() = default;
    CBitImage(int width, int height) : m_width(width), m_height(height), m_px(static_cast<std::size_t>(width) * height, 0) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Get(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_px[static_cast<std::size_t>(y) * m_width + x] != 0;
    }
    void Set(int x, int y, bool on) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) m_px[static_cast<std::size_t>(y) * m_width + x] = on;
    }
    int Count() const;

    // Inks every pixel whose centre lies within radius of the segment a-b.
    void DrawThickLine(Vec a, Vec b, double radius);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_px;
};

// The boundaries of the inked areas as closed polylines through the middles of the pixel
// edges (first point repeated at the end), outer and inner boundaries alike.
std::vector<Polyline> TraceContours(const CBitImage& image);

// One centre line of a shape: pixel centres with the shape's half-width at each.
struct SkeletonPath {
    Polyline pts;
    std::vector<double> radius;
};

// The centre lines of the inked areas: the picture is thinned to lines one pixel wide, the
// lines are cut at their forks into paths, branches shorter than spurFactor x the half-width
// where they leave a fork are dropped, paths that meet alone at a fork are joined, as are two
// that go straight on through a fork, and free ends are lengthened by endFactor x their
// half-width towards the shape's end.
std::vector<SkeletonPath> TraceSkeleton(const CBitImage& image, double spurFactor = 1.6, double endFactor = 0.8);

} // namespace stitchfonts
