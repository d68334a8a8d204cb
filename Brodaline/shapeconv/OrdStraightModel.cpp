/*
 * Lays a straight line either as a number of cycles (mode 1) or fitted to a total length, then
 * applies the orientation. WriteBack derives the setting that was not entered from the result, so
 * both edits agree after a preview. It also counts the cycle limit that a later interactive check
 * uses.
 */
#include "Brodaline/shapeconv/OrdStraightModel.h"

#include "Brodaline/shapeconv/OrdPositions.h"

COrdStraightModel::COrdStraightModel() : COrdLineModel(ORD_SHAPE_STRAIGHT) {}

void COrdStraightModel::OnFileLoaded() { m_baseLineChoice = BaseLineIndexFromStx(m_baseLineChoice); }

bool COrdStraightModel::CheckShape(bool interactive) {
    if (m_lengthMode == 1) {
        // A preview lays whatever number of cycles the edit holds.
        return !interactive || CheckRange(m_cycles, 1, m_maxCycles, 1177, interactive);
    }
    return CheckRange(m_totalLength, 10, m_hoopLimit / 10, 1154, interactive);
}

void COrdStraightModel::ConfigureShape(OrdConversionSettings& settings) const {
    settings.baseLine = OrdBaseLineOfIndex(m_baseLineChoice);
}

int COrdStraightModel::LayoutShape(COrdPatternLayout& engine, bool interactive) {
    if (m_hoopWidth <= 0 || m_hoopHeight <= 0) {
        // 0 reports that no image was made, as there is no hoop to place the line in.
        return 0;
    }
    const int length = m_lengthMode == 1 ? engine.LayoutCycles(m_cycles) : LayoutFittedLine(engine, 0);
    return ApplyOrientation(engine, length, interactive);
}

void COrdStraightModel::WriteBack(COrdPatternLayout& engine, int widthMm, int) {
    if (m_lengthMode == 1) {
        m_totalLength = widthMm;
    } else {
        m_cycles = engine.CountLineRepeats(m_totalLength);
    }
    // Counted in both modes, since the limit depends on the pattern and hoop, not on the entered
    // length.
    m_maxCycles = engine.CountLineRepeats(m_hoopLimit / 10);
}

void COrdStraightModel::WriteTail(tagOrdSetting& record) const {
    record.lengthMode = m_lengthMode;
    record.totalLength = m_totalLength;
    record.cycles = m_cycles;
    record.baseLineChoice = m_baseLineChoice;
    record.orientation = m_orientation;
}

void COrdStraightModel::ReadTail(const tagOrdSetting& record) {
    m_lengthMode = record.lengthMode;
    m_totalLength = record.totalLength;
    m_cycles = record.cycles;
    m_baseLineChoice = record.baseLineChoice;
    m_orientation = record.orientation;
}
