/*
 * Lays out one of four straight-sided outlines from a width and a height, the shape type choosing
 * the engine call. FitLayout receives the stored sizes with a callback that can be run for
 * whatever size it passes in, so the callback must use w and h and not the members.
 */
#include "Brodaline/shapeconv/OrdDiamondModel.h"

COrdDiamondModel::COrdDiamondModel(std::int32_t shapeType) : COrdShapeModel(shapeType) {
    m_designWidthMm = 80;
    m_designHeightMm = 40;
}

bool COrdDiamondModel::CheckShape(bool interactive) {
    // Hoop sizes are in tenths of the size's unit: a hoop width of 1300 allows 130.
    return CheckRange(m_sizeWidth, 10, m_hoopWidth / 10, 1171, interactive) &&
           CheckRange(m_sizeHeight, 10, m_hoopHeight / 10, 1172, interactive);
}

int COrdDiamondModel::LayoutShape(COrdPatternLayout& engine, bool) {
    OrdFitRule rule = HoopFitRule();
    rule.firstPassWhole = true;
    return FitLayout(engine, rule, m_sizeWidth, m_sizeHeight, [&](double w, double h) {
        switch (m_shapeType) {
        case ORD_SHAPE_ISOSCELES:
            return engine.LayoutIsoscelesTriangle(w, h);
        case ORD_SHAPE_RIGHT_ANGLED:
            return engine.LayoutRightTriangle(w, h);
        case ORD_SHAPE_RECTANGLE:
            return engine.LayoutRectangle(w, h);
        case ORD_SHAPE_DIAMOND:
            return engine.LayoutDiamond(w, h);
        default:
            return 0;
        }
    });
}

void COrdDiamondModel::WriteTail(tagOrdSetting& record) const {
    record.width = m_sizeWidth;
    record.height = m_sizeHeight;
}

void COrdDiamondModel::ReadTail(const tagOrdSetting& record) {
    m_sizeWidth = record.width;
    m_sizeHeight = record.height;
}
