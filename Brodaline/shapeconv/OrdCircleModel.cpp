/*
 * Checks, lays out and stores the settings of one circle or arc pattern line; WriteTail and
 * ReadTail must name the same record fields, or a stored design would reopen changed.
 */
#include "Brodaline/shapeconv/OrdCircleModel.h"

COrdCircleModel::COrdCircleModel() : COrdFineTunedShapeModel(ORD_SHAPE_CIRCLE) {}

bool COrdCircleModel::CheckShape(bool interactive) {
    // The first check that fails ends the chain, so the later ones do not run.
    return CheckRange(m_radius, 10, HoopRadiusLimit() / 10, 1191, interactive) &&
           CheckRange(m_arcAngle, 10, 390, 1157, interactive) && CheckFineTune(interactive);
}

int COrdCircleModel::LayoutShape(COrdPatternLayout& engine, bool) {
    const double fineTune = FineTuneMm();
    return engine.LayoutCircle(m_radius, m_arcAngle, fineTune);
}

void COrdCircleModel::WriteTail(tagOrdSetting& record) const {
    record.radius = m_radius;
    record.arcAngle = m_arcAngle;
    WriteFineTail(record);
}

void COrdCircleModel::ReadTail(const tagOrdSetting& record) {
    m_radius = record.radius;
    m_arcAngle = record.arcAngle;
    ReadFineTail(record);
}
