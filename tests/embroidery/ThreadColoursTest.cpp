/*
 * Pins the built-in thread colour charts and brand table, the 40-byte stored form of a colour, and
 * the texts made from thread codes. The layer chart is the base: the thread chart equals it from
 * row 1 on, so the same colour sits one index lower there, while the code lookup answers with
 * layer chart indices. A colour written through the binary writer must come back equal from the
 * reader. Name lookup depends on the state of CEmbThread: a filled m_colors replaces the chart,
 * and an empty one stays empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "embroidery/ColorCharts.h"
#include "embroidery/EmbThread.h"
#include "embroidery/ThreadBrandEntry.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

TEST(ColorCharts, LayerChartHasAnyRowAndSeventyEightUniqueCodes) {
    ASSERT_EQ(std::size(g_layerColorChart), 79u);
    const tagColorData& any = g_layerColorChart[0];
    EXPECT_EQ(any.Name(), "Any");
    EXPECT_EQ(any.m_threadCode, -1);
    EXPECT_EQ(any.Rgb(), 0u);

    std::set<int> codes;
    for (int i = 1; i < LAYER_COLOR_CHART_ROWS; ++i) {
        const tagColorData& row = g_layerColorChart[i];
        EXPECT_EQ(row.m_brand, 0) << i;
        EXPECT_FALSE(row.Name().empty()) << i;
        EXPECT_TRUE(row.m_threadCode == 1 || row.m_threadCode == 2 || row.m_threadCode == 3 ||
                    (row.m_threadCode >= 201 && row.m_threadCode <= 275))
            << i;
        codes.insert(row.m_threadCode);
    }
    // The codes allowed above are 1 to 3 and 201 to 275, 3 + 75 = 78 in total. With 78 distinct
    // values in the set, each allowed code is used exactly once, so a lookup by code has one
    // answer.
    EXPECT_EQ(codes.size(), 78u);
    EXPECT_EQ(codes.count(-1), 0u);
}

TEST(ColorCharts, ThreadChartIsTheLayerChartWithoutAnyByteForByte) {
    ASSERT_EQ(std::size(g_threadColorChart), 78u);
    // Compares raw memory, so even the bytes behind the end of each name must match, which a
    // comparison by Name() would not notice.
    EXPECT_EQ(std::memcmp(g_threadColorChart.data(), g_layerColorChart + 1, g_threadColorChart.size_bytes()), 0);
}

TEST(ColorCharts, KnownRows) {
    struct Case { int index, code, red, green, blue; const char* name; };
    const Case cases[] = {
        {1, 2, 0, 0, 0, "Black"},          {2, 1, 255, 255, 255, "White"},
        {3, 204, 255, 255, 23, "Yellow"},  {13, 3, 228, 195, 93, "Gold"},
        {51, 253, 255, 255, 242, "Ivory White"}, {78, 224, 227, 172, 129, "Bamboo"},
    };
    for (const Case& c : cases) {
        const tagColorData& row = g_layerColorChart[c.index];
        EXPECT_EQ(row.m_threadCode, c.code) << c.index;
        EXPECT_EQ(row.Rgb(), MakeColorRef(c.red, c.green, c.blue)) << c.index;
        EXPECT_EQ(row.Name(), c.name) << c.index;
    }
    // Chart index 3 and thread chart row 2 are the same colour.
    EXPECT_EQ(g_layerColorChart[3], g_threadColorChart[2]);
    EXPECT_EQ(FindChartIndexByThreadCode(204), 3);
    EXPECT_EQ(FindChartIndexByThreadCode(224), 78);
    // The "Any" row carries code -1 but is not a match: the lookup returns -1 for "not found", and
    // not index 0.
    EXPECT_EQ(FindChartIndexByThreadCode(-1), -1);
    EXPECT_EQ(FindChartIndexByThreadCode(0), -1);
}

TEST(ThreadBrands, ThirtySevenNumberedRows) {
    ASSERT_EQ(std::size(g_threadBrands), 37u);
    std::set<std::u16string> titles;
    for (int i = 0; i < THREAD_BRAND_COUNT; ++i) {
        // A brand number doubles as the subscript of its row, so inserting or reordering rows
        // would change what existing numbers refer to.
        EXPECT_EQ(g_threadBrands[i].m_number, i);
        titles.insert(g_threadBrands[i].m_chartTitle);
    }
    EXPECT_EQ(titles.size(), 37u);
    EXPECT_EQ(std::u16string(g_threadBrands[0].m_chartTitle), u"default");
    EXPECT_EQ(std::u16string(g_threadBrands[0].m_displayName), u"Orvane");
    // The quilting titles keep their two spaces before the weight.
    EXPECT_EQ(std::u16string(g_threadBrands[23].m_chartTitle), u"R-A Quilting  25wt Cotton");
    EXPECT_EQ(std::u16string(g_threadBrands[28].m_displayName), u"G\u00FCtermann SULKY Rayon");
    EXPECT_EQ(std::u16string(g_threadBrands[36].m_displayName), u"Iris UltraBrite Polyester");
}

TEST(ColorData, StoredFormIsFortyBytesFieldByField) {
    tagColorData c;
    c.m_red = 1;
    c.m_green = 2;
    c.m_blue = 3;
    c.m_brand = 254;
    c.m_threadCode = -2;
    c.SetName("Tick");
    platform::BinaryWriter w;
    WriteColorData(w, c);
    ASSERT_EQ(w.Size(), 40u);
    const auto& b = w.Data();
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[3], 254);
    // The code follows the four single bytes as a little-endian 32-bit integer: -2 is 0xFFFFFFFE,
    // stored as FE FF FF FF in bytes 4 to 7. The name takes the remaining 32 bytes from offset 8.
    EXPECT_EQ(b[4], 0xFE);
    EXPECT_EQ(b[7], 0xFF);
    EXPECT_EQ(b[8], 'T');
    EXPECT_EQ(b[12], 0);
    platform::BinaryReader r(b);
    EXPECT_EQ(ReadColorData(r), c);
    // One byte short of a full record must throw, not yield a colour with a partly read name.
    platform::BinaryReader shortReader(b.data(), 39);
    EXPECT_THROW(ReadColorData(shortReader), platform::FormatError);
}

TEST(ColorData, NameIsCutToThirtyOneBytesAndReadWithoutTerminator) {
    tagColorData c;
    c.SetName(std::string(40, 'x'));
    // Setting a name keeps the last of the 32 bytes for the terminator, so 40 characters become
    // 31. Reading must also stop at the end of the field, since a stored name may fill all 32.
    EXPECT_EQ(c.Name().size(), 31u);
    std::memset(c.m_name, 'y', sizeof c.m_name);  // a stored name with no NUL
    EXPECT_EQ(c.Name().size(), 32u);
}

TEST(EmbThread, FormatThreadNumber) {
    struct Case { int brand, code; bool ok; const char16_t* text; };
    // Padding and prefixes depend on both brand and code, so the cases sit on either side of a
    // switch: brand 2 gives three digits at 15 but four at 16, and brand 22 drops its N between
    // 3918 and 3919. Brands without a rule, such as 99, print the plain number.
    const Case cases[] = {
        {1, 4117, true, u"04117"}, {1, 7, true, u"0007"},    {1, 449, true, u"449"},
        {2, 15, true, u"015"},     {2, 16, true, u"0016"},   {3, 1234, true, u"B1234"},
        {3, 12345, false, u""},    {3, 0, true, u"B0"},      {4, 5, true, u"0005"},
        {5, 9001, true, u"358s"},  {5, 9004, true, u"K37"},  {5, 9009, true, u"Y52"},
        {5, 9010, true, u"9010"},  {7, 145, true, u"145"},   {7, 146, true, u"0146"},
        {8, 5, true, u"005"},      {35, 5, true, u"005"},    {10, 0, true, u"SB"},
        {10, 9999, true, u"SB"},   {10, 5, true, u"0005"},   {22, 3918, true, u"N3918"},
        {22, 3919, true, u"3919"}, {36, 7, true, u"7"},      {0, 7, true, u"7"},
        {99, 7, true, u"7"},       {1, -1, false, u""},      {10, -1, false, u""},
    };
    for (const Case& c : cases) {
        // Starting from a non-empty text shows that a refused code clears the output and does not
        // leave the old value there.
        std::u16string out = u"stale";
        EXPECT_EQ(CEmbThread::FormatThreadNumber(c.brand, c.code, out), c.ok)
            << c.brand << "/" << c.code;
        EXPECT_EQ(out, c.text) << c.brand << "/" << c.code;
    }
}

TEST(EmbThread, GetColorNameUsesAScratchCopyOfTheChart) {
    CEmbThread thread;
    std::u16string out;
    EXPECT_TRUE(thread.GetColorName(204, out));
    EXPECT_EQ(out, u"Yellow");
    EXPECT_TRUE(thread.m_colors.empty());
    EXPECT_FALSE(thread.GetColorName(-1, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(thread.GetColorName(0, out));

    // An array the owner filled is searched unchanged and kept.
    tagColorData own;
    // Code 0 is absent from the chart, so finding it proves that the owner's array was searched.
    // Code 204 is in the chart and must now fail, because there is no fallback once the array has
    // entries.
    own.m_threadCode = 0;
    own.SetName("Own");
    thread.m_colors.push_back(own);
    EXPECT_TRUE(thread.GetColorName(0, out));
    EXPECT_EQ(out, u"Own");
    EXPECT_FALSE(thread.GetColorName(204, out));
    EXPECT_EQ(thread.m_colors.size(), 1u);
}
