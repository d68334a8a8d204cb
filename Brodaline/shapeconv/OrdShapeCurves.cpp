/*
 * Samples an ellipse or a spiral as a list of points, both starting at the bottom and running
 * clockwise. The ellipse computes one quarter and mirrors it twice, while the spiral steps the
 * angle down and shrinks the radius in proportion to the angle swept.
 */
#include "Brodaline/shapeconv/OrdShapeCurves.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFiveDegrees = 0.08726646259971647;
constexpr double kTenDegrees = 0.17453292519943295;

// Lower-left quarter: (0, -b), the sample rows, and (-a, 0).
std::vector<OrdCurvePoint> LowerLeftQuarter(double a, double b) {
    const double c = b - 1 - 3;
    const int d = static_cast<int>(c * 0.25);
    int e = 0;
    double step = 0.0;
    // The number of steps e is always odd. For b = 10, c is 6 and d is 1, giving rows at -9, -5
    // and -2; for b = 12, d is 2, so e becomes 3 with steps of 8 / 3 and rows at -11, -8.33,
    // -5.67, -3 and -2.
    if (d % 2 != 0) {
        e = d;
        step = 4.0;
    } else {
        e = d + 1;
        step = c / (d + 1);
    }
    std::vector<OrdCurvePoint> quarter;
    quarter.reserve(e + 4);
    quarter.push_back({0.0, -b});
    double y = 0.0;
    for (int j = 0; j <= e + 1; ++j) {
        if (j == 0) {
            y = 1 - b;
        } else if (j <= e) {
            y += step;
        } else {
            y = -2;
        }
        quarter.push_back({-a * std::sqrt(1 - y * y / (b * b)), y});
    }
    quarter.push_back({-a, 0.0});
    return quarter;
}

}  // namespace

std::vector<OrdCurvePoint> BuildEllipseCurvePoints(double a, double b) {
    // At b = 4 or less the span c is no longer positive and the rows would stop rising. The
    // negated tests also reject NaN.
    if (!(b > 4.0) || !(a > 0.0)) {
        return {};
    }
    std::vector<OrdCurvePoint> points = LowerLeftQuarter(a, b);
    // Upper-left quarter: the rows from y = -2 back to the bottom point, mirrored in y.
    const int lowerCount = static_cast<int>(points.size());
    // Starting at the last but one point keeps the shared end point from appearing twice.
    for (int i = lowerCount - 2; i >= 0; --i) {
        points.push_back({points[i].x, -points[i].y});
    }
    // Right half: everything before the top point back to the bottom, mirrored in x.
    const int leftCount = static_cast<int>(points.size());
    for (int i = leftCount - 2; i >= 0; --i) {
        points.push_back({-points[i].x, points[i].y});
    }
    return points;
}

std::vector<OrdCurvePoint> BuildSpiralCurvePoints(double radius, double angleDegrees, double spacing) {
    // Five degrees are held back for the end point. A full turn leaves 355 degrees, so 35 steps
    // are raised to 36 of 9.86 degrees.
    const double sweepTotal = angleDegrees * std::numbers::pi / 180 - kFiveDegrees;
    int k = static_cast<int>(sweepTotal / kTenDegrees);
    if (k % 2 != 0) {
        ++k;
    }
    if (k < 1) {
        return {};
    }
    const double step = sweepTotal / k;
    std::vector<OrdCurvePoint> points(k + 1);
    double angle = 4.71238898038469;
    double r = radius;
    double swept = 0.0;
    for (int i = 0; i < k; ++i) {
        points[i] = {r * std::cos(angle), r * std::sin(angle)};
        swept += step;
        angle -= step;
        r = radius - swept * spacing / (2 * std::numbers::pi);
        // Stopping only at an even i keeps the number of steps even; the point just stored there
        // is replaced by the end point below.
        if (r <= 10.0 && i % 2 == 0) {
            k = i;
            break;
        }
    }
    const double endRadius = radius - (swept + kFiveDegrees) * spacing / (2 * std::numbers::pi);
    points[k] = {endRadius * std::cos(angle - kFiveDegrees), endRadius * std::sin(angle - kFiveDegrees)};
    points.resize(k + 1);
    return points;
}
