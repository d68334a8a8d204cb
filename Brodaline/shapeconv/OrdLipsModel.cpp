/*
 * Checks, fits and stores a lips figure; SetHoop must come before CheckShape, because it supplies
 * the upper limit for the length.
 */
#include "Brodaline/shapeconv/OrdLipsModel.h"

COrdLipsModel::COrdLipsModel() : COrdShapeModel(ORD_SHAPE_LIPS) {}

void COrdLipsModel::SetHoop(int hoopWidth, int hoopHeight) {
    COrdShapeModel::SetHoop(hoopWidth, hoopHeight);
    m_lengthLimit = hoopWidth;
}

bool COrdLipsModel::CheckShape(bool interactive) {
    // A hoop width of 1300 allows lengths from 20 to 130. The angle is not checked once the length
    // has failed.
    return CheckRange(m_sizeLength, 20, m_lengthLimit / 10, 1154, interactive) &&
           CheckRange(m_lipsAngle, 20, 80, 1157, interactive);
}

int COrdLipsModel::LayoutShape(COrdPatternLayout& engine, bool) {
    OrdFitRule rule;
    rule.halfWidth = m_hoopWidth / 2;
    rule.firstPassWhole = true;
    const double angle = m_lipsAngle;
    // Only the length varies between passes; the angle stays fixed.
    return FitLayout(engine, rule, m_sizeLength, 0.0,
                     [&](double length, double) { return engine.LayoutLips(length, angle); });
}

void COrdLipsModel::WriteTail(tagOrdSetting& record) const {
    record.sizeLength = m_sizeLength;
    record.lipsAngle = m_lipsAngle;
}

// Must mirror WriteTail, or a setting is lost between saving and loading.
void COrdLipsModel::ReadTail(const tagOrdSetting& record) {
    m_sizeLength = record.sizeLength;
    m_lipsAngle = record.lipsAngle;
}
