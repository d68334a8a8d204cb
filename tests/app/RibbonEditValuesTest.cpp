// The numbers of the ribbon's edit boxes and the shop address that may reach the desktop.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "Brodaline/app/CommandIds.h"
#include "Brodaline/app/RibbonEditValues.h"
#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/app/WebShop.h"
#include "platform/MemorySettingsStore.h"

namespace {

// One row of a normalizer's table. A null shown demands that no replacement text comes back at
// all, which is different from an empty text.
struct ValueCase {
    int typed;
    int value;
    const char16_t* shown;  // null: the edit keeps what was typed
};

// Takes the normalizer as a function pointer so the rotate, resize and grid boxes share one check.
// Each message carries the box and the typed number, because a failing row reports the same source
// line as the others.
void ExpectValues(EditBoxValue (*normalize)(int), std::initializer_list<ValueCase> cases, const char* what) {
    for (const ValueCase& c : cases) {
        const EditBoxValue v = normalize(c.typed);
        EXPECT_EQ(v.value, c.value) << what << " " << c.typed;
        if (c.shown) {
            EXPECT_EQ(v.shown, std::u16string(c.shown)) << what << " " << c.typed;
        } else {
            EXPECT_FALSE(v.shown.has_value()) << what << " " << c.typed;
        }
    }
}

} // namespace

// Reading stops at the first character that cannot continue an integer, so "45mm" gives 45 and
// "3.9" gives 3 without rounding. Text with no digits, such as a lone sign, gives 0. Numbers too
// large for an int stop at its limits: 2147483648 is one above INT_MAX and gives INT_MAX instead
// of wrapping to a negative number.
TEST(RibbonEditValues, TypedTextIsReadAsTheIntegerItStartsWith) {
    const std::pair<const char16_t*, int> cases[] = {
        {u"", 0},          {u"abc", 0},          {u"12", 12},           {u"  -7", -7},
        {u"+5", 5},        {u"45mm", 45},        {u"3.9", 3},           {u"-", 0},
        {u"99999999999", INT_MAX}, {u"-99999999999", INT_MIN}, {u"2147483648", INT_MAX},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(EditBoxInteger(text), value) << std::string(text, text + std::char_traits<char16_t>::length(text));
    }
}

TEST(RibbonEditValues, RotateResizeAndGridSizeComeIntoRange) {
    // Angles wrap round 360 and negative remainders are lifted into 0 to 359: -361 leaves -1,
    // which becomes 359. INT_MIN leaves -128 and becomes 232, so negating the number first, which
    // would overflow, is no way to get there. A number already in range returns no text, and the
    // edit is left as typed.
    ExpectValues(RotateAngleOf,
                 {{-1, 359, u"359"}, {-360, 0, u"0"}, {-361, 359, u"359"}, {720, 0, u"0"}, {365, 5, u"5"},
                  {360, 0, u"0"}, {0, 0, nullptr}, {359, 359, nullptr}, {INT_MIN, 232, u"232"}},
                 "rotate");
    // Percentages are clamped to 80 to 120, not wrapped; both ends belong to the range and need no
    // new text.
    ExpectValues(ResizePercentOf,
                 {{50, 80, u"80"}, {500, 120, u"120"}, {79, 80, u"80"}, {80, 80, nullptr}, {120, 120, nullptr},
                  {121, 120, u"120"}, {0, 80, u"80"}},
                 "resize");
    ExpectValues(GridSizeOf, {{0, 1, u"1"}, {45, 30, u"30"}, {-3, 1, u"1"}, {1, 1, nullptr}, {30, 30, nullptr}},
                 "grid size");
}

// The spin arrows step within each box's range and do nothing at its ends; a number outside the
// range (typed, not yet entered) is brought to the range's end.
TEST(RibbonEditValues, SpinArrowsStepWithinEachBoxsRange) {
    struct Case {
        int id;
        const char16_t* text;
        int step;
        std::optional<int> next;
    };
    // The text is read as in EditBoxInteger: an empty resize box counts as 0, which lies below 80,
    // so a step up gives 80 and not 81. Likewise "45mm" stepped down gives the grid's upper end
    // 30, not 29. Rotation may step past a full turn, 359 to 360 and 0 to -1, which RotateAngleOf
    // would turn into 0 and 359.
    const Case cases[] = {
        {ID_EDIT_RESIZE, u"100", 1, 101},  {ID_EDIT_RESIZE, u"119", 1, 120}, {ID_EDIT_RESIZE, u"120", 1, std::nullopt},
        {ID_EDIT_RESIZE, u"80", -1, std::nullopt}, {ID_EDIT_RESIZE, u"81", -1, 80}, {ID_EDIT_RESIZE, u"500", 1, 120},
        {ID_EDIT_RESIZE, u"", 1, 80},      {ID_EDIT_ROTATE, u"359", 1, 360}, {ID_EDIT_ROTATE, u"0", -1, -1},
        {ID_EDIT_ROTATE, u"720", 1, std::nullopt}, {ID_EDIT_ROTATE, u"-360", -1, std::nullopt},
        {ID_GRID_SIZE, u"30", 1, std::nullopt}, {ID_GRID_SIZE, u"1", -1, std::nullopt}, {ID_GRID_SIZE, u"10", 1, 11},
        {ID_GRID_SIZE, u"45mm", -1, 30},   {ID_SPACE_SIZE, u"1", -1, 0},     {ID_SPACE_SIZE, u"40", 1, 41},
        {ID_SPACE_SIZE, u"100", 1, std::nullopt}, {ID_SPACE_SIZE, u"0", -1, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<EditBoxRange> range = EditBoxRangeOf(c.id);
        // Stops the test here on a missing range, since the next line dereferences it.
        ASSERT_TRUE(range.has_value()) << c.id;
        EXPECT_EQ(SpinStep(*range, c.text, c.step), c.next)
            << c.id << " " << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) << " " << c.step;
    }
    // A box without a numeric range yields an empty optional, so callers have to test for it
    // before stepping.
    EXPECT_FALSE(EditBoxRangeOf(ID_FONT_SIZE).has_value());
}

// An address needs the http or https scheme, in either case of letters, followed by a host that is
// not empty: ":80" alone is a port without a host. A space or line break refuses the whole
// address, even at its start, instead of being trimmed.
TEST(WebShop, OnlyWebAddressesReachTheDesktop) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"https://shop.example.com/brodaline/", true},
        {u"HTTP://Shop.Example.com", true},
        {u"http://shop.example.com:8080/a?b=c#d", true},
        {u"file:///etc/passwd", false},
        {u"/usr/bin/xterm", false},
        {u"javascript:alert(1)", false},
        {u"https://", false},
        {u"https:///path", false},
        {u"https://:80/", false},
        {u"https://shop.example.com/a b", false},
        {u"https://shop.example.com/\n", false},
        {u" https://shop.example.com/", false},
        {u"", false},
    };
    for (const auto& [address, ok] : cases) {
        EXPECT_EQ(IsWebAddress(address), ok)
            << std::string(address, address + std::char_traits<char16_t>::length(address));
    }
    // The built-in address has to pass the same check, or the default shop could not be opened.
    EXPECT_TRUE(IsWebAddress(kDefaultShopAddress));
}

TEST(WebShop, TheStoredAddressOrOurOwn) {
    platform::MemorySettingsStore store;
    EXPECT_EQ(ReadShopAddress(store), kDefaultShopAddress);
    store.WriteString(kSettingsKey, kShopAddressValue, u"https://other.example.org/");
    EXPECT_EQ(ReadShopAddress(store), u"https://other.example.org/");
    store.WriteDword(kSettingsKey, kShopAddressValue, 5);  // not a string: as if missing
    EXPECT_EQ(ReadShopAddress(store), kDefaultShopAddress);
}
