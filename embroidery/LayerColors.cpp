// The colour queries of layers, designs and groups: the only parts of the design model
// that read the built-in thread chart.
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "embroidery/LayerInfo.h"

extern const tagColorData g_layerColorChart[79];

namespace {

constexpr int kChartRows = 79;

// A chart index outside the chart reads as the "Any" row.
const tagColorData& ChartRow(int index) {
    return g_layerColorChart[index >= 0 && index < kChartRows ? index : 0];
}

bool IsLight(const tagColorData& c) { return c.m_red > 220 && c.m_green > 220 && c.m_blue > 220; }

}  // namespace

int CLayerInfo::GetThreadCode() const {
    if (m_isCustom) {
        return m_customColor.m_threadCode;
    }
    if (m_colorIndex <= 0 || m_colorIndex >= kChartRows) {
        return 2;
    }
    return ChartRow(m_colorIndex).m_threadCode;
}

tagColorData CLayerInfo::GetColor() const { return m_isCustom ? m_customColor : ChartRow(m_colorIndex); }

bool CEmbData::IsAllLightColors() const {
    auto layers = Layers();
    if (layers.empty()) {
        return false;
    }
    for (const CLayerInfo& layer : layers) {
        if (!IsLight(layer.GetColor())) {
            return false;
        }
    }
    return true;
}

bool CEmbGroup::IsAllLightColors() const {
    if (m_children.empty()) {
        return false;
    }
    for (const CEmbNode* child : m_children) {
        const CEmbNode* node = child;
        bool light = false;
        if (node->m_nodeKind == EMB_NODE_GROUP) {
            light = static_cast<const CEmbGroup*>(node)->IsAllLightColors();
        } else {
            light = static_cast<const CEmbData*>(node)->IsAllLightColors();
        }
        if (!light) {
            return false;
        }
    }
    return true;
}
