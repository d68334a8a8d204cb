// The status bar's texts and the application looks.
#include <gtest/gtest.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/StatusBarTexts.h"
#include "embroidery/EmbCtrl.h"
#include "tests/embroidery/LayoutBuilder.h"

TEST(StatusBarTexts, DimensionsHoldTheLayoutAndTheHoopCentre) {
    struct Case {
        EmbRect box;  // left, top, right, bottom in 0.1 mm
        const char16_t* text;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, u"W : 0 x H : 0 mm"},
        {{100, 200, 500, 100}, u"W : 50 x H : 20 mm"},      // wholly right of and above the centre
        {{-500, 100, -100, -300}, u"W : 50 x H : 40 mm"},
        {{-251, 144, 250, -145}, u"W : 50 x H : 29 mm"},    // 50.1 mm and 28.9 mm round to 50 and 29
        {{-4, 5, 0, 0}, u"W : 0 x H : 1 mm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDimensions(c.box), c.text);
    }
}

TEST(StatusBarTexts, CountsStitchesAndColoursOfTheWholeLayout) {
    StatusBarTexts none = ComputeStatusBarTexts(nullptr, 11);
    EXPECT_EQ(none.stitches, u"0 st");
    EXPECT_EQ(none.colors, u"0 Color");
    EXPECT_EQ(none.dimensions, u"W : 0 x H : 0 mm");

    CEmbCtrl layout;
    CEmbData* first = layouttest::AddBox(layout, 200, 100, 300, 0);
    const StatusBarTexts one = ComputeStatusBarTexts(&layout, 11);
    EXPECT_EQ(one.colors, u"1 Color");
    const std::string stitches = std::to_string(first->GetStitchCount()) + " st";
    EXPECT_EQ(one.stitches, std::u16string(stitches.begin(), stitches.end()));
    EXPECT_EQ(one.dimensions, u"W : 40 x H : 10 mm");

    layouttest::AddBox(layout, 100, 100, -300, 0);
    EXPECT_EQ(ComputeStatusBarTexts(&layout, 11).colors, u"2 Colors");
}

TEST(StatusBarTexts, TheMachinePaneNamesTheModelsOfTheType) {
    const std::pair<int, std::uint32_t> table[] = {
        {1, 10315}, {2, 10316}, {3, 10313}, {5, 10318}, {6, 10319}, {8, 10312}, {9, 10314},
        {10, 10317}, {11, 10324}, {12, 10325}, {13, 10326}, {14, 10327}, {0, 10320}, {4, 10320},
        {7, 10320}, {99, 10320},
    };
    for (auto [type, id] : table) {
        EXPECT_EQ(MachineModelStringId(type), id) << type;
    }
    EXPECT_EQ(ComputeStatusBarTexts(nullptr, 11).machine, u"Machine : Model K");
}

TEST(ApplicationLook, StoredIdsMapOntoTheRibbonSchemes) {
    EXPECT_EQ(NormalizeLookId(218), 216);
    EXPECT_EQ(NormalizeLookId(204), 216);
    EXPECT_EQ(NormalizeLookId(220), 216);
    for (int id : {205, 210, 211, 215, 216, 217, 219}) {
        EXPECT_EQ(NormalizeLookId(id), id);
    }
    const LookScheme blue = SchemeForLook(215, 216);
    const LookScheme black = SchemeForLook(216, 215);
    const LookScheme silver = SchemeForLook(217, 216);
    EXPECT_NE(blue.primary, black.primary);
    EXPECT_NE(black.primary, silver.primary);
    EXPECT_EQ(SchemeForLook(218, 215).primary, black.primary);
    EXPECT_EQ(SchemeForLook(219, 215).art, RibbonArt::Flat);
    EXPECT_EQ(blue.art, RibbonArt::Shaded);
    // 211..214 keep the shaded style in force.
    EXPECT_EQ(SchemeForLook(212, 215).primary, blue.primary);
    EXPECT_EQ(SchemeForLook(213, 217).primary, silver.primary);
    EXPECT_EQ(StyleAfterLook(217, 215), 217);
    EXPECT_EQ(StyleAfterLook(212, 215), 215);
    EXPECT_EQ(StyleAfterLook(219, 217), 217);
    EXPECT_EQ(StyleAfterLook(218, 215), 216);
}
