#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brodaline/views/LabelLines.h"

namespace {

// Ten pixels a character (a pair of surrogates is one character, measured by its second half).
int Measure(std::u16string_view text) {
    int width = 0;
    for (char16_t c : text) {
        width += (c >= 0xD800 && c <= 0xDBFF) ? 0 : 10;
    }
    return width;
}

std::string Utf8(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

} // namespace

TEST(LabelLines, AWideNameWrapsAtASpaceElseAnywhereAndIsShortenedOnlyWhenTwoLinesAreTooShort) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"star.ovm", {u"star.ovm"}},
        {u"twelve chars", {u"twelve chars"}},                          // exactly the width
        {u"Diamond long height.ovm", {u"Diamond long", u"height.ovm"}},  // the last space that fits
        {u"Diamond height.ovm", {u"Diamond", u"height.ovm"}},
        {u"Diamond12345 x.ovm", {u"Diamond12345", u"x.ovm"}},          // the space right after the line
        {u"Diamondheightened.ovm", {u"Diamondheigh", u"tened.ovm"}},   // no space: anywhere
        {u"Diamond   wide.ovm", {u"Diamond", u"wide.ovm"}},            // the spaces of the break go
        {u"   Diamondheightened", {u"   Diamondhe", u"ightened"}},     // leading spaces are no word
        {u"Diamondheightenedwideandlong.ovm", {u"Diamondheigh", u"tenedwide..."}},
        {u"Diamond heightened wide and long.ovm", {u"Diamond", u"heightene..."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labellines::BreakLabel(c.text, 120, Measure), c.lines) << Utf8(c.text);
    }
}

TEST(LabelLines, ACharacterOfTwoCodeUnitsStaysWholeAndACellNarrowerThanOneCharacterStillMovesOn) {
    const std::u16string pair = u"\U0001F9F5";  // one character, two code units
    const std::u16string text = u"abcdefghijk" + pair + u"xyz";
    EXPECT_EQ(labellines::BreakLabel(text, 115, Measure), (std::vector<std::u16string>{u"abcdefghijk", pair + u"xyz"}));
    EXPECT_EQ(labellines::BreakLabel(pair + u"ab", 5, Measure), (std::vector<std::u16string>{pair, u"..."}));
}
