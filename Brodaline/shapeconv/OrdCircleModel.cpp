#include "Brodaline/shapeconv/OrdCircleModel.h"

#include <algorithm>

int BaseLineIndexFromStx(int stxBaseLine, int current) {
    return stxBaseLine >= 1 && stxBaseLine <= 3 ? stxBaseLine - 1 : current;
}

bool CheckFineTune(OrdFineTune& fine, OrdModelMessage& message, bool interactive) {
    const int result = fine.Check(interactive);
    if (result == ORD_MSG_FINE_TUNE_EMPTY) {
        message = {ORD_MSG_FINE_TUNE, 0, 0, 1266};
    } else if (result != 0 && interactive) {
        message.control = 1266;
    }
    return result == 0;
}

COrdCircleModel::COrdCircleModel() : COrdShapeModel(ORD_SHAPE_CIRCLE) {}

void COrdCircleModel::SetHoop(int hoopWidth, int hoopHeight) {
    COrdShapeModel::SetHoop(hoopWidth, hoopHeight);
    m_radiusLimit = std::min(hoopWidth, hoopHeight) / 2;
}

void COrdCircleModel::OnFileLoaded() {
    m_baseLineIndex = BaseLineIndexFromStx(StxBaseLine(), m_baseLineIndex);
    m_fine.Reset();
}

bool COrdCircleModel::CheckShape(bool interactive) {
    return CheckRange(m_radius, 10, m_radiusLimit / 10, 1191, interactive) &&
           CheckRange(m_arcAngle, 10, 390, 1157, interactive) && CheckFineTune(m_fine, m_message, interactive);
}

int COrdCircleModel::LayoutShape(COrdPatternLayout& engine, bool) {
    engine.m_baseLine = m_baseLineIndex + 1;
    return engine.LayoutCircle(m_radius, m_arcAngle, m_fine.m_fineTune / 10.0);
}

void COrdCircleModel::WriteTail(tagOrdSetting& record) const {
    record.radius = m_radius;
    record.arcAngle = m_arcAngle;
    record.baseLineIndex = m_baseLineIndex;
    record.reserved = 0;
    record.fineTune = m_fine.m_fineTune / 10.0;
}

void COrdCircleModel::ReadTail(const tagOrdSetting& record) {
    m_radius = record.radius;
    m_arcAngle = record.arcAngle;
    m_baseLineIndex = record.baseLineIndex;
    m_fine.Restore(record.fineTune);
}
