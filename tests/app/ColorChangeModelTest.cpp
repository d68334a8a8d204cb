/*
 * Tests the model behind the colour change of a design, from assigning colours to cancelling them.
 * Most tests build a small design in memory, take a copy of its layers, hand it to the model with
 * SetTarget and then compare the design with that copy. They tell apart three moments:
 * AssignColor, which already changes the design's layers, CopyColorsTo, which confirms, and
 * Cancel, which must bring back the state at SetTarget. The last test writes chart and custom
 * colour files into a temporary folder and follows the list through a series of selections, where
 * each step builds on the one before.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Brodaline/app/ColorChangeModel.h"
#include "Brodaline/app/CustomColorFile.h"
#include "embroidery/ColorCharts.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbGroup.h"
#include "tests/embroidery/DesignBuilder.h"
#include "tests/support/TempFolder.h"

using testutil::MakeDesign;
using testutil::Words;

namespace {

// A design of `layers` squares, one per colour layer, chart colours 1, 2, 3...
std::unique_ptr<CEmbData> Squares(int layers, int x = 0) {
    Words words;
    words.Mv(x, 0);
    for (int i = 0; i < layers; ++i) {
        // A colour change stands only between squares, so three layers take two changes.
        if (i > 0) words.Col(5, 5);
        words.St(20, 0).St(0, 20).St(-20, 0).St(0, -20);
    }
    auto design = MakeDesign(words.End(), layers);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_GT(design->m_stitchState, 0);
    return design;
}

// Only red is set among the colour parts, so a test can recognise a colour by one number.
tagColorData Colour(int red, int brand = 0, int code = -1, const char* name = "Mine") {
    tagColorData color;
    color.m_red = static_cast<std::uint8_t>(red);
    color.m_brand = static_cast<std::uint8_t>(brand);
    color.m_threadCode = code;
    color.SetName(name);
    return color;
}

// Returns copies, so the result keeps the old state while the design changes.
std::vector<CLayerInfo> LayersOf(const CEmbData& design) {
    return {design.Layers().begin(), design.Layers().end()};
}

void ExpectSameLayers(const std::vector<CLayerInfo>& a, const CEmbData& design) {
    // A different count ends this helper, which keeps the loop inside both lists; the calling test
    // goes on.
    ASSERT_EQ(a.size(), design.Layers().size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const CLayerInfo& b = design.Layers()[i];
        EXPECT_EQ(a[i].m_colorIndex, b.m_colorIndex) << i;
        EXPECT_EQ(a[i].m_isCustom, b.m_isCustom) << i;
        EXPECT_EQ(a[i].m_customColor, b.m_customColor) << i;
        EXPECT_EQ(a[i].m_firstStitch, b.m_firstStitch) << i;
        EXPECT_EQ(a[i].m_startX, b.m_startX) << i;
    }
}

} // namespace

TEST(ColorChangeModel, BrandEightAndNineColoursTakeTheBuiltInIndexOfTheirCode) {
    struct Case {
        bool custom;
        int brand, code, index, expected;
    } cases[] = {
        {true, 8, 204, 5, 3},    // Yellow is chart index 3
        {true, 9, 1, 5, 2},      // White
        {true, 9, 275, 0, 73},   // Canary Yellow
        {true, 9, 999, 5, 5},    // no built-in colour with that code
        {true, 10, 204, 5, 5},   // other brands keep their index
        {true, 0, 204, 5, 5},
        {false, 9, 204, 5, 5},   // not a custom colour
    };
    for (const Case& c : cases) {
        CLayerInfo layer;
        layer.m_isCustom = c.custom;
        layer.m_colorIndex = c.index;
        layer.m_customColor = Colour(1, c.brand, c.code);
        ApplyBrandIndexRule(layer);
        EXPECT_EQ(layer.m_colorIndex, c.expected) << c.brand << "/" << c.code;
    }
}

TEST(ColorChangeModel, AssignedColoursReachTheDesignAtOnceAndCancelRestoresEveryLayer) {
    auto design = Squares(3);
    // One layer is custom from the start, so Cancel has to bring back a custom colour as well as
    // chart colours.
    design->m_layers[1].m_isCustom = true;
    design->m_layers[1].m_customColor = Colour(77, 9, 204, "Was custom");
    const auto before = LayersOf(*design);

    CColorChangeModel model(platform::CodePage::Cp1252);
    model.SetTarget(design.get());
    ASSERT_TRUE(model.HasValidDesign());
    ASSERT_EQ(model.LayerCount(), 3);

    const int both[] = {0, 2};
    // The result names the layers that were changed. The design is checked right after it, with no
    // CopyColorsTo in between.
    EXPECT_EQ(model.AssignColor(Colour(200), both), (std::vector<int>{0, 2}));
    EXPECT_TRUE(design->m_layers[0].m_isCustom);
    EXPECT_EQ(design->m_layers[0].m_customColor.m_red, 200);
    EXPECT_EQ(design->m_layers[2].m_customColor.m_red, 200);
    EXPECT_EQ(model.Working().m_layers[2].m_customColor.m_red, 200);
    const int second[] = {1};
    // Shows that AssignColor applies the brand rule too: the layer gets index 4 from code 203.
    model.AssignColor(Colour(10, 8, 203, "Acrylic orange"), second);
    EXPECT_EQ(design->m_layers[1].m_colorIndex, 4) << "brand 8 code 203 is the built-in Orange";
    EXPECT_TRUE(model.ColorsChanged());

    model.Cancel();
    ExpectSameLayers(before, *design);
    EXPECT_FALSE(model.ColorsChanged());
    EXPECT_FALSE(model.Working().m_layers[0].m_isCustom) << "the working design is as it was";
}

TEST(ColorChangeModel, OnlyColoursAreCopiedAndNeverPastTheLayersThereAre) {
    // A design whose layer list is longer than its colour changes: the flattened design has
    // two layers, the design three.
    auto design = MakeDesign(Words().Mv(0, 0).St(10, 0).Col(3, 3).St(0, 10).End(), 2);
    ASSERT_GT(design->m_stitchState, 0);
    // Adds the third layer by hand, with the count kept in step, while the stitches still hold a
    // single colour change.
    design->m_layers.emplace_back();
    design->m_layerCount = 3;
    const auto before = LayersOf(*design);
    CColorChangeModel model(platform::CodePage::Cp1252);
    model.SetTarget(design.get());
    ASSERT_EQ(model.LayerCount(), 2);

    // Of these only 0 and 1 are working layers. -1 and 5 lie outside both lists, and 2 exists in
    // the design alone, so it must be passed over as well.
    const int layers[] = {-1, 0, 1, 2, 5};
    EXPECT_EQ(model.AssignColor(Colour(9), layers), (std::vector<int>{0, 1}));
    model.CopyColorsTo();
    EXPECT_TRUE(design->m_layers[1].m_isCustom);
    EXPECT_FALSE(design->m_layers[2].m_isCustom) << "the third layer has no working layer";
    // The stitch positions belong to the design and must survive the copying of colours.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(design->m_layers[i].m_firstStitch, before[i].m_firstStitch) << "where layer " << i << " starts";
        EXPECT_EQ(design->m_layers[i].m_startX, before[i].m_startX);
        EXPECT_EQ(design->m_layers[i].m_startY, before[i].m_startY);
    }
}

TEST(ColorChangeModel, AGroupIsRecolouredThroughItsFlattenedDesign) {
    CEmbGroup group;
    // The raw pointers stay at hand to check each child after the group has received it.
    auto* first = Squares(2).release();
    auto* second = Squares(2, 300).release();
    group.AddChild(first);
    group.AddChild(second);
    const auto firstBefore = LayersOf(*first);
    const auto secondBefore = LayersOf(*second);

    CColorChangeModel model(platform::CodePage::Cp1252);
    model.SetTarget(&group);
    ASSERT_TRUE(model.HasValidDesign());
    ASSERT_EQ(model.LayerCount(), 4);
    // The four layers are numbered through the children in order: 0 and 1 belong to the first, so
    // 2 is layer 0 of the second.
    EXPECT_EQ(model.LayerTargets()[2].node, second);
    EXPECT_EQ(model.LayerTargets()[2].layer, 0);

    const int third[] = {2};
    model.AssignColor(Colour(123), third);
    model.CopyColorsTo();
    EXPECT_EQ(second->m_layers[0].m_customColor.m_red, 123);
    // The first child must not notice a colour meant for the second.
    ExpectSameLayers(firstBefore, *first);

    // Cancel also takes back colours that CopyColorsTo has already confirmed.
    model.Cancel();
    ExpectSameLayers(secondBefore, *second);
}

TEST(ColorChangeModel, ALetteringTakesOnlyItsFirstLayerAsItsTextColour) {
    CEmbCompData lettering;
    lettering.AllocLayers(1);
    lettering.m_layers[0].m_colorIndex = 7;
    // The text colour and the only layer start with the same chart index, so a change of either
    // shows.
    lettering.m_textColorIndex = 7;
    lettering.SetStitches(Words().Mv(0, 0).St(10, 0).St(0, 10).End().Get());
    ASSERT_TRUE(lettering.ValidateStitches());

    CColorChangeModel model(platform::CodePage::Cp1252);
    model.SetTarget(&lettering);
    ASSERT_EQ(model.LayerCount(), 1);
    // Confirming without any assignment must not turn the chart colour into a custom one.
    model.CopyColorsTo();
    EXPECT_EQ(lettering.m_textColorIndex, 7) << "an unchanged chart colour stays a chart colour";

    const int first[] = {0};
    model.AssignColor(Colour(42, 0, -1, "Text"), first);
    EXPECT_EQ(lettering.m_textColorIndex, 7) << "the text colour changes only with OK";
    model.CopyColorsTo();
    // An index of -1 goes with a custom text colour, which is then held in m_textCustomColor.
    EXPECT_EQ(lettering.m_textColorIndex, -1);
    EXPECT_EQ(lettering.m_textCustomColor.m_red, 42);
    EXPECT_EQ(lettering.m_layers[0].m_customColor.m_red, 42);

    model.Cancel();
    EXPECT_EQ(lettering.m_textColorIndex, 7);
    EXPECT_FALSE(lettering.m_layers[0].m_isCustom);
}

TEST(ColorChangeModel, NothingToRecolourIsHandledWithoutHarm) {
    CColorChangeModel model(platform::CodePage::Cp1252);
    // Without a target the model has no layers, and both confirming and cancelling must do
    // nothing.
    model.SetTarget(nullptr);
    EXPECT_EQ(model.LayerCount(), 0);
    model.CopyColorsTo();
    model.Cancel();

    // Has layers but no stitches, so the model offers nothing to recolour; the index 9 shows that
    // the layers stay untouched.
    CEmbData broken;  // no stitches
    broken.AllocLayers(2);
    broken.m_layers[0].m_colorIndex = 9;
    model.SetTarget(&broken);
    EXPECT_FALSE(model.HasValidDesign());
    EXPECT_EQ(model.LayerCount(), 0);
    const int first[] = {0};
    EXPECT_TRUE(model.AssignColor(Colour(1), first).empty());
    model.Cancel();
    EXPECT_EQ(broken.m_layers[0].m_colorIndex, 9);

    CEmbGroup empty;
    model.SetTarget(&empty);
    EXPECT_EQ(model.LayerCount(), 0);
}

TEST(ColorChangeModel, TheDropDownListsTheChartsThenTheCustomColours) {
    TempFolder folder;
    std::ofstream(folder.Path() / "default.tch") << "2,,Black,,0,0,0,0\n1,,White,,255,255,255,0\n";
    std::ofstream(folder.Path() / "Orvane Polyester.tch") << "204,,Yellow,,255,255,23,9\n";
    const auto custom = folder.Path() / "UserDef.clr";
    ASSERT_EQ(WriteCustomColorFile(custom, std::vector<tagColorData>{Colour(5, 0, -1, "Own")}), 0);

    CColorChangeModel model(platform::CodePage::Cp1252);
    model.m_customColorPath = custom;
    // Without a folder no item is listed, not even the one for the custom colours.
    EXPECT_FALSE(model.LoadCharts(std::nullopt));
    EXPECT_TRUE(model.ChartItems().empty());
    ASSERT_TRUE(model.LoadCharts(folder.Path()));
    EXPECT_EQ(model.ChartItems(), (std::vector<std::u16string>{u"Orvane", u"ORVANE Polyester", u"Custom Color"}));
    EXPECT_EQ(model.DefaultChartItem(), 1);
    // The entry for the custom colours carries -1 as its data.
    EXPECT_EQ(model.ChartItemData(2), -1);

    EXPECT_EQ(model.SelectChartItem(1), ChartChange::ChartFilled);
    ASSERT_EQ(model.List().Count(), 1);
    EXPECT_EQ(model.List().Rows()[0].threadNumber, u"204");

    EXPECT_EQ(model.SelectChartItem(2), ChartChange::CustomEntered);
    EXPECT_TRUE(model.CustomMode());
    ASSERT_EQ(model.List().Count(), 1);
    EXPECT_EQ(model.List().Rows()[0].name, u"Own");
    // Choosing the custom colours while they are shown is no change.
    EXPECT_EQ(model.SelectChartItem(2), ChartChange::None);

    ASSERT_EQ(WriteCustomColorFile(custom, std::vector<tagColorData>{Colour(5), Colour(6)}), 0);
    // The rewritten file is read because the custom colours are showing, so the list grows from
    // one row to two.
    model.ReloadCustomColors();
    EXPECT_EQ(model.List().Count(), 2);

    // The file goes away after its chart was listed, so the failure appears only on selection.
    // Custom mode ends all the same, while the two rows remain.
    std::filesystem::remove(folder.Path() / "default.tch");
    EXPECT_EQ(model.SelectChartItem(0), ChartChange::ChartUnreadable);
    EXPECT_FALSE(model.CustomMode());
    EXPECT_EQ(model.List().Count(), 2) << "a chart that cannot be read leaves the list";
    // The file is now empty, yet the list keeps its two rows, which proves that it was not read
    // again outside custom mode.
    ASSERT_EQ(WriteCustomColorFile(custom, std::vector<tagColorData>{}), 0);
    model.ReloadCustomColors();
    EXPECT_EQ(model.List().Count(), 2) << "the custom colours are read again only while shown";
    // There are three items, so 7 is out of range and is ignored.
    EXPECT_EQ(model.SelectChartItem(7), ChartChange::None);
}
