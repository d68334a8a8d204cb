/*
 * Lays a spiral from radius, total angle and spacing, with no fit loop to shrink it. The settings
 * pass CheckShape, ConfigureShape hands over the base line, and LayoutShape builds the image. Only
 * an interactive conversion may then shift the design, so its position can differ from that of a
 * preview.
 */
#include "Brodaline/shapeconv/OrdSpiralModel.h"

#include "Brodaline/shapeconv/OrdPositions.h"

namespace {

int DefaultSpiralRadius(int hoopCode) {
    if (hoopCode < 0) {
        return 0;
    }
    return hoopCode == 30 || hoopCode == 42 ? 20 : 44;  // the 100 x 40 mm hoops
}

}  // namespace

COrdSpiralModel::COrdSpiralModel(int hoopCode) : COrdShapeModel(ORD_SHAPE_SPIRAL), m_radius(DefaultSpiralRadius(hoopCode)) {
    m_designWidthMm = m_radius;
    m_designHeightMm = m_radius;
}

void COrdSpiralModel::OnFileLoaded() { m_baseLineIndex = BaseLineIndexFromStx(m_baseLineIndex); }

bool COrdSpiralModel::CheckShape(bool interactive) {
    // The checks stop at the first failure, so one message is left for one edit. The hoop bound
    // goes from 0.1 mm to mm: a 1000 x 400 hoop allows a radius of 20.
    return CheckRange(m_radius, 18, HoopRadiusLimit() / 10, 1191, interactive) &&
           CheckRange(m_arcAngle, 90, 1080, 1157, interactive) && CheckRange(m_spacing, 8, 30, 1156, interactive);
}

void COrdSpiralModel::ConfigureShape(OrdConversionSettings& settings) const {
    settings.baseLine = OrdBaseLineOfIndex(m_baseLineIndex);
}

int COrdSpiralModel::LayoutShape(COrdPatternLayout& engine, bool interactive) {
    const int length = engine.LayoutSpiral(m_radius, m_arcAngle, m_spacing);
    if (!interactive || length <= 0) {
        return length;
    }
    const EmbExtents e = EngineImageExtents(engine, length);
    const bool outside = m_hoopWidth <= 0 || e.left > m_hoopWidth / 2 || e.right > m_hoopWidth / 2 ||
                         e.up > m_hoopHeight / 2 || e.down > m_hoopHeight / 2;
    // The shift that centres the extents, with its sign: towards the side that reaches less far.
    const int dx = (e.left - e.right) / 2;
    // Left 600 and right 400 in a hoop 1000 wide give dx = 100, which evens both out at 500. A
    // spiral within the hoop stays where it is, even off centre.
    const int dy = (e.down - e.up) / 2;
    if (outside && (dx != 0 || dy != 0)) {
        engine.OffsetStart(length, dx, dy);
    }
    return engine.ImageSize();
}

void COrdSpiralModel::WriteTail(tagOrdSetting& record) const {
    record.radius = m_radius;
    record.arcAngle = m_arcAngle;
    record.spacing = m_spacing;
    record.baseLineIndex = m_baseLineIndex;
}

void COrdSpiralModel::ReadTail(const tagOrdSetting& record) {
    m_radius = record.radius;
    m_arcAngle = record.arcAngle;
    m_spacing = record.spacing;
    m_baseLineIndex = record.baseLineIndex;
}
