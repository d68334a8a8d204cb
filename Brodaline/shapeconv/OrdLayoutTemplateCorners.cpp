#include <algorithm>
#include <cmath>
#include <numbers>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/TemplateFile.h"

namespace {

constexpr double DEGREE = std::numbers::pi / 180;
// Shorter than this a line has no course between its ends to be extended along (it goes along
// its direction), and an arc of a smaller radius is a point whose ends are not moved: its
// angles would run beyond any number.
constexpr double LEAST_COURSE = 0.001;  // mm

// Quadrant of a point relative to the centre: 1 upper right, 2 upper left, 3 lower left, else 4.
int Quadrant(double x, double y) {
    if (x > 0 && y > 0) {
        return 1;
    }
    if (x < 0 && y > 0) {
        return 2;
    }
    return x < 0 && y < 0 ? 3 : 4;
}

bool IsStraightRun(const TemplateSegment& s, int stxFlag) {
    return (s.flags & TEMPLATE_FLAG_STRAIGHT) != 0 && stxFlag != 0;
}

// A negative depth draws an end back by at most the segment's length: a corner of nearly
// 180 degrees would otherwise turn the segment round and fling it far beyond the template.
double DrawnBackAtMost(double d, const TemplateSegment& s) { return std::max(d, -static_cast<double>(s.length)); }

// Moves the start of a line back by d along its own course. A line of (almost) no length has no
// course between its ends: its start goes back along its direction.
void ExtendLineStart(TemplateSegment& s, double d) {
    d = DrawnBackAtMost(d, s);
    if (d == 0) {
        return;
    }
    if (s.length >= LEAST_COURSE) {
        const double k = (d + s.length) / s.length;
        s.StartX() = static_cast<float>(s.EndX() - (s.EndX() - s.StartX()) * k);
        s.StartY() = static_cast<float>(s.EndY() - (s.EndY() - s.StartY()) * k);
    } else {
        s.StartX() = static_cast<float>(s.StartX() - d * std::cos(s.Direction()));
        s.StartY() = static_cast<float>(s.StartY() - d * std::sin(s.Direction()));
    }
    s.length = static_cast<float>(s.length + d);
}

// Moves the end of a line on by d along its own course (for a line of (almost) no length, along
// its direction).
void ExtendLineEnd(TemplateSegment& s, double d) {
    if (d == 0) {
        return;
    }
    if (s.length >= LEAST_COURSE) {
        const double k = (d + s.length) / s.length;
        s.EndX() = static_cast<float>(s.StartX() + (s.EndX() - s.StartX()) * k);
        s.EndY() = static_cast<float>(s.StartY() + (s.EndY() - s.StartY()) * k);
    } else {
        s.EndX() = static_cast<float>(s.EndX() + d * std::cos(s.Direction()));
        s.EndY() = static_cast<float>(s.EndY() + d * std::sin(s.Direction()));
    }
    s.length = static_cast<float>(s.length + d);
}

} // namespace

double COrdPatternLayout::CornerDepth(int code, int base, bool isLine) const {
    double angle = 0;
    int side = 0;
    DecodeTemplateCorner(code, angle, side);
    // A corner of more than 90 degrees gives a negative depth: the end is drawn back.
    if (angle == 0 || side == base) {
        return 0.0;
    }
    double d = m_settings.width / 100.0 / std::tan(std::fabs(angle) * DEGREE);
    if (base == 2 || side == 2 || (isLine && base == 0)) {
        d /= 2;
    }
    return d;
}

void COrdPatternLayout::ExtendArc(TemplateSegment& s, int base) const {
    const double d = DrawnBackAtMost(CornerDepth(s.startCorner, base, false), s);
    const double r = s.Radius();
    if (r < LEAST_COURSE) {
        return;
    }
    const int qs = Quadrant(r * std::cos(s.StartAngle()), r * std::sin(s.StartAngle()));
    const int qe = Quadrant(r * std::cos(s.EndAngle()), r * std::sin(s.EndAngle()));
    const int a = (qe - qs == 1 || qe - qs == -3) ? -1 : 1;
    s.StartAngle() = static_cast<float>(s.StartAngle() + a * d / r);
    s.length = static_cast<float>(s.length + d);
}

void COrdPatternLayout::ExtendRunEnds() {
    bool pending = false;
    int base = 2;
    const int count = static_cast<int>(m_templateWork.segments.size()) - 1;
    for (int i = 0; i < count && m_templateWork.segments[i].type != TEMPLATE_SEG_END; ++i) {
        TemplateSegment& s = m_templateWork.segments[i];
        const bool straight = IsStraightRun(s, m_stxFlag);
        const bool isLine = s.type == TEMPLATE_SEG_LINE;
        if (s.type != TEMPLATE_SEG_LINE && s.type != TEMPLATE_SEG_ARC) {
            continue;
        }
        if (s.joint == TEMPLATE_JOINT_FIRST || s.joint == TEMPLATE_JOINT_WHOLE) {
            base = s.baseLine;
            if (straight) {
                // A straight run's start is never extended; of a whole run only an arc's end is.
                if (s.joint == TEMPLATE_JOINT_FIRST) {
                    pending = true;
                    continue;
                }
                if (isLine) {
                    pending = false;
                    continue;
                }
            } else if (isLine) {
                ExtendLineStart(s, CornerDepth(s.startCorner, base, true));
                pending = false;
            } else {
                ExtendArc(s, base);
            }
            if (s.joint == TEMPLATE_JOINT_FIRST) {
                continue;
            }
        } else if (s.joint == TEMPLATE_JOINT_LAST) {
            if (pending) {
                pending = false;
                continue;
            }
        } else {
            continue;
        }
        // The end of a run (joint 3, or joint 4 after its start).
        const double d = DrawnBackAtMost(CornerDepth(s.endCorner, base, isLine), s);
        if (isLine) {
            ExtendLineEnd(s, d);
        } else if (s.Radius() >= LEAST_COURSE) {
            s.EndAngle() = static_cast<float>(s.EndAngle() + d / s.Radius());
            s.length = static_cast<float>(s.length + d);
        }
    }
}
