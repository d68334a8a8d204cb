/*
 * Fits a line to the hoop by letting FitLayout call LayoutLine with varying lengths, and settles
 * afterwards whether the finished image is turned upright.
 */
#include "Brodaline/shapeconv/OrdLineModel.h"

#include <algorithm>

COrdLineModel::COrdLineModel(std::int32_t shapeType) : COrdShapeModel(shapeType) {
    m_designWidthMm = 100;
    m_designHeightMm = 100;
}

void COrdLineModel::SetHoop(int hoopWidth, int hoopHeight) {
    COrdShapeModel::SetHoop(hoopWidth, hoopHeight);
    m_hoopLimit = std::max(hoopWidth, hoopHeight);
}

int COrdLineModel::LayoutFittedLine(COrdPatternLayout& engine, int mode) {
    if (m_hoopWidth <= 0 || m_hoopHeight <= 0) {
        return 0;  // no document
    }
    // A line exactly as long as the hoop is wide is held to the width even in a taller hoop: 100
    // mm in a hoop of 1000 by 1800 gives a half width of 500, not 900.
    const int limit = m_totalLength * 10 == m_hoopWidth ? m_hoopWidth : m_hoopLimit;
    OrdFitRule rule;
    rule.halfWidth = limit / 2;
    rule.firstPassWhole = true;
    return FitLayout(engine, rule, m_totalLength, 0.0,
                     [&](double length, double) { return engine.LayoutLine(length, mode); });
}

int COrdLineModel::ApplyOrientation(COrdPatternLayout& engine, int length, bool interactive) {
    if (!interactive || length <= 0) {
        return length;
    }
    const int lineLength = m_totalLength * 10;
    // Without a callback the answer counts as yes.
    const auto ask = [&](int message) { return !m_ask || m_ask(message); };
    if (m_orientation == 1) {
        // Agreeing to landscape just leaves the image unturned, since it is laid out horizontally.
        if (m_hoopWidth > m_hoopHeight && lineLength > m_hoopHeight) {
            if (!ask(ORD_MSG_TO_LANDSCAPE)) {
                return -1;
            }
            m_orientation = 0;
        } else {
            engine.RotateQuarterTurn(engine.ImageSize());
        }
    } else if (m_hoopWidth < m_hoopHeight && lineLength > m_hoopWidth) {
        if (!ask(ORD_MSG_TO_PORTRAIT)) {
            return -1;
        }
        engine.RotateQuarterTurn(engine.ImageSize());
        m_orientation = 1;
    }
    // Read again because the quarter turn may have changed the image.
    return engine.ImageSize();
}
