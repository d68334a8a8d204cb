// The spiral layout: a chain of circular arcs winding clockwise inwards from the bottom of
// the start circle, walked as the ellipse's chain with 0.37 mm lock stitches; and the shift
// of a finished image by rewriting its leading jumps.
#include <cstdlib>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdShapeCurves.h"
#include "embroidery/StitchData.h"

namespace {

constexpr double kSpiralLockOffset = 0.37;

bool IsJumpAt(const std::vector<std::uint8_t>& image, std::size_t at, std::size_t end) {
    return at + 4 <= end && image[at] == STITCH_ESCAPE && image[at + 1] == STITCH_CMD_MOVE;
}

// A step component that would carry the long-stitch mark is moved off it.
int AvoidSplitMark(int v) { return std::abs(v) == STITCH_SPLIT_MARK ? v + 1 : v; }

}  // namespace

double COrdPatternLayout::BuildSpiralArcs(double radius, double angle, double spacing) {
    m_arcChain.points = BuildSpiralCurvePoints(radius, angle, spacing);
    m_arcChain.arcs.clear();
    const double length = FitOrdArcChain(m_arcChain.points, m_arcChain.arcs);
    m_arcChain.count = static_cast<std::int32_t>(m_arcChain.arcs.size());
    return length;
}

double COrdPatternLayout::PlaceAlongSpiralArcs(int n) { return PlaceAlongArcChain(n, kSpiralLockOffset); }

int COrdPatternLayout::LayoutSpiral(double radius, double angle, double spacing) {
    const double length = BuildSpiralArcs(radius, angle, spacing);
    int result = 0;
    const int n = m_arcChain.arcs.empty() ? 0 : CountRepeats(length, 0);
    const int count = BuildRepeats(n);
    if (count > 0) {
        const double o0 = PlaceAlongSpiralArcs(count);
        result = EmitStitches(count, ORD_EMIT_JUMPS, 0.0, -(o0 + radius), 0.0);
    }
    FreeArcWork();
    return result;
}

int COrdPatternLayout::OffsetStart(int count, int dx, int dy) {
    if (m_image.size() < COrdImageWriter::HEADER_SIZE + 2) {
        return -1;
    }
    const std::size_t oldSize = m_image.size();
    const std::size_t end = std::min<std::size_t>(m_image.size(), count > 0 ? count : 0);
    std::size_t first = COrdImageWriter::HEADER_SIZE;
    while (first + 2 <= end && !IsJumpAt(m_image, first, end)) {
        first += 2;
    }
    if (!IsJumpAt(m_image, first, end)) {
        return 0;
    }
    int n = 0;
    int sx = dx;
    int sy = dy;
    for (std::size_t at = first; IsJumpAt(m_image, at, end); at += 4, ++n) {
        sx += static_cast<std::int8_t>(m_image[at + 2]);
        sy += static_cast<std::int8_t>(m_image[at + 3]);
    }
    if (n > 1) {
        if (std::abs(sx / (n - 1)) > 127 || std::abs(sy / (n - 1)) > 127) {
            return -1;
        }
        const int stepX = AvoidSplitMark(sx / (n - 1));
        const int stepY = AvoidSplitMark(sy / (n - 1));
        for (int j = 0; j < n; ++j) {
            const bool last = j == n - 1;
            const int x = last ? sx - stepX * (n - 1) : stepX;
            const int y = last ? sy - stepY * (n - 1) : stepY;
            m_image[first + 4 * j + 2] = static_cast<std::uint8_t>(x);
            m_image[first + 4 * j + 3] = static_cast<std::uint8_t>(y);
        }
    } else if (std::abs(sx) <= 127 && std::abs(sy) <= 127) {
        m_image[first + 2] = static_cast<std::uint8_t>(sx);
        m_image[first + 3] = static_cast<std::uint8_t>(sy);
    } else {
        // One jump cannot hold the new start move: it becomes a run of jumps.
        std::vector<std::uint8_t> jumps;
        COrdImageWriter writer(jumps, 64);
        EncodeJump(writer, sx, sy);
        jumps.erase(jumps.begin(), jumps.begin() + COrdImageWriter::HEADER_SIZE);
        m_image.erase(m_image.begin() + first, m_image.begin() + first + 4);
        m_image.insert(m_image.begin() + first, jumps.begin(), jumps.end());
        m_imageSize = static_cast<std::int32_t>(m_image.size());
    }
    // The word count takes the added jumps; the extents move with the design.
    OrdImageHeader header;
    header.Read(m_image);
    header.design.m_stitchCount += static_cast<std::int32_t>(m_image.size() - oldSize) / 2;
    const EmbExtents e = header.Extents();
    header.SetExtents({e.left - dx, e.up + dy, e.right + dx, e.down - dy});
    header.Write(m_image);
    return 0;
}
