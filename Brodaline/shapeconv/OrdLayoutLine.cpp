/*
 * Lays pattern repeats along a straight line centred on x = 0, and can turn a finished image by a
 * quarter. The repeats are counted and built first, then LayoutAlongLine places them in mm, pushes
 * the lead-in and finish points, measures the result and writes it as steps. RotateQuarterTurn
 * edits m_image in place and relies on m_imageSize, so it must follow a layout.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "embroidery/StitchData.h"

namespace {

constexpr double LINE_NUDGE_MM = 0.32;
constexpr int LINE_MODE_TAPERED = 2;

// Moves a lock point 0.32 mm further in the direction it was reached from prev on each axis.
void Nudge(OrdMmPoint& p, const OrdMmPoint& prev) {
    // A step of zero counts as negative, so points repeated on one spot alternate to either side
    // of it.
    p.x += p.x - prev.x > 0 ? LINE_NUDGE_MM : -LINE_NUDGE_MM;
    p.y += p.y - prev.y > 0 ? LINE_NUDGE_MM : -LINE_NUDGE_MM;
}

int FirstIndexOfKind(const std::vector<OrdPatternPoint>& points, int count, std::uint16_t kind) {
    for (int i = 0; i < count; ++i) {
        if (points[i].kind == kind) {
            return i;
        }
    }
    return -1;
}

} // namespace

int COrdPatternLayout::LayoutLine(double lengthMm, int mode) {
    const int pointCount = BuildRepeats(CountRepeats(lengthMm, 0));
    if (pointCount == 0) {
        return 0;
    }
    return LayoutAlongLine(pointCount, mode == LINE_MODE_TAPERED);
}

int COrdPatternLayout::LayoutCycles(int cycles) {
    // Only the sign of this count is used, to reject a pattern that cannot be repeated.
    if (CountRepeats(100.0, 0) <= 0) {
        return 0;
    }
    // Set after CountRepeats, so that the cycles are laid unstretched whatever scale that call
    // leaves.
    m_scale = 1.0;
    const int pointCount = BuildRepeats(cycles);
    if (pointCount == 0) {
        return 0;
    }
    return LayoutAlongLine(pointCount, false);
}

int COrdPatternLayout::CountLineRepeats(double lengthMm) { return CountRepeats(lengthMm, 0); }

int COrdPatternLayout::LayoutAlongLine(int pointCount, bool tapered) {
    pointCount = std::min(pointCount, static_cast<int>(m_repeats.size()));
    if (m_repeats.empty() || pointCount <= 0) {
        return 0;
    }
    const double a = AlongScale();
    const double w = m_settings.width / 900.0;
    const int shift = OrdBaseLineShift(m_settings.baseLine);
    const int firstBody = FirstIndexOfKind(m_repeats, pointCount, ORD_KIND_BODY_FIRST);
    const int firstFinish = FirstIndexOfKind(m_repeats, pointCount, ORD_KIND_FINISH);

    std::vector<OrdMmPoint> line(pointCount);
    double y0 = 0.0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < pointCount; ++i) {
        const OrdPatternPoint& p = m_repeats[i];
        OrdMmPoint& q = line[i];
        // Subtracting the smallest feed makes the line start at 0 before any nudge.
        q.x = (p.feed - m_repeatMinFeed) * a;
        // Truncated before conversion to mm: with width 450 and no shift, a lateral value of 25
        // gives 12.5 and then 12.
        const double t = std::trunc((p.lateral + shift) * w);
        q.y = OrdSwingToMm(t);
        if (i == 0) {
            y0 = q.y;
        } else {
            // Point 0 has nothing before it and is never nudged.
            if (firstBody > 0 && i <= firstBody) {
                // The previous point has already been nudged, so each push is judged against where
                // the needle really was.
                Nudge(q, line[i - 1]);
            }
            if (firstFinish >= 0 && i >= firstFinish) {
                Nudge(q, line[i - 1]);
            }
        }
        if (i == 0) {
            minX = maxX = q.x;
            minY = maxY = q.y;
        }
        // Measured after the nudges, so pushed points count towards the extent.
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    const double alongExtent = maxX - minX;
    const double lateralExtent = maxY - minY;
    if (tapered) {
        y0 = TaperEnds(pointCount, line.data(), alongExtent, lateralExtent, m_settings.taper.startKind, m_settings.taper.startAngle,
                       m_settings.taper.endKind, m_settings.taper.endAngle);
    }
    // Centres the line. With x from -0.32 to 60, the extent is 60.32 and the offset -29.84, so the
    // ends land at -30.16 and 30.16.
    const double xOff = -alongExtent / 2 - minX;
    // Equals xOff unless minX is above 0, when the start lies at minus half the extent.
    const double xs = -alongExtent / 2 - std::min(minX, 0.0);
    const int startX = OrdTenths(xs), startY = OrdTenths(y0);

    COrdImageWriter out(m_image, OrdCapacityBytes(2.0 * pointCount + 168 + 4 * std::trunc(std::fabs(xs) / 8)));
    EncodeJump(out, startX, startY);
    EmbExtents extents;
    int prevX = startX, prevY = startY;
    const int offsetX = OrdTenths(xOff);
    for (int i = 0; i < pointCount; ++i) {
        // The offset is converted once, so every point moves by the same whole number of units.
        const int x = offsetX + OrdTenths(line[i].x);
        const int y = OrdTenths(line[i].y);
        const int dx = x - prevX, dy = y - prevY;
        // A step of zero is written as a word here, not dropped.
        EncodeStep(out, dx, dy);
        prevX = x;
        prevY = y;
        extents.Include(x, y);
    }
    m_imageSize = out.Finish(extents, m_settings.colorIndex);
    return m_imageSize;
}

void COrdPatternLayout::RotateQuarterTurn(int maxEntries) {
    // A negative size must become 0 before the cast, or it would turn into a huge unsigned value.
    const std::size_t size = std::min(m_image.size(), static_cast<std::size_t>(std::max(m_imageSize, 0)));
    if (size < COrdImageWriter::HEADER_SIZE) {
        return;
    }
    EmbExtents extents;
    int x = 0, y = 0;
    const auto turn = [&](std::size_t offset) {
        // The bytes hold signed steps, so the cast restores the sign: 246 reads as -10.
        const int dx = static_cast<std::int8_t>(m_image[offset]);
        const int dy = static_cast<std::int8_t>(m_image[offset + 1]);
        // Maps (dx, dy) to (dy, -dx), so a step of (10, 0) becomes (0, -10). x and y add up the
        // turned steps.
        m_image[offset] = static_cast<std::uint8_t>(dy);
        m_image[offset + 1] = static_cast<std::uint8_t>(-dx);
        x += dy;
        y -= dx;
    };
    std::size_t offset = COrdImageWriter::HEADER_SIZE;
    for (int entries = 0; entries < maxEntries && offset + 1 < size; ++entries) {
        if (m_image[offset] == STITCH_ESCAPE) {
            // Stops at the end word, or when the word that should follow a command would run past
            // the image.
            if (m_image[offset + 1] == STITCH_CMD_END || offset + 3 >= size) {
                break;
            }
            // Skips the command, so that only its movement word is turned. The pair counts as one
            // entry towards maxEntries.
            offset += 2;
        }
        turn(offset);
        offset += 2;
        extents.Include(x, y);
    }
    OrdImageHeader header;
    // Read back first so that only the extents change; the size check above ensures that it
    // succeeds.
    header.Read(m_image);
    header.SetExtents(extents);
    header.Write(m_image);
}
