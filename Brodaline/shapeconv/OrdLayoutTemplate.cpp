/*
 * Lays a pattern along the lines and arcs of a template. LayoutTemplate reads the segments, sizes
 * them, extends the run ends on request and splits the list into runs by the segments' joints.
 * LayRun builds the repeats of a run along a straight axis, and LocateOnRun finds where each point
 * falls on the segments. The position in m_templateWork is shared: runFirst must name the current
 * run before these two are called. Placed points gather in m_outPoints, with marks between runs,
 * and are encoded once after the last run.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/TemplateFile.h"

namespace {

// Scales the working copy of a template to size percent (40..280); arc lengths are then
// measured again from radius and angles.
void SizeTemplate(std::vector<TemplateSegment>& segments, int sizePercent) {
    const double s = std::clamp(sizePercent, 40, 280) / 100.0;
    for (TemplateSegment& seg : segments) {
        if (seg.type == TEMPLATE_SEG_END) {
            break;
        }
        if (seg.type == TEMPLATE_SEG_LINE) {
            seg.StartX() = static_cast<float>(seg.StartX() * s);
            seg.StartY() = static_cast<float>(seg.StartY() * s);
            seg.EndX() = static_cast<float>(seg.EndX() * s);
            seg.EndY() = static_cast<float>(seg.EndY() * s);
            seg.length = static_cast<float>(seg.length * s);
        } else if (seg.type == TEMPLATE_SEG_ARC) {
            seg.CentreX() = static_cast<float>(seg.CentreX() * s);
            seg.CentreY() = static_cast<float>(seg.CentreY() * s);
            seg.Radius() = static_cast<float>(seg.Radius() * s);
            // The sweep is folded into 0..pi, since an arc takes the short way round. Start 6.0
            // and end 0.5 give 5.5, folded to 0.783; swapped, -5.5 also becomes 0.783.
            double span = static_cast<double>(seg.StartAngle()) - seg.EndAngle();
            if (span < 0) {
                span += 2 * std::numbers::pi;
            }
            if (span > std::numbers::pi) {
                span = 2 * std::numbers::pi - span;
            }
            seg.length = static_cast<float>(seg.Radius() * span);
        }
    }
}

// +1 when an arc runs counter-clockwise: the short way from its start to its end angle.
int ArcHeading(const TemplateSegment& s) {
    // A difference of half a turn or more means that the short way crosses the zero angle, which
    // reverses the sign: from 6.0 to 0.5 the difference is -5.5, yet the arc runs
    // counter-clockwise.
    const float delta = s.value[4] - s.value[3];
    return (delta >= 0 && delta < std::numbers::pi) || delta <= -std::numbers::pi ? 1 : -1;
}

OrdMmPoint Marker(double value, int kind) { return {value, value, kind}; }

} // namespace

// Loads the segments and selects a run without laying anything. An index outside the list is
// stored as well and still returns true, with runBaseLine left unchanged.
bool COrdPatternLayout::TakeTemplate(const std::uint8_t* image, std::size_t size, int first) {
    if (!ReadTemplateSegments(image, size, m_templateWork.segments)) {
        m_templateWork.segments = {};
        return false;
    }
    m_templateWork.runFirst = first;
    if (first >= 0 && static_cast<std::size_t>(first) < m_templateWork.segments.size()) {
        m_templateWork.runBaseLine = m_templateWork.segments[static_cast<std::size_t>(first)].baseLine;
    }
    return true;
}

int COrdPatternLayout::LayoutTemplate(const std::uint8_t* image, std::size_t size) {
    // Drops all three work lists and supplies the 0 that reports failure. The successful path
    // calls it too, just for the clean-up.
    const auto fail = [this] {
        m_templateWork.segments = {};
        m_outPoints = {};
        m_mmPoints = {};
        return 0;
    };
    if (!ReadTemplateSegments(image, size, m_templateWork.segments)) {
        return fail();
    }
    // The closing end entry is not counted. The run loop below has no bound of its own and relies
    // on meeting either a closing joint or that entry.
    const int segmentCount = static_cast<int>(m_templateWork.segments.size()) - 1;
    // Sizing comes first, so that the run ends are extended and the point limit is estimated at
    // the final size.
    if (m_settings.templateSize != 100) {
        SizeTemplate(m_templateWork.segments, m_settings.templateSize);
    }
    if (m_settings.taperedTip == 1) {
        ExtendRunEnds();
    }
    int runs = 0;
    const std::size_t limit = EstimateOutPoints(segmentCount, runs);
    m_outPoints.clear();
    m_templateWork.runFirst = 0;
    do {
        double runLength = 0;
        bool omitLeadIn = false, omitFinish = false, straight = false;
        int startCode = 0, endCode = 0;
        // Gathers one run: its length, its corner codes and its flags, up to the segment whose
        // joint closes it. runNext is left on the segment after the run, or on the end entry.
        for (int i = m_templateWork.runFirst;; ++i) {
            const TemplateSegment& s = m_templateWork.segments[i];
            if (s.type == TEMPLATE_SEG_END) {
                m_templateWork.runNext = i;
                break;
            }
            runLength += s.length;
            const bool first = s.joint == TEMPLATE_JOINT_FIRST, whole = s.joint == TEMPLATE_JOINT_WHOLE;
            if (first || whole) {
                startCode = s.startCorner;
                m_templateWork.runBaseLine = s.baseLine;
                omitLeadIn = omitLeadIn || (s.flags & TEMPLATE_FLAG_NO_LEAD_IN) != 0;
                straight = straight || ((s.flags & TEMPLATE_FLAG_STRAIGHT) != 0 && m_stxFlag == 1);
            }
            if (whole) {
                endCode = s.endCorner;
                omitFinish = omitFinish || (s.flags & TEMPLATE_FLAG_NO_FINISH) != 0;
            } else if (s.joint == TEMPLATE_JOINT_LAST) {
                endCode = s.endCorner;
                // Either flag drops the finish here, because the last segment of a longer run does
                // not hold the lead-in. On a segment that is a whole run the two flags are kept
                // apart.
                omitFinish = (s.flags & (TEMPLATE_FLAG_NO_LEAD_IN | TEMPLATE_FLAG_NO_FINISH)) != 0;
            }
            if (whole || s.joint == TEMPLATE_JOINT_LAST) {
                m_templateWork.runNext = i + 1;
                break;
            }
        }
        // The setting overrides the template's flags for every run: 1 keeps lead-in and finish, 2
        // omits both, and other values leave the flags in force.
        if (m_settings.lockStitchMode == 1) {
            omitLeadIn = omitFinish = false;
        } else if (m_settings.lockStitchMode == 2) {
            omitLeadIn = omitFinish = true;
        }
        const std::int64_t n = straight ? CountStraightRunRepeats(runLength, omitLeadIn, omitFinish)
                                        : CountRunRepeats(runLength, omitLeadIn, omitFinish);
        // A single run that cannot be laid discards the whole template, including the runs already
        // placed.
        if (n == 0 || !LayRun(straight, n, omitLeadIn, omitFinish, startCode, endCode, limit)) {
            return fail();
        }
        if (m_outPoints.size() >= limit) {
            break;  // the list is full: the template ends with the points it has
        }
        const int lastKind = m_outPoints.empty() ? 0 : m_outPoints.back().kind;
        m_outPoints.push_back(Marker(ORD_RUN_BREAK_MARK, lastKind == 3 ? 3 : 0));
        m_templateWork.runFirst = m_templateWork.runNext;
    } while (HasFurtherRun());

    // The end mark is added even to a full list, which can therefore reach limit + 1 entries.
    m_outPoints.push_back(Marker(ORD_POINTS_END_MARK, 0));
    const int count = FinishRunPoints(static_cast<int>(m_outPoints.size()));
    const int extra = EstimateGapJumps() + runs;
    const int length = EmitTemplateStitches(count, extra, 0.0, 0.0);
    fail();
    return length;
}

std::size_t COrdPatternLayout::EstimateOutPoints(int segmentCount, int& runs) {
    double total = 0;
    runs = 0;
    double length = 0;
    bool straight = false, open = false;
    const auto closeRun = [&] {
        const int n = CountRepeats(length, 0);
        if (n == 0 && length >= 1.0 && HasPattern()) {
            total = static_cast<double>(ORD_MAX_POINTS);  // more repeats than are ever laid
        }
        // With a body from 4 to 10 in a pattern of 13 points, 20 repeats count as 6 * 20 + 3 + 4 =
        // 127 points, or 135 for a straight run; 4 more are added as margin.
        const double points = straight ? 6.0 * n + 15 : static_cast<double>(m_bodyEnd - m_bodyStart) * n + m_pointCount - m_bodyEnd + m_bodyStart;
        total += points + 4;
        ++runs;
        length = 0;
        straight = open = false;
    };
    for (int i = 0; i < segmentCount; ++i) {
        const TemplateSegment& s = m_templateWork.segments[i];
        length += s.length;
        straight = straight || ((s.flags & TEMPLATE_FLAG_STRAIGHT) != 0 && m_stxFlag == 1);
        open = true;
        if (s.joint == TEMPLATE_JOINT_LAST || s.joint == TEMPLATE_JOINT_WHOLE) {
            closeRun();
        }
    }
    if (open) {
        closeRun();
    }
    // The list never holds more than ORD_MAX_POINTS points, whatever the estimate.
    return static_cast<std::size_t>(std::min(total + runs + 998, static_cast<double>(ORD_MAX_POINTS)));
}

bool COrdPatternLayout::LayRun(bool straight, std::int64_t count, bool omitLeadIn, bool omitFinish, int startCode,
                               int endCode, std::size_t limit) {
    // Only the repeats whose points can still be placed are built: enough bodies to fill the
    // room left, the finish after them.
    const PatternView pattern = straight ? StraightRunPattern() : OwnPattern();
    // This cannot wrap below zero: LayoutTemplate stops as soon as the list is full, and the break
    // mark adds a single entry.
    const std::size_t room = limit - m_outPoints.size();
    const auto bodyPoints = static_cast<std::size_t>(std::max(pattern.bodyEnd - pattern.bodyStart, 1));
    // With room for 100 points and 6 per body, 100 / 6 + 2 = 18 repeats are built even if 500 were
    // counted.
    const int built = static_cast<int>(std::min<std::int64_t>(count, static_cast<std::int64_t>(room / bodyPoints + 2)));
    double extents[2] = {0, 0};
    const int points = straight ? BuildStraightRunRepeats(built, omitLeadIn, omitFinish)
                                : BuildRunRepeats(built, omitLeadIn, omitFinish);
    const bool laid = straight ? StraightRunPoints(points, extents) : RunPoints(points, extents);
    if (points == 0 || !laid) {
        return false;
    }
    // A shortened run measures too short, so the extent along the run is replaced by that of all
    // repeats before the ends are tapered.
    if (built < count) {
        extents[0] = FullRunAlongExtent(straight, count, omitLeadIn, omitFinish);
    }
    if (m_settings.taperedTip == 1 && !straight && (startCode != 0 || endCode != 0)) {
        TaperRunEnds(points, startCode, endCode, extents[0], extents[1]);
    }
    for (const OrdMmPoint& p : m_mmPoints) {
        if (m_outPoints.size() >= limit) {
            break;
        }
        OrdRunLocation at;
        // A point that cannot be located ends the run early, but the points placed so far stay and
        // the run counts as laid.
        if (!LocateOnRun(p.x, at)) {
            break;
        }
        OrdMmPoint q{0.0, 0.0, p.kind};
        if (at.isArc) {
            // The offset across the run becomes a change of radius. side is -1 on a
            // counter-clockwise arc, so positive y points towards the centre, left of travel as on
            // a line: radius 10 and y 2 give 8.
            const double r = at.radius + at.side * p.y;
            q.x = at.x + r * std::cos(at.angle);
            q.y = at.y + r * std::sin(at.angle);
        } else {
            q.x = at.x + at.distance * std::cos(at.direction) - p.y * std::sin(at.direction);
            q.y = at.y + at.distance * std::sin(at.direction) + p.y * std::cos(at.direction);
        }
        m_outPoints.push_back(q);
    }
    return true;
}

// Trailing segments without a closing joint do not count as a run here, so they are laid only if
// they belong to the first run.
bool COrdPatternLayout::HasFurtherRun() {
    if (m_templateWork.runFirst < 0) {
        return false;
    }
    for (std::size_t i = m_templateWork.runFirst; i < m_templateWork.segments.size() && m_templateWork.segments[i].type != TEMPLATE_SEG_END; ++i) {
        if (m_templateWork.segments[i].joint == TEMPLATE_JOINT_LAST || m_templateWork.segments[i].joint == TEMPLATE_JOINT_WHOLE) {
            return true;
        }
    }
    return false;
}

bool COrdPatternLayout::LocateOnRun(double along, OrdRunLocation& where) {
    if (m_templateWork.runFirst < 0) {
        return false;
    }
    // The small allowance keeps a point at a joint on the earlier segment despite rounding. With
    // segments of 10 and 5, a point at 10.0005 stays on the first, while one at 12 falls on the
    // second with into = 5 - (15.001 - 12) = 1.999.
    double reach = 0.001;
    int last = -1;
    for (std::size_t i = m_templateWork.runFirst; i < m_templateWork.segments.size(); ++i) {
        TemplateSegment& s = m_templateWork.segments[i];
        if (s.type == TEMPLATE_SEG_END) {
            break;
        }
        last = static_cast<int>(i);
        if (s.type == TEMPLATE_SEG_ARC || s.type == TEMPLATE_SEG_LINE) {
            reach += s.length;
            if (along <= reach) {
                break;
            }
        }
        if (s.joint == TEMPLATE_JOINT_LAST || s.joint == TEMPLATE_JOINT_WHOLE) {
            break;
        }
    }
    if (last < 0) {
        return false;
    }
    TemplateSegment& s = m_templateWork.segments[last];
    // Within the segment, or at the end of the run's last segment for a point beyond it.
    const double into = along <= reach ? s.length - (reach - along) : s.length;
    if (s.type == TEMPLATE_SEG_ARC) {
        // Distance over radius is the angle travelled, and h gives its sign: 5 along a radius of
        // 10 adds 0.5 to the start angle counter-clockwise and subtracts it clockwise.
        const int h = ArcHeading(s);
        where = {true, s.CentreX(), s.CentreY(), 0.0, 0.0, s.Radius(), s.StartAngle() + h * into / s.Radius(),
                 static_cast<double>(-h)};
        return true;
    }
    if (s.type == TEMPLATE_SEG_LINE) {
        where = {false, s.StartX(), s.StartY(), s.Direction(), into, 0.0, 0.0, 0.0};
        return true;
    }
    return false;
}
