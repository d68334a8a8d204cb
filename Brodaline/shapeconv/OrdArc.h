#pragma once

#include <vector>

// One point of a sampled outline, mm, y up.
struct OrdCurvePoint {
    double x;
    double y;
};

// One circular arc of an arc chain (ellipse and spiral), mm and radians. The arc runs
// clockwise from startAngle to endAngle.
struct OrdArc {
    double centreX;
    double centreY;
    double radius;
    double startAngle;  // polar angle of the first point about the centre, 0..2 pi
    double endAngle;    // polar angle of the last point, 0..2 pi
    double length;      // ((startAngle - endAngle) + 2 pi when negative) x radius
};

// The work of the shapes laid along an arc chain (ellipse, spiral): the sampled outline and
// the chain of arcs fitted to it.
struct OrdArcChain {
    std::vector<OrdCurvePoint> points;
    std::vector<OrdArc> arcs;
    int count = 0;
};

// Polar angle 0..2 pi of (x, y) about (cx, cy), built from atan(|dy| / |dx|) by quadrant.
double OrdPolarAngle(double x, double y, double cx, double cy);

// The arc through three points; false for a (near) collinear triple, which gives no arc.
bool FitOrdArc(const OrdCurvePoint& p0, const OrdCurvePoint& p1, const OrdCurvePoint& p2, OrdArc& arc);

// Fits one arc to each triple (0, 1, 2), (2, 3, 4), ... of the points and appends the arcs;
// returns the sum of their lengths.
double FitOrdArcChain(const std::vector<OrdCurvePoint>& points, std::vector<OrdArc>& arcs);

// Position on an arc at the polar angle, moved outward from the centre by offset mm.
OrdCurvePoint OrdArcPoint(const OrdArc& arc, double angle, double offset);
