#pragma once
// Plane geometry of the font compiler: points, polylines and the few operations on them that
// turning strokes into stitches needs. Units are font units (0.1 mm at 100 %), y up.

#include <cmath>
#include <vector>

namespace stitchfonts {

struct Vec {
    double x = 0;
    double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec Unit(Vec a) {
    const double l = Length(a);
    return l > 1e-12 ? a * (1.0 / l) : Vec{1, 0};
}
// The left-hand normal of a direction.
inline Vec Normal(Vec d) { return {-d.y, d.x}; }
inline Vec Lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }

using Polyline = std::vector<Vec>;

double PolylineLength(const Polyline& p);
// Drops points closer than minStep to the point before them (the last point is kept).
Polyline RemoveNearDuplicates(const Polyline& p, double minStep);
// Douglas-Peucker: keeps the points that lie further than tolerance from the simplified line
// (or, given widths, whose width differs by more than twice that from the width interpolated
// along it); the result lists the indices kept.
std::vector<std::size_t> SimplifyIndices(const Polyline& p, double tolerance, const std::vector<double>* widths = nullptr);
Polyline Simplify(const Polyline& p, double tolerance);
// Points along the polyline about `step` apart; every corner sharper than cornerDegrees stays.
Polyline Resample(const Polyline& p, double step, double cornerDegrees = 35.0);
// The turn at p[i] between the segment before and the one after, in degrees (0 straight).
double TurnDegrees(const Polyline& p, std::size_t i);

struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void Add(Vec v) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    bool Empty() const { return minX > maxX; }
    double Width() const { return Empty() ? 0 : maxX - minX; }
    double Height() const { return Empty() ? 0 : maxY - minY; }
    Vec Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

// A closed polyline approximating a circle (first point repeated at the end).
Polyline CirclePoints(Vec centre, double radius, int segments, double startRadians = 0);
// Points of an arc from a0 to a1 (radians, counter-clockwise when a1 > a0).
Polyline ArcPoints(Vec centre, double radius, double a0, double a1, int segments);

} // namespace stitchfonts
