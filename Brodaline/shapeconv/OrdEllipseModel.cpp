/*
 * Lays out an ellipse from its full width and height, either once at the entered size or through
 * the hoop fit, depending on the base line. Checking and the settings tail add the inherited
 * fine-tune to the two sizes.
 */
#include "Brodaline/shapeconv/OrdEllipseModel.h"

COrdEllipseModel::COrdEllipseModel() : COrdFineTunedShapeModel(ORD_SHAPE_ELLIPSE) {}

bool COrdEllipseModel::CheckShape(bool interactive) {
    return CheckRange(m_sizeWidth, 40, m_hoopWidth / 10, 1171, interactive) &&
           CheckRange(m_sizeHeight, 20, m_hoopHeight / 10, 1172, interactive) &&
           CheckFineTune(interactive);
}

int COrdEllipseModel::LayoutShape(COrdPatternLayout& engine, bool) {
    const double fineTune = FineTuneMm();
    auto layout = [&](double a, double b) { return engine.LayoutEllipse(a, b, fineTune); };
    // For any other base line the entered size is laid out as it stands.
    if (m_baseLineIndex != 2) {
        // The engine takes half axes: 60 by 30 becomes 30 and 15.
        return layout(m_sizeWidth * 0.5, m_sizeHeight * 0.5);
    }
    OrdFitRule rule = HoopFitRule();
    rule.firstPassWhole = true;
    rule.minSize = 5.0;  // the outline needs a half height above 4 mm
    return FitLayout(engine, rule, m_sizeWidth * 0.5, m_sizeHeight * 0.5, layout);
}

void COrdEllipseModel::WriteTail(tagOrdSetting& record) const {
    record.width = m_sizeWidth;
    record.height = m_sizeHeight;
    WriteFineTail(record);
}

void COrdEllipseModel::ReadTail(const tagOrdSetting& record) {
    m_sizeWidth = record.width;
    m_sizeHeight = record.height;
    ReadFineTail(record);
}
