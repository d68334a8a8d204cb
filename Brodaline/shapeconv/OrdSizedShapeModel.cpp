/*
 * Reduces a width, height or length setting to one length, lays the shape with it and shrinks it
 * until the design fits the hoop. The order matters: SetHoop fixes the longest length, then
 * MeasureLimits converts the loaded pattern at both ends of the length range, and CheckSize tests
 * entries against those results. After a non-interactive conversion WriteBack fills in the sizes
 * that were not entered.
 */
#include "Brodaline/shapeconv/OrdSizedShapeModel.h"

#include <cmath>

#include "Brodaline/shapeconv/OrdShapeTables.h"

COrdSizedShapeModel::COrdSizedShapeModel(std::int32_t shapeType) : COrdShapeModel(shapeType) {}

void COrdSizedShapeModel::SetHoop(int hoopWidth, int hoopHeight) {
    COrdShapeModel::SetHoop(hoopWidth, hoopHeight);
    m_hoopLimit = GetShapeAspect(m_shapeType, hoopWidth, hoopHeight);
}

void COrdSizedShapeModel::MeasureLimits() {
    std::tie(m_minWidth, m_minHeight) = MeasureShape(10);
    // The limit is in 0.1 mm and lengths are in mm, so 577 is measured as 57. A later SetHoop
    // needs a new measurement.
    std::tie(m_maxWidth, m_maxHeight) = MeasureShape(m_hoopLimit / 10);
}

std::pair<int, int> COrdSizedShapeModel::MeasureShape(int length) {
    const int kind = m_sizeKind, sizeLength = m_sizeLength, width = m_sizeWidth, height = m_sizeHeight;
    m_sizeLength = length;
    // The length kind keeps CheckSize away from the width and height limits, which this very call
    // may be measuring, and makes WriteBack store both measured sizes. The four settings saved
    // above are put back even when the conversion fails.
    m_sizeKind = ORD_SIZE_LENGTH;
    std::pair<int, int> size{0, 0};
    if (!ConvertPattern(false).empty()) {
        size = {m_sizeWidth, m_sizeHeight};  // the write-back of a length conversion
    }
    m_sizeKind = kind;
    m_sizeLength = sizeLength;
    m_sizeWidth = width;
    m_sizeHeight = height;
    return size;
}

bool COrdSizedShapeModel::CheckSize(bool interactive) {
    switch (m_sizeKind) {
    case ORD_SIZE_WIDTH:
        return CheckRange(m_sizeWidth, m_minWidth, m_maxWidth, 1171, interactive);
    case ORD_SIZE_HEIGHT:
        return CheckRange(m_sizeHeight, m_minHeight, m_maxHeight, 1172, interactive);
    case ORD_SIZE_LENGTH:
        return CheckRange(m_sizeLength, 10, m_hoopLimit / 10, 1154, interactive);
    default:
        return true;
    }
}

int COrdSizedShapeModel::LayoutShape(COrdPatternLayout& engine, bool interactive) {
    double length = m_sizeLength;
    if (m_sizeKind == ORD_SIZE_WIDTH || m_sizeKind == ORD_SIZE_HEIGHT) {
        length = m_sizeKind == ORD_SIZE_WIDTH ? LengthFromSize(engine, m_sizeWidth, 0, interactive)
                                              : LengthFromSize(engine, 0, m_sizeHeight, interactive);
        // The setting keeps whole mm while the layout gets the exact value: 61.8 is stored as 62
        // but laid as 61.8.
        m_sizeLength = static_cast<int>(std::round(length));
    }
    OrdFitRule rule = HoopFitRule();
    rule.oneSize = true;
    return FitLayout(engine, rule, length, 0.0, [&](double size, double) { return LayoutLength(engine, size); });
}

void COrdSizedShapeModel::WriteBack(COrdPatternLayout&, int widthMm, int heightMm) {
    switch (m_sizeKind) {
    case ORD_SIZE_WIDTH:
        SnapLengthAtLimits(m_sizeWidth, m_minWidth, m_maxWidth);
        m_sizeHeight = heightMm;
        break;
    case ORD_SIZE_HEIGHT:
        SnapLengthAtLimits(m_sizeHeight, m_minHeight, m_maxHeight);
        m_sizeWidth = widthMm;
        break;
    case ORD_SIZE_LENGTH:
        m_sizeWidth = widthMm;
        m_sizeHeight = heightMm;
        break;
    default:
        break;
    }
}

void COrdSizedShapeModel::SnapLengthAtLimits(int size, int minSize, int maxSize) {
    // The length computed from a size can differ from the one that was measured at a limit, so the
    // known length replaces it. If both limits are equal, the longer length wins.
    if (size == maxSize) {
        m_sizeLength = m_hoopLimit / 10;
    } else if (size == minSize) {
        m_sizeLength = 10;
    }
}

void COrdSizedShapeModel::WriteSizeTail(tagOrdSetting& record) const {
    record.sizeKind = m_sizeKind;
    record.width = m_sizeWidth;
    record.height = m_sizeHeight;
    record.sizeLength = m_sizeLength;
}

void COrdSizedShapeModel::ReadSizeTail(const tagOrdSetting& record) {
    m_sizeKind = record.sizeKind;
    m_sizeWidth = record.width;
    m_sizeHeight = record.height;
    m_sizeLength = record.sizeLength;
}
