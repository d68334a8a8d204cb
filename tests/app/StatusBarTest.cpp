// The status bar's texts and panes, and the application looks.
#include <gtest/gtest.h>

#include "Brodaline/app/ApplicationLook.h"
#include "Brodaline/app/StatusBarPanes.h"
#include "Brodaline/app/StatusBarTexts.h"
#include "embroidery/EmbCtrl.h"
#include "platform/MemorySettingsStore.h"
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

TEST(ApplicationLook, EachLookColoursThePanesAndTheStatusBarAsItsRibbon) {
    // The four offered looks differ in the panes' area, captions and status bar; text stays
    // readable on its caption (light text on the dark black look's captions).
    const PaneLook blue = PaneLookFor(215, 216), black = PaneLookFor(216, 215), silver = PaneLookFor(217, 216),
                   classic = PaneLookFor(219, 216);
    const PaneLook looks[] = {blue, black, silver, classic};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        for (std::size_t j = i + 1; j < std::size(looks); ++j) {
            EXPECT_NE(looks[i].background, looks[j].background) << i << " " << j;
            EXPECT_NE(looks[i].inactiveCaption, looks[j].inactiveCaption) << i << " " << j;
        }
        EXPECT_EQ(looks[i].statusBar, looks[i].background);
    }
    EXPECT_EQ(blue.background, SchemeForLook(215, 216).primary);
    EXPECT_EQ(black.inactiveCaptionText, 0xFFFFFFu);
    EXPECT_EQ(black.statusText, 0xFFFFFFu);
    EXPECT_TRUE(black.boldCaption);
    EXPECT_FALSE(classic.boldCaption);

    // 218 is 216; 211..214 keep the shaded style in force; 205..210 are the plain look.
    EXPECT_EQ(PaneLookFor(218, 215).background, black.background);
    EXPECT_EQ(PaneLookFor(211, 215).background, blue.background);
    EXPECT_EQ(PaneLookFor(214, 217).background, silver.background);
    EXPECT_EQ(PaneLookFor(205, 215).background, PaneLookFor(210, 217).background);
    EXPECT_NE(PaneLookFor(205, 215).background, blue.background);
}

TEST(ApplicationLook, EachLookGreysDisabledLabelsInAColourOfItsOwn) {
    for (int id : {205, 215, 216, 217, 219}) {
        const LookScheme scheme = SchemeForLook(id, 216);
        EXPECT_NE(scheme.disabledText, scheme.tertiary) << id;
        EXPECT_NE(scheme.disabledText, scheme.primary) << id;
    }
}

// The looks draw their own colours on a display of more than 8 bits a pixel whose theme is not
// one made for high contrast; otherwise the toolkit draws.
TEST(ApplicationLook, HighContrastThemesAndShallowDisplaysLeaveTheDrawingToTheToolkit) {
    const struct {
        std::u16string_view theme;
        bool highContrast;
    } themes[] = {
        {u"HighContrast", true},        {u"HighContrastInverse", true}, {u"ContrastHighInverse", true},
        {u"high-contrast", true},       {u"HIGH_CONTRAST:dark", true},  {u"Adwaita", false},
        {u"Adwaita:dark", false},       {u"Contrast", false},           {u"", false},
    };
    for (const auto& t : themes) {
        EXPECT_EQ(IsHighContrastTheme(t.theme), t.highContrast) << std::string(t.theme.begin(), t.theme.end());
        EXPECT_EQ(LooksDrawTheirOwnColours({24, std::u16string(t.theme)}), !t.highContrast);
    }
    EXPECT_TRUE(LooksDrawTheirOwnColours({16, u"Adwaita"}));
    EXPECT_TRUE(LooksDrawTheirOwnColours({9, u"Adwaita"}));
    EXPECT_FALSE(LooksDrawTheirOwnColours({8, u"Adwaita"}));
    EXPECT_FALSE(LooksDrawTheirOwnColours({4, u"Adwaita"}));
    EXPECT_FALSE(LooksDrawTheirOwnColours({1, u""}));
}

// Where the toolkit draws, disabled labels take its greyed text, unless that is the label text's
// own colour (or near it): then they are drawn halfway to the background.
TEST(ApplicationLook, TheToolkitsDisabledLabelsDifferFromItsLabels) {
    const struct {
        std::uint32_t greyed, text, background, label;
    } cases[] = {
        {0x929495, 0x272C2E, 0xF8F7F6, 0x929495},  // a light high-contrast theme
        {0x919191, 0xF3F3F1, 0x343434, 0x919191},  // its inverse
        {0x272C2E, 0x272C2E, 0xF8F7F6, 0x8F9192},  // greyed as the text itself
        {0x2F2F2F, 0x000000, 0xFFFFFF, 0x7F7F7F},  // too near the text
        {0x000000, 0xFFFFFF, 0x000000, 0x000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolkitDisabledLabel(c.greyed, c.text, c.background), c.label) << std::hex << c.greyed;
    }
}

TEST(StatusBarPanes, HiddenPanesGetNoWidthAndAreKeptAcrossStarts) {
    platform::MemorySettingsStore store;
    CStatusPaneChoice choice;
    choice.Load(store);
    EXPECT_EQ(choice.Widths(), (std::array<int, 5>{-4, -4, -2, -2, -5}));
    EXPECT_TRUE(choice.Toggle(222));
    EXPECT_TRUE(choice.Toggle(225));
    EXPECT_FALSE(choice.Toggle(220));  // the placeholder pane of no screen is not in the list
    EXPECT_FALSE(choice.Toggle(226));
    EXPECT_FALSE(choice.IsShown(222));
    EXPECT_TRUE(choice.IsShown(221));
    EXPECT_EQ(choice.Widths(), (std::array<int, 5>{-4, 0, -2, -2, 0}));
    choice.Save(store);

    CStatusPaneChoice next;
    next.Load(store);
    EXPECT_EQ(next.Widths(), choice.Widths());
    EXPECT_TRUE(next.Toggle(222));
    EXPECT_TRUE(next.IsShown(222));
}

TEST(StatusBarPanes, AStoredValueWithUnknownBitsHidesOnlyKnownPanes) {
    platform::MemorySettingsStore store;
    store.WriteDword(kWorkspaceKey, kHiddenStatusPanesValue, 0xFFFFFFE1u);  // 221 and bits beyond the five
    CStatusPaneChoice choice;
    choice.Load(store);
    EXPECT_EQ(choice.Widths(), (std::array<int, 5>{0, -4, -2, -2, -5}));
    EXPECT_EQ(CStatusPaneChoice::IndexOf(225), 4);
    EXPECT_EQ(CStatusPaneChoice::IndexOf(220), -1);
}
