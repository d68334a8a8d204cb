#pragma once

#include <span>
#include <string>
#include <vector>

#include "embroidery/ColorData.h"
#include "platform/TextCodec.h"

// Columns of the chart colour list: 0 an invisible one, 1 the running number, 2 the colour
// name with its swatch, 3 the thread number (charts only).
enum class ColorListColumns { Chart, CustomColors, CustomColorEditor };

struct ColorListColumn {
    std::u16string title;
    int width = 0;
    bool rightAligned = false;
};

std::vector<ColorListColumn> ColorListColumnsFor(ColorListColumns kind);

// One row of the chart colour list and the colour record it owns.
struct ColorListRow {
    tagColorData color;
    std::u16string number;        // "%3d", from 1 (columns 0 and 1)
    std::u16string name;          // column 2
    std::u16string threadNumber;  // column 3
};

// The rows of the chart colour list and their order.
class CColorChartList {
public:
    explicit CColorChartList(platform::CodePage page) : m_codePage(page) {}

    // Rows from a chart's colours: each keeps its brand and code and shows the brand's thread
    // number.
    void FillFromChart(std::span<const tagColorData> chart);
    // Rows from custom colours: brand 0, code -1, thread number text "-1".
    void FillFromColors(std::span<const tagColorData> colors);
    void Clear() { m_rows.clear(); }

    const std::vector<ColorListRow>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }

    // A click on a column header: the direction turns over and the column is remembered;
    // columns 1 and 3 sort by the numbers their texts start with, column 2 by the text's
    // character codes; other columns leave the order. False when nothing was sorted.
    bool SortByColumn(int column);
    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_sortAscending; }

private:
    ColorListRow MakeRow(const tagColorData& color, std::u16string threadNumber) const;

    platform::CodePage m_codePage;
    std::vector<ColorListRow> m_rows;
    int m_sortColumn = -1;
    bool m_sortAscending = false;
};

// The number a text starts with, after blanks and an optional sign; 0 when there is none.
long long LeadingTextNumber(std::u16string_view text);
