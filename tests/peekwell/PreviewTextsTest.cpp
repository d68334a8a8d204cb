// The information texts beside the previews: their blocks, units and number formats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DLL/Peekwell/PreviewTexts.h"

// The width is a minimum that pads on the left and never cuts: 100 at width 4 gains a leading
// space, while 12345.6 at width 4 still gives all five digits of 12346. The 0.25 row pins the tie:
// the value is exact in binary, and at one decimal it goes to the even digit, 0.2.
TEST(PreviewTexts, NumbersAreWrittenAsPrintfWouldInTheCLocale) {
    struct Case {
        double value;
        int width;
        int precision;
        const char16_t* text;
    };
    const Case cases[] = {
        {100, 4, 0, u" 100"},     {3.937, 3, 2, u"3.94"},  {3.94, 2, 1, u"3.9"}, {0.25, 1, 1, u"0.2"},
        {12345.6, 4, 0, u"12346"}, {-0.2, 1, 1, u"-0.2"}, {2.0, 2, 1, u"2.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.width, c.precision), c.text) << c.value;
    }
    // The result is already rounded to two decimals: 100 / 25.4 is 3.937..., yet exactly 3.94 is
    // expected, so later sums build on the rounded value.
    EXPECT_DOUBLE_EQ(MillimetresToInches(100), 3.94);
    EXPECT_DOUBLE_EQ(MillimetresToInches(25.4), 1.0);
}

TEST(PreviewTexts, StitchInformationInMillimetresAndInches) {
    const tagPreviewText mm = StitchInformation(1200, 3, 100, 55.5, true);
    EXPECT_EQ(mm.caption, u"Stitch Information");
    EXPECT_EQ(mm.text,
              u"Total Stitches\n1200 stitches\n\nTotal Colors\n3 colors\n\nSize of Design\n100.0 x 55.5 mm\n\n");
    // 100 mm is 3.94 inches, shown with one decimal here.
    const tagPreviewText inch = StitchInformation(1, 1, 100, 25.4, false);
    // A count of one takes the singular, "1 stitch" and "1 color".
    EXPECT_EQ(inch.text, u"Total Stitches\n1 stitch\n\nTotal Colors\n1 color\n\nSize of Design\n3.9 x 1.0 inch\n\n");
}

TEST(PreviewTexts, MultipleDesignPropertyKeepsTwoDecimalsOfInches) {
    const tagEditArea area{3, 2, 1, 100, 80, 40, 30};
    const auto mm = MultipleDesignInformation(area, true);
    // An assertion, not an expectation, because the lines below dereference the result.
    ASSERT_TRUE(mm);
    EXPECT_EQ(mm->caption, u"Multiple Design Property");
    EXPECT_EQ(mm->text, u"Editing Size\n 100 x   80 mm\n\nActual Size\n 120 x   60 mm : 3 x 2\n\n"
                        u"Single Editing Size\n  40 x   30 mm\n\n");
    const auto inch = MultipleDesignInformation(area, false);
    ASSERT_TRUE(inch);
    // The actual size multiplies the single size after its rounding: 40 mm becomes 1.57, and 3 x
    // 1.57 is 4.71, whereas 120 mm converted in one go would give 4.72.
    EXPECT_EQ(inch->text, u"Editing Size\n3.94 x 3.15 inch\n\nActual Size\n4.71 x 2.36 inch : 3 x 2\n\n"
                          u"Single Editing Size\n1.57 x 1.18 inch\n\n");
    // Sizes not stored in millimetres are shown as stored.
    const auto asStored = MultipleDesignInformation({1, 1, 0, 4, 3, 4, 3}, false);
    ASSERT_TRUE(asStored);
    EXPECT_NE(asStored->text.find(u"4.00 x 3.00 inch"), std::u16string::npos);
}

TEST(PreviewTexts, MultipleDesignPropertyNeedsFourRealSizes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row spoils one size: zero, not a number, infinite, or finite but far too large.
    const tagEditArea refused[] = {
        {1, 1, 1, 0, 80, 40, 30},   {1, 1, 1, 100, 80, 40, 0}, {1, 1, 1, nan, 80, 40, 30},
        {1, 1, 1, 100, HUGE_VAL, 40, 30}, {1, 1, 1, 1e300, 80, 40, 30},
    };
    for (const tagEditArea& area : refused) {
        EXPECT_FALSE(MultipleDesignInformation(area, true)) << area.editWidth << " " << area.singleHeight;
    }
}

TEST(PreviewTexts, LayoutStxAndTemplateTexts) {
    EXPECT_EQ(LayoutInformation(297, 210, 2),
              (tagPreviewText{u"Layout Information", u"\nLayout Mode\n\nSheet Size 297 x 210\n\n2 designs\n\n"}));
    EXPECT_EQ(LayoutInformation(100, 100, 1).text, u"\nLayout Mode\n\nSheet Size 100 x 100\n\n1 design\n\n");
    // Width and length come in hundredths of a millimetre, so 430 reads 4.3 mm.
    EXPECT_EQ(StxInformation(15, 430, 250),
              (tagPreviewText{u"Information", u"Total Stitches\n15 stitches\n\nStitch Width(Auto)\n4.3 mm\n\n"
                                              u"Stitch Length(Auto)\n2.5 mm\n\n"}));
    EXPECT_EQ(TemplateInformation(61, 41, true).text, u"Template Size\n61.0 x 41.0 mm\n\n");
    EXPECT_EQ(TemplateInformation(61, 41, false).text, u"Template Size\n2.4 x 1.6 inch\n\n");
}
