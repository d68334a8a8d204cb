#include <algorithm>
#include <cmath>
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

// Number of runs among the first count segments: one per segment that ends a run, and one
// for segments left after the last of them.
int CountRuns(const std::vector<TemplateSegment>& segments, int count) {
    int runs = 0;
    bool open = false;
    for (int i = 0; i < count; ++i) {
        const int joint = segments[i].joint;
        if (joint == TEMPLATE_JOINT_LAST || joint == TEMPLATE_JOINT_WHOLE) {
            ++runs;
            open = false;
        } else {
            open = true;
        }
    }
    return runs + (open ? 1 : 0);
}

// +1 when an arc runs counter-clockwise: the short way from its start to its end angle.
int ArcHeading(const TemplateSegment& s) {
    const float delta = s.value[4] - s.value[3];
    return (delta >= 0 && delta < std::numbers::pi) || delta <= -std::numbers::pi ? 1 : -1;
}

OrdMmPoint Marker(double value, int kind) { return {value, value, kind}; }

} // namespace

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
    const auto fail = [this] {
        m_templateWork.segments = {};
        m_outPoints = {};
        m_mmPoints = {};
        return 0;
    };
    if (!ReadTemplateSegments(image, size, m_templateWork.segments)) {
        return fail();
    }
    const int segmentCount = static_cast<int>(m_templateWork.segments.size()) - 1;
    if (m_settings.templateSize != 100) {
        SizeTemplate(m_templateWork.segments, m_settings.templateSize);
    }
    if (m_settings.taperedTip == 1) {
        ExtendRunEnds();
    }
    const int runs = CountRuns(m_templateWork.segments, segmentCount);
    m_outPoints.clear();
    m_templateWork.runFirst = 0;
    do {
        double runLength = 0;
        bool omitLeadIn = false, omitFinish = false, straight = false;
        int startCode = 0, endCode = 0;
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
                omitFinish = (s.flags & (TEMPLATE_FLAG_NO_LEAD_IN | TEMPLATE_FLAG_NO_FINISH)) != 0;
            }
            if (whole || s.joint == TEMPLATE_JOINT_LAST) {
                m_templateWork.runNext = i + 1;
                break;
            }
        }
        if (m_settings.lockStitchMode == 1) {
            omitLeadIn = omitFinish = false;
        } else if (m_settings.lockStitchMode == 2) {
            omitLeadIn = omitFinish = true;
        }
        const int n = straight ? CountStraightRunRepeats(runLength, omitLeadIn, omitFinish)
                               : CountRunRepeats(runLength, omitLeadIn, omitFinish);
        if (n == 0 || !LayRun(straight, n, omitLeadIn, omitFinish, startCode, endCode)) {
            return fail();
        }
        const int lastKind = m_outPoints.empty() ? 0 : m_outPoints.back().kind;
        m_outPoints.push_back(Marker(ORD_RUN_BREAK_MARK, lastKind == 3 ? 3 : 0));
        m_templateWork.runFirst = m_templateWork.runNext;
    } while (HasFurtherRun());

    m_outPoints.push_back(Marker(ORD_POINTS_END_MARK, 0));
    const int count = FinishRunPoints(static_cast<int>(m_outPoints.size()));
    const int extra = EstimateGapJumps() + runs;
    const int length = EmitTemplateStitches(count, extra, 0.0, 0.0);
    fail();
    return length;
}

bool COrdPatternLayout::LayRun(bool straight, int count, bool omitLeadIn, bool omitFinish, int startCode,
                               int endCode) {
    double extents[2] = {0, 0};
    const int points = straight ? BuildStraightRunRepeats(count, omitLeadIn, omitFinish)
                                : BuildRunRepeats(count, omitLeadIn, omitFinish);
    const bool laid = straight ? StraightRunPoints(points, extents) : RunPoints(points, extents);
    if (points == 0 || !laid) {
        return false;
    }
    if (m_settings.taperedTip == 1 && !straight && (startCode != 0 || endCode != 0)) {
        TaperRunEnds(points, startCode, endCode, extents[0], extents[1]);
    }
    if (m_outPoints.size() + m_mmPoints.size() > ORD_MAX_POINTS) {
        return false;
    }
    for (const OrdMmPoint& p : m_mmPoints) {
        OrdRunLocation at;
        if (!LocateOnRun(p.x, at)) {
            break;
        }
        OrdMmPoint q{0.0, 0.0, p.kind};
        if (at.isArc) {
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
