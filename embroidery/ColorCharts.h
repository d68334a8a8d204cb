#pragma once

#include <span>

#include "embroidery/ColorData.h"

constexpr int LAYER_COLOR_CHART_ROWS = 79;
constexpr int THREAD_COLOR_CHART_ROWS = 78;

// The built-in chart of 78 thread colours led by the "Any" row (code -1, black); indexed by
// a colour layer's chart index 0..78.
extern const tagColorData g_layerColorChart[LAYER_COLOR_CHART_ROWS];
// The same 78 colours without "Any": a view of the layer chart in which row r is chart index
// r + 1. Searched by thread code.
inline constexpr std::span<const tagColorData, THREAD_COLOR_CHART_ROWS> g_threadColorChart{g_layerColorChart + 1,
                                                                                        THREAD_COLOR_CHART_ROWS};

// Chart index (1..78) of the colour with this thread code, or -1 when no row has it: a
// linear search of g_threadColorChart whose hit at row r stands for chart index r + 1.
inline int FindChartIndexByThreadCode(int threadCode) {
    for (int r = 0; r < THREAD_COLOR_CHART_ROWS; ++r) {
        if (g_threadColorChart[r].m_threadCode == threadCode) {
            return r + 1;
        }
    }
    return -1;
}
