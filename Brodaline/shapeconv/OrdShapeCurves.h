#pragma once

#include <vector>

#include "Brodaline/shapeconv/OrdArc.h"

// The sampled outline of an ellipse with half width a and half height b (mm): 4e + 13 points
// clockwise from the bottom through the left end, the top and the right end back to the
// bottom, with sample rows about 4 mm apart. Empty when b is too small for the row rule
// (b <= 4 mm) or a is not positive.
std::vector<OrdCurvePoint> BuildEllipseCurvePoints(double a, double b);

// The sampled spiral of start radius R, total angle A (degrees) and spacing S (mm lost per
// full turn): an even number of steps of 10 degrees or a little less, starting at the bottom
// and winding clockwise inwards, stopping early once the radius reaches 10 mm.
std::vector<OrdCurvePoint> BuildSpiralCurvePoints(double radius, double angleDegrees, double spacing);
