#pragma once

#include <memory>

#include "Brodaline/shapeconv/OrdShapeModel.h"

// The twenty items of the "Convert STX File" gallery, in item order (the shape types 0..19).
constexpr int ORD_GALLERY_ITEMS = 20;

// The model of a gallery item's dialog at its new-conversion defaults; null for any other
// shape type. hoopCode is the document's hoop (the spiral's default radius), -1 without one.
std::unique_ptr<COrdShapeModel> CreateShapeModel(int shapeType, int hoopCode);

// The item's name as the gallery shows it ("Circle/Arc", "Ellipse", ...); empty for others.
const char* OrdShapeName(int shapeType);

// The string id of a gallery item's name (10100..10120), 0 for other types.
int OrdShapeNameStringId(int shapeType);
