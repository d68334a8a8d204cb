#include "embroidery/LayerInfo.h"

#include "embroidery/ColorCharts.h"

namespace {

// A chart index outside the chart reads as the "Any" row.
const tagColorData& ChartRow(int index) {
    return g_layerColorChart[index >= 0 && index < LAYER_COLOR_CHART_ROWS ? index : 0];
}

}  // namespace

int CLayerInfo::GetThreadCode() const {
    if (m_isCustom) {
        return m_customColor.m_threadCode;
    }
    if (m_colorIndex <= 0 || m_colorIndex >= LAYER_COLOR_CHART_ROWS) {
        return 2;
    }
    return ChartRow(m_colorIndex).m_threadCode;
}

tagColorData CLayerInfo::GetColor() const { return m_isCustom ? m_customColor : ChartRow(m_colorIndex); }
