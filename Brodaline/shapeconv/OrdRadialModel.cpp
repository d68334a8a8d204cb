/*
 * Converts a width and height into an arm length and lays the radial figure out from it, with the
 * same arm count and tapered tip setting passed to both steps.
 */
#include "Brodaline/shapeconv/OrdRadialModel.h"

COrdRadialModel::COrdRadialModel(std::int32_t shapeType) : COrdSizedShapeModel(shapeType) {}

double COrdRadialModel::LengthFromSize(COrdPatternLayout& engine, int width, int height, bool) {
    bool refineFailed = false;
    // The arm count is the shape type less 12, so type 15 has 3 arms and type 18 has 6.
    const double length = engine.GetRadialArmLength(m_shapeType - 12, m_taperedTipCheck, width, height, &refineFailed);
    // Once set, the flag stays set until ConvertPattern clears it for the next conversion.
    m_refineFailed = m_refineFailed || refineFailed;
    return length;
}

int COrdRadialModel::LayoutLength(COrdPatternLayout& engine, double length) {
    return engine.LayoutRadial(length, m_shapeType - 12, m_taperedTipCheck);
}

bool COrdRadialModel::CheckShape(bool interactive) { return CheckSize(interactive); }

void COrdRadialModel::WriteTail(tagOrdSetting& record) const {
    WriteSizeTail(record);
    record.taperedTip = m_taperedTipCheck;
}

void COrdRadialModel::ReadTail(const tagOrdSetting& record) {
    ReadSizeTail(record);
    m_taperedTipCheck = record.taperedTip;
}
