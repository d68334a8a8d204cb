#pragma once

#include <cstdint>

#include "embroidery/ColorData.h"

// One colour layer of a design: a row of the built-in chart (0..78, 0 = "Any") or a custom
// colour, a thread type code, and where the layer starts in the stitch words.
class CLayerInfo {
public:
    std::int32_t m_colorIndex = 0;
    std::int32_t m_threadType = 13;
    bool m_isCustom = false;
    tagColorData m_customColor{};  // byte 3 of the colour holds the thread brand number
    std::int32_t m_firstStitch = 0;  // index of the colour-change word that opens the layer
    std::int32_t m_startX = 0;       // running position at that word, from the design origin
    std::int32_t m_startY = 0;

    CLayerInfo() = default;
    CLayerInfo(const CLayerInfo&) = default;
    CLayerInfo& operator=(const CLayerInfo&) = default;
    virtual ~CLayerInfo() = default;

    // The custom colour's thread code when custom; otherwise the chart row's (2 for "Any").
    int GetThreadCode() const;
    // The brand number of the custom colour; 0 for a chart colour.
    int GetBrandNumber() const { return m_isCustom ? m_customColor.m_brand : 0; }
    // The colour of the layer: the custom colour when custom, else the chart row (a chart
    // index outside the chart reads as the "Any" row).
    tagColorData GetColor() const;
};
