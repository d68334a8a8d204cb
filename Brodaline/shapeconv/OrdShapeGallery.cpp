/*
 * Maps a shape type to its dialog model, its English name and its string id. The model is chosen
 * through the shape's family, while the two name lookups index tables directly by shape type, so
 * both tables have to keep the order of the shape types.
 */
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
    switch (ShapeFamilyOf(shapeType)) {
    case OrdShapeFamily::Circle:
        return std::make_unique<COrdCircleModel>();
    case OrdShapeFamily::Ellipse:
        return std::make_unique<COrdEllipseModel>();
    case OrdShapeFamily::Polygon:
        // One class serves several polygons, so it needs the type to look up its corner count; the
        // radial model likewise derives its arm count from it.
        return std::make_unique<COrdPolygonModel>(shapeType);
    case OrdShapeFamily::Diamond:
        return std::make_unique<COrdDiamondModel>(shapeType);
    case OrdShapeFamily::Straight:
        return std::make_unique<COrdStraightModel>();
    case OrdShapeFamily::Tapering:
        return std::make_unique<COrdTaperingModel>();
    case OrdShapeFamily::Lips:
        return std::make_unique<COrdLipsModel>();
    case OrdShapeFamily::Radial:
        return std::make_unique<COrdRadialModel>(shapeType);
    case OrdShapeFamily::Spiral:
        return std::make_unique<COrdSpiralModel>(hoopCode);
    default:
        return nullptr;  // a template has no gallery model
    }
}

const char* OrdShapeName(int shapeType) {
    // The position is the shape type: 3 gives "Isosceles triangle" and 12 gives "Straight". The
    // strings are static, so the caller must not free them.
    static const char* const names[ORD_GALLERY_ITEMS] = {
        "Circle/Arc", "Ellipse",  "Triangle", "Isosceles triangle", "Right angled triangle",
        "Square",     "Rectangle", "Pentagon", "Hexagon",            "Heptagon",
        "Octagon",    "Diamond",  "Straight", "Tapering",           "Lips",
        "Tripoint",   "Cross",    "Star",     "Snow crystal",       "Spiral"};
    // Out of range gives an empty string and not null, so the result can be used as text without a
    // test.
    return shapeType >= 0 && shapeType < ORD_GALLERY_ITEMS ? names[shapeType] : "";
}

int OrdShapeNameStringId(int shapeType) {
    // The ids do not follow the shape types, so they cannot be computed from them: type 0 has
    // 10116, type 12 has 10100, and 10118 does not occur.
    static const int ids[ORD_SHAPE_SPIRAL + 1] = {10116, 10109, 10102, 10119, 10120, 10103, 10117,
                                                   10104, 10105, 10106, 10107, 10108, 10100, 10101,
                                                   10110, 10111, 10112, 10113, 10114, 10115};
    return shapeType >= 0 && shapeType <= ORD_SHAPE_SPIRAL ? ids[shapeType] : 0;
}
