/*
 * Builds the rows of a colour list and sorts them by a column. Both fill methods empty the rows
 * and pass each colour through MakeRow, which numbers it from the count of rows already there, so
 * a row has to be appended before the next one is made. Sorting moves whole rows together with
 * their numbers, so ordering by the number column can bring back the order of filling.
 */
#include "Brodaline/app/ColorChartList.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Brodaline/app/ColorNames.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "embroidery/EmbThread.h"

namespace {

// Positions in the columns built by ColorListColumnsFor; the thread number column exists only for
// the Chart kind.
constexpr int kNumberColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kThreadNumberColumn = 3;

std::u16string RunningNumber(int number) {
    char text[16];
    // Pads to three places, so 7 gets two blanks in front, which LeadingTextNumber skips when the
    // column is sorted.
    std::snprintf(text, sizeof text, "%3d", number);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

} // namespace

std::vector<ColorListColumn> ColorListColumnsFor(ColorListColumns kind) {
    std::vector<ColorListColumn> columns{{u"", 0, true}, {u"", 30, true}};
    switch (kind) {
    case ColorListColumns::Chart:
        columns.push_back({LoadResString(IDS_COLOR_NAME), 140, false});
        columns.push_back({LoadResString(IDS_THREAD_NUMBER), 50, false});
        break;
    case ColorListColumns::CustomColors:
        columns.push_back({LoadResString(IDS_COLOR_NAME), 190, false});
        break;
    case ColorListColumns::CustomColorEditor:
        columns.push_back({LoadResString(IDS_COLOR_NAME), 160, false});
        break;
    }
    return columns;
}

long long LeadingTextNumber(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Capping after each digit keeps the product within long long however long the text is:
        // 99999999999 ends as 2147483647. Text without leading digits gives 0.
        value = std::min<long long>(value * 10 + (text[i] - u'0'), INT32_MAX);
    }
    return negative ? -value : value;
}

ColorListRow CColorChartList::MakeRow(const tagColorData& color, std::u16string threadNumber) const {
    ColorListRow row;
    row.color = color;
    row.number = RunningNumber(static_cast<int>(m_rows.size()) + 1);
    row.name = ColorNameText(color, m_codePage);
    row.threadNumber = std::move(threadNumber);
    return row;
}

void CColorChartList::FillFromChart(std::span<const tagColorData> chart) {
    m_rows.clear();
    m_rows.reserve(chart.size());
    for (const tagColorData& color : chart) {
        std::u16string threadNumber;
        CEmbThread::FormatThreadNumber(color.m_brand, color.m_threadCode, threadNumber);
        m_rows.push_back(MakeRow(color, std::move(threadNumber)));
    }
}

void CColorChartList::FillFromColors(std::span<const tagColorData> colors) {
    m_rows.clear();
    m_rows.reserve(colors.size());
    for (const tagColorData& source : colors) {
        // A fresh record takes over only the red, green and blue values and the name; brand 0 and
        // code -1 stand in for those of the source.
        tagColorData color;
        color.m_red = source.m_red;
        color.m_green = source.m_green;
        color.m_blue = source.m_blue;
        color.m_brand = 0;
        color.m_threadCode = -1;
        SetColorName(color, ColorNameText(source, m_codePage), m_codePage);
        m_rows.push_back(MakeRow(color, u"-1"));
    }
}

bool CColorChartList::SortByColumn(int column) {
    // The direction flips on each call, also when the column changes, and filling the list does
    // not reset it.
    m_sortAscending = !m_sortAscending;
    m_sortColumn = column;
    const bool ascending = m_sortAscending;
    // Descending order swaps the operands instead of negating the result, so equal values still
    // count as equal and the stable sort keeps their order.
    auto ordered = [ascending](const auto& a, const auto& b) { return ascending ? a < b : b < a; };
    switch (column) {
    case kNumberColumn:
    case kThreadNumberColumn:
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const ColorListRow& a, const ColorListRow& b) {
            const auto& ta = column == kNumberColumn ? a.number : a.threadNumber;
            const auto& tb = column == kNumberColumn ? b.number : b.threadNumber;
            return ordered(LeadingTextNumber(ta), LeadingTextNumber(tb));
        });
        return true;
    case kNameColumn:
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&](const ColorListRow& a, const ColorListRow& b) { return ordered(a.name, b.name); });
        return true;
    default:
        return false;
    }
}
