/*
 * Turns a tapering line's length, end choices and angles into conversion settings and record
 * fields. CheckShape limits the values, ConfigureShape translates them for the engine, and
 * LayoutShape fits the line before orienting it. WriteTail and ReadTail must stay in step, as they
 * carry the same fields to and from the record.
 */
#include "Brodaline/shapeconv/OrdTaperingModel.h"

COrdTaperingModel::COrdTaperingModel() : COrdLineModel(ORD_SHAPE_TAPERING) {}

bool COrdTaperingModel::CheckShape(bool interactive) {
    return CheckRange(m_totalLength, 10, m_hoopLimit / 10, 1154, interactive) &&
           CheckRange(m_startAngle, 10, 80, 1187, interactive) && CheckRange(m_endAngle, 10, 80, 1182, interactive);
}

void COrdTaperingModel::ConfigureShape(OrdConversionSettings& settings) const {
    settings.baseLine = 2;
    const bool startNone = m_startTaperChoice == ORD_TAPER_NONE;
    const bool endNone = m_endTaperChoice == ORD_TAPER_NONE;
    // Choices count from 0 and kinds from 1, so choice 2 becomes kind 3. ORD_TAPER_NONE would
    // become 4, outside the kinds TaperPivot knows, and is sent as kind 1 at 90 degrees instead.
    settings.taper.startKind = startNone ? 1 : m_startTaperChoice + 1;
    settings.taper.startAngle = startNone ? 90.0 : m_startAngle;
    settings.taper.endKind = endNone ? 1 : m_endTaperChoice + 1;
    settings.taper.endAngle = endNone ? 90.0 : m_endAngle;
}

int COrdTaperingModel::LayoutShape(COrdPatternLayout& engine, bool interactive) {
    return ApplyOrientation(engine, LayoutFittedLine(engine, 2), interactive);
}

void COrdTaperingModel::WriteTail(tagOrdSetting& record) const {
    record.totalLength = m_totalLength;
    record.reserved = 0;
    record.startAngle = m_startAngle;
    record.startTaperChoice = m_startTaperChoice;
    record.endAngle = m_endAngle;
    record.endTaperChoice = m_endTaperChoice;
    record.orientation = m_orientation;
}

void COrdTaperingModel::ReadTail(const tagOrdSetting& record) {
    m_totalLength = record.totalLength;
    m_startAngle = record.startAngle;
    m_startTaperChoice = record.startTaperChoice;
    m_endAngle = record.endAngle;
    m_endTaperChoice = record.endTaperChoice;
    m_orientation = record.orientation;
}
