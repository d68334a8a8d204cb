/*
 * Turns a width and height into one side length, and has the engine lay out that many sides of the
 * polygon, checking and recording the side count alongside the size.
 */
#include "Brodaline/shapeconv/OrdPolygonModel.h"

#include "Brodaline/shapeconv/OrdShapeTables.h"

// m_sides is initialised from m_corners, so m_corners has to stay declared first in the class.
COrdPolygonModel::COrdPolygonModel(std::int32_t shapeType)
    : COrdSizedShapeModel(shapeType), m_corners(PolygonCornersOfShape(shapeType)), m_sides(m_corners) {}

double COrdPolygonModel::LengthFromSize(COrdPatternLayout&, int width, int height, bool) {
    return GetPolygonSide(m_corners, width, height);
}

int COrdPolygonModel::LayoutLength(COrdPatternLayout& engine, double length) {
    return engine.LayoutPolygon(length, m_corners, m_sides);
}

bool COrdPolygonModel::CheckShape(bool interactive) {
    // With 6 corners, an interactive check turns 9 sides into 6 and still returns false.
    return CheckRange(m_sides, 1, m_corners, 1198, interactive) && CheckSize(interactive);
}

void COrdPolygonModel::WriteTail(tagOrdSetting& record) const {
    WriteSizeTail(record);
    record.sides = m_sides;
}

void COrdPolygonModel::ReadTail(const tagOrdSetting& record) {
    ReadSizeTail(record);
    m_sides = record.sides;
}
