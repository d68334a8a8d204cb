#include "Brodaline/shapeconv/OrdShapeGallery.h"

#include "Brodaline/shapeconv/OrdCircleModel.h"
#include "Brodaline/shapeconv/OrdDiamondModel.h"
#include "Brodaline/shapeconv/OrdEllipseModel.h"
#include "Brodaline/shapeconv/OrdLipsModel.h"
#include "Brodaline/shapeconv/OrdPolygonModel.h"
#include "Brodaline/shapeconv/OrdRadialModel.h"
#include "Brodaline/shapeconv/OrdSpiralModel.h"
#include "Brodaline/shapeconv/OrdStraightModel.h"
#include "Brodaline/shapeconv/OrdTaperingModel.h"

std::unique_ptr<COrdShapeModel> CreateShapeModel(int shapeType, int hoopCode) {
    switch (shapeType) {
    case ORD_SHAPE_CIRCLE:
        return std::make_unique<COrdCircleModel>();
    case ORD_SHAPE_ELLIPSE:
        return std::make_unique<COrdEllipseModel>();
    case ORD_SHAPE_TRIANGLE:
    case ORD_SHAPE_SQUARE:
    case ORD_SHAPE_PENTAGON:
    case ORD_SHAPE_HEXAGON:
    case ORD_SHAPE_HEPTAGON:
    case ORD_SHAPE_OCTAGON:
        return std::make_unique<COrdPolygonModel>(shapeType);
    case ORD_SHAPE_ISOSCELES:
    case ORD_SHAPE_RIGHT_ANGLED:
    case ORD_SHAPE_RECTANGLE:
    case ORD_SHAPE_DIAMOND:
        return std::make_unique<COrdDiamondModel>(shapeType);
    case ORD_SHAPE_STRAIGHT:
        return std::make_unique<COrdStraightModel>();
    case ORD_SHAPE_TAPERING:
        return std::make_unique<COrdTaperingModel>();
    case ORD_SHAPE_LIPS:
        return std::make_unique<COrdLipsModel>();
    case ORD_SHAPE_TRIPOINT:
    case ORD_SHAPE_CROSS:
    case ORD_SHAPE_STAR:
    case ORD_SHAPE_SNOW_CRYSTAL:
        return std::make_unique<COrdRadialModel>(shapeType);
    case ORD_SHAPE_SPIRAL:
        return std::make_unique<COrdSpiralModel>(hoopCode);
    default:
        return nullptr;
    }
}

const char* OrdShapeName(int shapeType) {
    static const char* const names[ORD_GALLERY_ITEMS] = {
        "Circle/Arc", "Ellipse",  "Triangle", "Isosceles triangle", "Right angled triangle",
        "Square",     "Rectangle", "Pentagon", "Hexagon",            "Heptagon",
        "Octagon",    "Diamond",  "Straight", "Tapering",           "Lips",
        "Tripoint",   "Cross",    "Star",     "Snow crystal",       "Spiral"};
    return shapeType >= 0 && shapeType < ORD_GALLERY_ITEMS ? names[shapeType] : "";
}
