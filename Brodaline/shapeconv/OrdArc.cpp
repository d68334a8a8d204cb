/*
 * Turns outline points into circular arcs and arcs back into points. FitOrdArcChain walks the
 * points in triples, FitOrdArc finds the circle of each, and OrdPolarAngle gives angles of the
 * kind OrdArcPoint takes.
 */
#include "Brodaline/shapeconv/OrdArc.h"

#include <cmath>
#include <numbers>

double OrdPolarAngle(double x, double y, double cx, double cy) {
    const double dx = x - cx;
    const double dy = y - cy;
    if (dx == 0.0) {
        // Straight above or below the centre (also the centre itself, taken as above).
        return dy < 0.0 ? 1.5 * std::numbers::pi : 0.5 * std::numbers::pi;
    }
    // t is the angle from the x axis within one quadrant: for (-1, 1) about the origin it is pi/4,
    // and the result is pi - pi/4 = 3 pi/4.
    const double t = std::atan(std::fabs(dy) / std::fabs(dx));
    if (dx < 0.0) {
        return dy > 0.0 ? std::numbers::pi - t : std::numbers::pi + t;
    }
    return dy < 0.0 ? 2.0 * std::numbers::pi - t : t;
}

bool FitOrdArc(const OrdCurvePoint& p0, const OrdCurvePoint& p1, const OrdCurvePoint& p2, OrdArc& arc) {
    // The centre lies on the perpendicular bisectors of both chords; c is the determinant of those
    // two line equations and nears 0 for collinear points.
    const double c = (p2.y - p1.y) * (p1.x - p0.x) - (p2.x - p1.x) * (p1.y - p0.y);
    if (std::fabs(c) < 1e-6) {
        return false;
    }
    const double g = (p1.y + p0.y) / 2.0 * (p1.y - p0.y) + (p1.x + p0.x) / 2.0 * (p1.x - p0.x);
    const double h = (p2.y + p1.y) / 2.0 * (p2.y - p1.y) + (p2.x + p1.x) / 2.0 * (p2.x - p1.x);
    arc.centreX = (g * (p2.y - p1.y) - h * (p1.y - p0.y)) / c;
    arc.centreY = (h * (p1.x - p0.x) - g * (p2.x - p1.x)) / c;
    arc.radius = std::hypot(p1.x - arc.centreX, p1.y - arc.centreY);
    arc.startAngle = OrdPolarAngle(p0.x, p0.y, arc.centreX, arc.centreY);
    arc.endAngle = OrdPolarAngle(p2.x, p2.y, arc.centreX, arc.centreY);
    // For (0, 1), (1, 0), (0, -1) the angles are pi/2 and 3 pi/2, so -pi becomes a sweep of pi,
    // the right-hand half circle.
    double sweep = arc.startAngle - arc.endAngle;
    if (sweep < 0.0) {
        sweep += 2.0 * std::numbers::pi;
    }
    arc.length = sweep * arc.radius;
    return true;
}

double FitOrdArcChain(const std::vector<OrdCurvePoint>& points, std::vector<OrdArc>& arcs) {
    double total = 0.0;
    // Neighbouring triples share a point; with six points the last is unused. A collinear triple
    // adds neither arc nor length.
    for (std::size_t k = 0; 2 * k + 2 < points.size(); ++k) {
        OrdArc arc{};
        if (FitOrdArc(points[2 * k], points[2 * k + 1], points[2 * k + 2], arc)) {
            arcs.push_back(arc);
            total += arc.length;
        }
    }
    return total;
}

OrdCurvePoint OrdArcPoint(const OrdArc& arc, double angle, double offset) {
    return {arc.centreX + std::cos(angle) * (arc.radius + offset),
            arc.centreY + std::sin(angle) * (arc.radius + offset)};
}
