#pragma once

// One thread brand whose chart the colour dialogs offer. The number is the brand number of
// tagColorData; the chart file title is the name, without extension, of a "*.tch" file in
// the DataFiles folder.
struct ThreadBrandEntry {
    int m_number;
    const char16_t* m_chartTitle;
    const char16_t* m_displayName;
};

constexpr int THREAD_BRAND_COUNT = 37;

// Brands 0..36 in order; row 0 is the built-in chart.
extern const ThreadBrandEntry g_threadBrands[THREAD_BRAND_COUNT];
