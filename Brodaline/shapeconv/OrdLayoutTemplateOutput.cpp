/*
 * Turns the collected run points into a stitch image. FinishRunPoints first rewrites m_outPoints
 * in place: it drops the marks between runs, puts a break where marked runs lie too far apart and
 * spreads lead-in and finish points into small locks. EmitTemplateStitches then walks that list up
 * to the end mark and encodes steps, long stitches or jumps into m_image. EstimateGapJumps reads
 * only the template's segments and counts jumps for the gaps between them.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdPositions.h"
#include "embroidery/StitchData.h"

namespace {

constexpr double LOCK_OFFSET_MM = 0.37;
constexpr double BREAK_DISTANCE_MM = 2.0;

bool IsEndMark(const OrdMmPoint& p) { return p.x > ORD_END_MARK_TEST || p.y > ORD_END_MARK_TEST; }
bool IsRunMark(const OrdMmPoint& p) { return p.x >= ORD_RUN_MARK_TEST || p.y >= ORD_RUN_MARK_TEST; }
bool IsBreak(const OrdMmPoint& p) { return p.x > ORD_SEPARATOR_TEST || p.y > ORD_SEPARATOR_TEST; }

// Signs of a lock: 0 unset, else the direction of the next back-and-forth step on each axis.
struct LockSigns {
    int x = 0;
    int y = 0;
    bool IsSet() const { return x != 0 && y != 0; }
};

// A lead-in or finish point: its first point becomes the anchor, the later ones step back and
// forth 0.37 mm around it, pointing away from the direction in which the anchor was reached.
void ShapeLockPoint(OrdMmPoint& p, double dx, double dy, LockSigns& own, LockSigns& other, OrdMmPoint& anchor) {
    // An anchor reached with dx 3 and dy -1 sets the signs to -1 and 1, so the next point lies at
    // the anchor plus (-0.37, 0.37) and the one after it at the anchor plus (0.37, -0.37).
    if (own.IsSet()) {
        p.x = anchor.x + LOCK_OFFSET_MM * own.x;
        p.y = anchor.y + LOCK_OFFSET_MM * own.y;
        own.x = -own.x;
        own.y = -own.y;
    } else {
        anchor = p;
        own.x = dx <= 0 ? 1 : -1;
        own.y = dy <= 0 ? 1 : -1;
    }
    // Lead-in and finish share one anchor, so shaping one clears the other's signs and makes it
    // take a new anchor.
    other = {};
}

std::pair<double, double> SegmentStart(TemplateSegment& s) {
    if (s.type == TEMPLATE_SEG_LINE) {
        return {s.StartX(), s.StartY()};
    }
    return {s.CentreX() + s.Radius() * std::cos(s.StartAngle()), s.CentreY() + s.Radius() * std::sin(s.StartAngle())};
}

std::pair<double, double> SegmentEnd(TemplateSegment& s) {
    if (s.type == TEMPLATE_SEG_LINE) {
        return {s.EndX(), s.EndY()};
    }
    return {s.CentreX() + s.Radius() * std::cos(s.EndAngle()), s.CentreY() + s.Radius() * std::sin(s.EndAngle())};
}

// Whole 8 mm steps on the axis that needs more of them: a gap of 20 by 5 gives 2.
int GapJumps(double dx, double dy) {
    return static_cast<int>(std::max(std::trunc(std::fabs(dx) / 8), std::trunc(std::fabs(dy) / 8)));
}

} // namespace

int COrdPatternLayout::FinishRunPoints(int count) {
    count = std::min(count, static_cast<int>(m_outPoints.size()));
    if (count < 2) {
        return 1;
    }
    std::vector<OrdMmPoint>& list = m_outPoints;
    int written = 1;
    OrdMmPoint last = list[0];
    OrdMmPoint anchor;
    LockSigns lead, finish;
    bool pendingBreak = false;
    const auto put = [&](const OrdMmPoint& p) {
        if (written >= static_cast<int>(list.size())) {
            list.resize(written + 1);
        }
        list[written++] = p;
    };
    for (int r = 1; r < count; ++r) {
        // Works on a copy. The write position never passes r, because a break is put only after a
        // mark that was read but not written, so no unread point is overwritten.
        OrdMmPoint p = list[r];
        if (IsEndMark(p)) {
            // Two entries replace one here, so put may have to grow the list.
            put({ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 0});
            put({ORD_POINTS_END_MARK, ORD_POINTS_END_MARK, 0});
            return written;
        }
        if (IsRunMark(p)) {
            // The request for a break survives further marks until the next real point. last is
            // left alone, so dx and dy then measure the gap between the runs.
            pendingBreak = pendingBreak || p.kind == 3;
            // A new run starts its own locks.
            lead = {};
            finish = {};
            continue;
        }
        const double dx = p.x - last.x, dy = p.y - last.y;
        // A gap of 1.5 by 1.9 is joined without a break; 2.0 on either axis gets one. The point
        // right after a break keeps its place and sets no anchor.
        if (pendingBreak && !(std::fabs(dx) < BREAK_DISTANCE_MM && std::fabs(dy) < BREAK_DISTANCE_MM)) {
            put({ORD_RUN_BREAK_MARK, ORD_RUN_BREAK_MARK, 0});
        } else if (p.kind == 1) {
            ShapeLockPoint(p, dx, dy, lead, finish, anchor);
        } else if (p.kind == 3) {
            ShapeLockPoint(p, dx, dy, finish, lead, anchor);
        }
        pendingBreak = false;
        put(p);
        last = p;
    }
    return written;
}

int COrdPatternLayout::EstimateGapJumps() {
    int jumps = 0;
    // The path begins and ends at the origin, so a first segment starting at (20, 5) adds 2 + 1 =
    // 3 jumps.
    std::pair<double, double> prevEnd{0.0, 0.0}, start{0.0, 0.0}, end{0.0, 0.0};
    for (TemplateSegment& s : m_templateWork.segments) {
        if (s.type == TEMPLATE_SEG_END) {
            break;
        }
        if (s.type == TEMPLATE_SEG_LINE || s.type == TEMPLATE_SEG_ARC) {
            start = SegmentStart(s);
            end = SegmentEnd(s);
        }
        const double dx = start.first - prevEnd.first, dy = start.second - prevEnd.second;
        if (std::fabs(dx) > 0.5 || std::fabs(dy) > 0.5) {
            jumps += GapJumps(dx, dy) + 1;
        }
        prevEnd = end;
    }
    if (std::fabs(prevEnd.first) > 0.5 || std::fabs(prevEnd.second) > 0.5) {
        jumps += GapJumps(prevEnd.first, prevEnd.second);
    }
    return jumps;
}

int COrdPatternLayout::EmitTemplateStitches(int count, int extra, double startX, double startY) {
    count = std::min(count, static_cast<int>(m_outPoints.size()));
    if (count <= 0) {
        return 0;
    }
    const double reserve = extra + std::max(std::trunc(std::fabs(startY) / 8), std::trunc(std::fabs(startX) / 8));
    // With 100 points, extra 3 and a start at (20, 5) the reserve is 5 and the capacity is asked
    // for (100 + 10) * 2 + 150 = 370.
    COrdImageWriter out(m_image, OrdCapacityBytes((count + 2 * reserve) * 2 + 150));
    int prevX = OrdTenths(startX), prevY = OrdTenths(startY);
    EncodeJumpAndStitch(out, prevX, prevY);
    EmbExtents extents;
    bool lifted = false;
    for (int i = 0; i < count; ++i) {
        const OrdMmPoint& p = m_outPoints[i];
        if (IsEndMark(p)) {
            break;
        }
        // prevX and prevY stay at the last real point, so the jump that follows spans the whole
        // gap.
        if (IsBreak(p)) {
            lifted = true;
            continue;
        }
        const int x = OrdTenths(p.x), y = OrdTenths(p.y);
        // Steps are differences of converted absolute positions, so rounding errors do not add up
        // along the run.
        const int dx = x - prevX, dy = y - prevY;
        if (i == 0 || lifted) {
            EncodeJumpAndStitch(out, dx, dy);
        } else if (std::abs(dx) <= STITCH_MAX_STEP && std::abs(dy) <= STITCH_MAX_STEP) {
            out.Word(dx, dy);
        } else if (std::abs(dx) <= 229 && std::abs(dy) <= 229) {
            EncodeLongStitch(out, dx, dy);
        } else {
            EncodeJumpAndStitch(out, dx, dy);
        }
        lifted = false;
        prevX = x;
        prevY = y;
        extents.Include(x, y);
    }
    m_imageSize = out.Finish(extents, m_settings.colorIndex);
    return m_imageSize;
}

void COrdPatternLayout::EncodeJumpAndStitch(COrdImageWriter& out, int dx, int dy) {
    EncodeJump(out, dx, dy);
    if (dx != 0 || dy != 0) {
        out.Word(0, 0);
    }
}
