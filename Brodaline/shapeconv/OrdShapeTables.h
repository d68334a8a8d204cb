#pragma once

#include <array>
#include <vector>

// Fixed geometry of the gallery shapes: polygon corners and sides, radial arms, the side
// tables of the diamond, rectangle and triangles, and the size rules of their dialogs.

// A regular polygon of 3..8 corners, laid clockwise. Angles in degrees, counter-clockwise
// from +x, y up.
struct OrdPolygonGeometry {
    int corners;
    double firstCorner;
    double firstSide;
    double taperAngle;     // 90 - 180 / n
    double taperRadians;
    int emissionMode;
};

// The row of a polygon of n corners, or null for n outside 3..8.
const OrdPolygonGeometry* GetPolygonGeometry(int corners);
// Corner k lies at firstCorner - k x 360 / n, side k runs at firstSide - k x 360 / n.
double PolygonCornerAngle(const OrdPolygonGeometry& geometry, int k);
double PolygonSideDirection(const OrdPolygonGeometry& geometry, int k);

// Side length of a polygon of n corners from its width (when width > height) or its height.
double GetPolygonSide(int corners, int width, int height);

// Longest polygon side (types 2, 5, 7..10) or radial arm (types 15..18) in 0.1 mm that fits a
// box of that width and height in 0.1 mm; 0 for other types.
int GetShapeAspect(int shapeType, int width, int height);

// Corners of a polygon shape type (2 -> 3, 5 -> 4, 7..10 -> 5..8; any other type 3).
int PolygonCornersOfShape(int shapeType);

// Radial figures of 3..6 arms: the arm directions in degrees (first arm up, then clockwise)
// and half the angle between neighbouring arms.
struct OrdRadialGeometry {
    int arms;
    std::array<double, 6> directions;
    double halfAngle;
};
const OrdRadialGeometry* GetRadialGeometry(int arms);

// Arm length from the width (when width > height) or the height, from the geometry alone;
// halfBand is half the width of the pattern band in mm.
double EstimateRadialArm(int arms, double width, double height, double halfBand);

// One side of a closed outline: length, heading (direction of travel), start vertex and the
// taper angles at both ends (degrees).
struct OrdOutlineSide {
    double length;
    double heading;
    double startX;
    double startY;
    double startTaper;
    double endTaper;
};

// Side tables of the diamond, rectangle, isosceles and right angled triangle of width W and
// height H (mm), centred on the origin, clockwise.
std::vector<OrdOutlineSide> DiamondSides(double width, double height);
std::vector<OrdOutlineSide> RectangleSides(double width, double height);
std::vector<OrdOutlineSide> IsoscelesTriangleSides(double width, double height);
std::vector<OrdOutlineSide> RightTriangleSides(double width, double height);

// The polygon family's work in the layout engine: the sides of the figure to lay (1 up to its
// corners), 0 for all of them.
struct OrdPolygonWork {
    int sides = 0;
};
