// The circle and arc layout: the repeats are placed directly in polar coordinates and the
// stitch image is written here, with the lead-in and finish stitches pushed 0.3 mm along
// their steps.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Brodaline/shapeconv/OrdPatternLayout.h"
#include "Brodaline/shapeconv/OrdPositions.h"

namespace {


// Moves a coordinate 3 units further in the direction of its step from the previous one.
int NudgeUnits(int value, int previous) { return value - previous <= 0 ? value - 3 : value + 3; }

}  // namespace

int COrdPatternLayout::LayoutCircle(double radius, double angle, double fineTune) {
    // Rules out the empty inputs and zero divisors that the steps below cannot handle.
    if (m_points.empty() || m_pointCount <= 0 || m_lengthDenominator == 0 || radius <= 0.0) {
        return 0;
    }
    const double u = OrdFeedToMm(static_cast<double>(m_settings.lengthNumerator) / m_lengthDenominator);
    const double gap = m_settings.space * u;
    const double body = (m_points[m_bodyEnd - 1].feed - m_points[m_bodyStart].feed) * u;
    const double whole = (m_maxFeed - m_minFeed) * u;
    const double extra = (m_maxFeed - m_points[m_pointCount - 1].feed) * u;
    // The period is a divisor below, so a zero, negative or tiny one is refused here.
    if (gap + body < 0.01) {
        return 0;
    }
    constexpr double pi = std::numbers::pi;
    // The fine-tune is a length in mm: it is turned into degrees at this radius, added to the
    // angle and turned back into arc length. A full circle of radius 20 with a fine-tune of 1
    // gives about 125.7 + 1 mm.
    double length = (std::clamp(fineTune, -10.0, 10.0) * 180 / pi / radius + angle) * (radius * 2 * pi) / 360;
    if (length < 1.0) {
        length = 1.0;
    }
    const double period = gap + body;
    const int m = static_cast<int>((length - whole) / std::fabs(period));
    auto scaleOf = [&](int k) { return (length + extra) / (whole + (k - 1) * period); };
    // Takes whichever of two neighbouring counts needs the smaller stretch. With length 100, whole
    // 12, period 10 and extra 0, m is 8; 9 repeats need a scale of 1.087 and 10 need 0.980, so 10
    // is chosen.
    const int count = std::fabs(1 - scaleOf(m + 1)) > std::fabs(1 - scaleOf(m + 2)) ? m + 2 : m + 1;
    if (count < 1) {
        return 0;
    }
    m_scale = scaleOf(count);
    const int n = BuildRepeats(count);
    if (n <= 0) {
        return 0;
    }
    return PlaceOnCircle(radius, n);
}

int COrdPatternLayout::PlaceOnCircle(double radius, int n) {
    const double r0 = std::max(radius, 10.0);
    // The angle covered by one feed unit, treating the scaled unit as a chord of the circle.
    const double phi =
        2 * std::asin(m_scale * (1.0 / 6) * m_settings.lengthNumerator / m_lengthDenominator * 0.5 / r0);
    // With feeds starting at 0, the middle of the run falls at an angle of pi / 2.
    const double theta0 = (m_repeatMaxFeed - m_repeatMinFeed) * 0.5 * phi + std::numbers::pi / 2;
    const double lateralFactor = m_settings.width / 900.0;

    auto position = [&](int i, int& x, int& y) {
        const OrdPatternPoint& p = m_repeats[i];
        const int lateral = p.lateral + OrdBaseLineShift(m_settings.baseLine);
        const double theta = theta0 - p.feed * phi;
        const double r = OrdSwingToMm(lateralFactor * lateral) + r0;
        x = OrdTenths(std::cos(theta) * r);
        y = OrdTenths(std::sin(theta) * r);
    };

    COrdImageWriter out(m_image, OrdCapacityBytes(2.0 * n + 168 + 4 * std::floor((r0 + 11) / 8)));
    EmbExtents extents;
    int prevX = 0;
    int prevY = 0;
    position(0, prevX, prevY);
    EncodeJump(out, prevX, prevY);
    extents.Include(prevX, prevY);  // the first point counts for the extents too

    bool leadIn = m_repeats[0].kind != ORD_KIND_BODY_FIRST;
    bool finish = false;
    for (int i = 1; i < n; ++i) {
        int x = 0;
        int y = 0;
        position(i, x, y);
        const std::uint16_t kind = m_repeats[i].kind;
        if (leadIn) {
            // The previous position is already nudged, so repeated points at 100 alternate: 97,
            // 103, 97. The first body point is still pushed, and the lead-in ends after it.
            x = NudgeUnits(x, prevX);
            y = NudgeUnits(y, prevY);
            if (kind == ORD_KIND_BODY_FIRST) {
                leadIn = false;
            }
        }
        if (kind == ORD_KIND_FINISH) {
            finish = true;
        }
        // Once a finish point is met, it and all points after it are pushed.
        if (finish) {
            x = NudgeUnits(x, prevX);
            y = NudgeUnits(y, prevY);
        }
        const int dx = x - prevX;
        const int dy = y - prevY;
        EncodeStep(out, dx, dy);
        prevX = x;
        prevY = y;
        extents.Include(x, y);
    }
    m_imageSize = out.Finish(extents, m_settings.colorIndex);
    return m_imageSize;
}
