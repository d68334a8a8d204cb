/*
 * Pins the texts and orderings shown for thread colours: the four lines FormatLayerItemText builds
 * for a layer, and the rows, sort state and column widths behind CColorChartList. Small builders
 * turn a brand, code and name into a layer or colour. The list tests keep calling one list object,
 * so each expectation depends on the fills and sorts before it.
 */
#include <gtest/gtest.h>

#include "Brodaline/app/ColorChartList.h"
#include "Brodaline/app/ColorLayerText.h"

namespace {

using platform::CodePage;

// The brand is narrowed to eight bits, so keep it within 0 to 255. The thread code keeps its sign,
// so -1 can stand for a colour without a number.
CLayerInfo Custom(int brand, int code, const char* name) {
    CLayerInfo layer;
    layer.m_isCustom = true;
    layer.m_customColor.m_brand = static_cast<std::uint8_t>(brand);
    layer.m_customColor.m_threadCode = code;
    layer.m_customColor.SetName(name);
    return layer;
}

CLayerInfo Chart(int index) {
    CLayerInfo layer;
    layer.m_colorIndex = index;
    return layer;
}

// Takes the code before the brand, the reverse of Custom. Both are plain ints, so swapped
// arguments still compile.
tagColorData Colour(int code, int brand, const char* name) {
    tagColorData color;
    color.m_threadCode = code;
    color.m_brand = static_cast<std::uint8_t>(brand);
    color.SetName(name);
    return color;
}

} // namespace

// The layer number is padded to two digits but not cut: 1 gives 01 and 100 stays 100. A missing
// number gives an empty line without the leading space, and an ampersand in a name is doubled.
TEST(ColorLayerText, FourLinesFromTheLayersColour) {
    struct Case {
        int number;
        CLayerInfo layer;
        std::array<std::u16string, 4> lines;
    } cases[] = {
        {1, Chart(3), {u"Layer : 01", u" ORVANE Polyester", u" 204", u" Yellow"}},
        {12, Chart(0), {u"Layer : 12", u" ORVANE Polyester", u" 002", u" Any"}},
        {2, Custom(0, -1, "Red & Blue"), {u"Layer : 02", u" Custom Color", u"", u" Red && Blue"}},
        {3, Custom(0, -1, ""), {u"Layer : 03", u" Custom Color", u"", u""}},
        {4, Custom(9, 204, ""), {u"Layer : 04", u" ORVANE Polyester", u" 204", u" Yellow"}},  // name by code
        {5, Custom(9, 204, "Lemon"), {u"Layer : 05", u" ORVANE Polyester", u" 204", u" Lemon"}},
        {6, Custom(10, 9999, "Snow"), {u"Layer : 06", u" Feldwin Rayon", u" SB", u" Snow"}},
        {7, Custom(3, 12345, "Deep"), {u"Layer : 07", u" Coats Sylko - Global - polyester", u"", u" Deep"}},
        {8, Custom(254, 1, "Tick"), {u"Layer : 08", u" ", u" 1", u" Tick"}},  // no brand name above 36
        {100, Custom(31, 7, "Moss"), {u"Layer : 100", u" Set 2", u" 007", u" Moss"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatLayerItemText(c.number, c.layer, CodePage::Cp1252), c.lines) << c.number;
    }
}

TEST(ColorChartList, ChartRowsShowRunningNumbersAndTheBrandsThreadNumbers) {
    const std::vector<tagColorData> chart{Colour(204, 9, "Yellow"), Colour(9004, 5, "Khaki"), Colour(-1, 4, "")};
    CColorChartList list(CodePage::Cp1252);
    list.FillFromChart(chart);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Rows()[0].number, u"  1");
    EXPECT_EQ(list.Rows()[0].threadNumber, u"204");
    // Code 9004 of brand 5 shows as K37, so the text comes from a lookup by brand and not from the
    // digits of the code.
    EXPECT_EQ(list.Rows()[1].threadNumber, u"K37");
    EXPECT_EQ(list.Rows()[2].threadNumber, u"") << "no number for a negative code";
    EXPECT_EQ(list.Rows()[1].color, chart[1]) << "the row keeps brand and code";

    // The second fill replaces the rows. The name survives, but code and brand become -1 and 0,
    // and here -1 is printed instead of left blank.
    list.FillFromColors(chart);
    EXPECT_EQ(list.Rows()[0].color.m_threadCode, -1);
    EXPECT_EQ(list.Rows()[0].color.m_brand, 0);
    EXPECT_EQ(list.Rows()[0].threadNumber, u"-1");
    EXPECT_EQ(list.Rows()[0].name, u"Yellow");
}

TEST(ColorChartList, HeaderClicksSortByNumberOrTextAndTurnTheDirection) {
    const std::vector<tagColorData> chart{Colour(10, 1, "beta"), Colour(2, 1, "Alpha"), Colour(300, 1, "alpha")};
    CColorChartList list(CodePage::Cp1252);
    list.FillFromChart(chart);
    // Reads the rows through a reference at each call, so it reports the order after the latest
    // sort.
    auto names = [&] {
        std::u16string out;
        for (const auto& row : list.Rows()) out += row.name + u",";
        return out;
    };
    EXPECT_TRUE(list.SortByColumn(3));  // "0010", "0002", "0300" by number
    EXPECT_TRUE(list.SortAscending());
    EXPECT_EQ(names(), u"Alpha,beta,alpha,");
    EXPECT_TRUE(list.SortByColumn(3));
    EXPECT_EQ(names(), u"alpha,beta,Alpha,");
    // The direction turns on a change of column too: this third click is ascending again after the
    // descending second one.
    EXPECT_TRUE(list.SortByColumn(2));  // character codes: upper case first
    EXPECT_EQ(names(), u"Alpha,alpha,beta,");
    EXPECT_TRUE(list.SortByColumn(1));  // running numbers "  1".."  3", descending now
    EXPECT_EQ(names(), u"alpha,Alpha,beta,");
    // Column 0 is refused and the order stays, yet SortColumn still reports 0 afterwards.
    EXPECT_FALSE(list.SortByColumn(0));
    EXPECT_EQ(list.SortColumn(), 0);
    EXPECT_EQ(names(), u"alpha,Alpha,beta,");

    // Leading spaces and a minus sign are accepted and reading stops at the first other character;
    // text that starts with a letter counts as 0.
    EXPECT_EQ(LeadingTextNumber(u"  42x"), 42);
    EXPECT_EQ(LeadingTextNumber(u"-1"), -1);
    EXPECT_EQ(LeadingTextNumber(u"B1234"), 0);
}

TEST(ColorChartList, ColumnsOfTheThreeLists) {
    const auto chart = ColorListColumnsFor(ColorListColumns::Chart);
    ASSERT_EQ(chart.size(), 4u);
    EXPECT_EQ(chart[0].width, 0);
    EXPECT_EQ(chart[1].width, 30);
    EXPECT_TRUE(chart[1].rightAligned);
    EXPECT_EQ(chart[2].title, u"Color Name");
    EXPECT_EQ(chart[2].width, 140);
    EXPECT_EQ(chart[3].title, u"No.");
    const auto custom = ColorListColumnsFor(ColorListColumns::CustomColors);
    ASSERT_EQ(custom.size(), 3u);
    EXPECT_EQ(custom[2].width, 190);
    EXPECT_EQ(ColorListColumnsFor(ColorListColumns::CustomColorEditor)[2].width, 160);
}
