/*
 * Checks how a layer finds its thread code and brand, from the chart index or from a custom
 * colour, and when a design or a group counts as all light. The designs are tiny one-layer ones,
 * so a single colour decides each result.
 */
#include <gtest/gtest.h>

#include "embroidery/ColorCharts.h"
#include "embroidery/EmbData.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/DesignBuilder.h"

using testutil::MakeDesign;
using testutil::Words;

namespace {

// The channels and the brand are narrowed to 8 bits, so a value above 255 would wrap; the thread
// code stays a full int.
tagColorData Rgb(int r, int g, int b, int brand = 0, int code = 0) {
    tagColorData c;
    c.m_red = static_cast<std::uint8_t>(r);
    c.m_green = static_cast<std::uint8_t>(g);
    c.m_blue = static_cast<std::uint8_t>(b);
    c.m_brand = static_cast<std::uint8_t>(brand);
    c.m_threadCode = code;
    return c;
}

std::unique_ptr<CEmbData> DesignWithCustomColour(const tagColorData& c) {
    auto d = MakeDesign(Words().St(1, 1).End());
    // Without this flag the layer would take its colour from the chart index and the custom colour
    // would have no effect.
    d->m_layers[0].m_isCustom = true;
    d->m_layers[0].m_customColor = c;
    return d;
}

}  // namespace

TEST(LayerInfo, ThreadCodeAndBrand) {
    CLayerInfo layer;
    EXPECT_EQ(layer.GetThreadCode(), 2);  // "Any"
    layer.m_colorIndex = 3;
    EXPECT_EQ(layer.GetThreadCode(), g_layerColorChart[3].m_threadCode);
    layer.m_colorIndex = 500;  // outside the chart
    EXPECT_EQ(layer.GetThreadCode(), 2);
    // The fallbacks differ: for the same bad index GetThreadCode answers 2 while the colour itself
    // carries -1.
    EXPECT_EQ(layer.GetColor().m_threadCode, -1);
    EXPECT_EQ(layer.GetBrandNumber(), 0);
    // The index is still 500 here, so the custom colour must win before the index is looked at.
    layer.m_isCustom = true;
    layer.m_customColor = Rgb(1, 2, 3, 17, 1234);
    EXPECT_EQ(layer.GetThreadCode(), 1234);
    EXPECT_EQ(layer.GetBrandNumber(), 17);
}

TEST(IsAllLightColors, EveryChannelMustBeAbove220) {
    // 221 in each channel is the darkest grey that passes; the 220 cases below lower one channel
    // at a time, so a check that skips a channel fails.
    EXPECT_TRUE(DesignWithCustomColour(Rgb(221, 221, 221))->IsAllLightColors());
    EXPECT_TRUE(DesignWithCustomColour(Rgb(255, 255, 255, 9))->IsAllLightColors());
    EXPECT_FALSE(DesignWithCustomColour(Rgb(220, 255, 255))->IsAllLightColors());
    EXPECT_FALSE(DesignWithCustomColour(Rgb(255, 220, 255))->IsAllLightColors());
    EXPECT_FALSE(DesignWithCustomColour(Rgb(255, 255, 220))->IsAllLightColors());
    CEmbData empty;
    // Without layers there is no dark colour either, yet the answer is false.
    EXPECT_FALSE(empty.IsAllLightColors());
    auto chart = MakeDesign(Words().St(1, 1).End());
    chart->m_layers[0].m_colorIndex = 1;  // a chart colour
    const tagColorData& row = g_layerColorChart[1];
    // The expected value is worked out from the chart row, so the test holds for whatever colour
    // that row has.
    EXPECT_EQ(chart->IsAllLightColors(), row.m_red > 220 && row.m_green > 220 && row.m_blue > 220);
}

TEST(IsAllLightColors, GroupNeedsEveryDescendantLight) {
    CEmbGroup g;
    EXPECT_FALSE(g.IsAllLightColors());
    g.AddChild(DesignWithCustomColour(Rgb(240, 240, 240)).release());
    EXPECT_TRUE(g.IsAllLightColors());
    auto inner = std::make_unique<CEmbGroup>();
    inner->AddChild(DesignWithCustomColour(Rgb(250, 250, 250)).release());
    // Kept because release() empties the smart pointer, and the nested group is changed once more
    // after the outer one has it.
    CEmbGroup* innerRaw = inner.get();
    g.AddChild(inner.release());
    EXPECT_TRUE(g.IsAllLightColors());
    // Green 100 is enough to fail. The change is made two levels down without telling g, so g must
    // answer from the tree as it now stands.
    innerRaw->AddChild(DesignWithCustomColour(Rgb(250, 100, 250)).release());
    EXPECT_FALSE(g.IsAllLightColors());
}
