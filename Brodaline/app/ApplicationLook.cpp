/*
 * Maps a stored application look id to the colours of the ribbon, the docking panes and the status
 * bar. Both colour lookups first pass the id through NormalizeLookId and settle the shaded style
 * with StyleAfterLook, so ribbon and panes agree for the same id and current style. The remaining
 * functions judge from the display and its theme whether those colours apply, and pick a disabled
 * label colour for when the toolkit draws instead. No state is kept here: the caller holds the
 * current style and passes it in.
 */
#include "Brodaline/app/ApplicationLook.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "Brodaline/app/BrodalineAppBase.h"

namespace {

constexpr int kFirstLook = 205;
constexpr int kLastLook = 219;

constexpr LookScheme kBlue{RibbonArt::Shaded, 0xC2D8F1, 0xFFDF72, 0x15428B, 0x8D8D8D};
constexpr LookScheme kBlack{RibbonArt::Shaded, 0x535353, 0xFFC65B, 0xFFFFFF, 0x979797};
constexpr LookScheme kSilver{RibbonArt::Shaded, 0xD4D8DE, 0xFFDF72, 0x2B2B2B, 0x8D8D8D};
constexpr LookScheme kClassic{RibbonArt::Flat, 0xF0F0F0, 0x3399FF, 0x000000, 0x8D8D8D};
// The framework-era looks 205..210, kept for stored values.
constexpr LookScheme kPlain{RibbonArt::Flat, 0xECE9D8, 0x316AC5, 0x000000, 0xACA899};

// Pane looks: background, border, active caption (two colours, text), inactive caption (two
// colours, text), status bar and its text, bold captions.
constexpr PaneLook kBluePanes{0xC2D8F1, 0x8DB2E3, 0xFFE7A2, 0xFFD06A, 0x15428B,
                              0xE3EFFF, 0xADC9ED, 0x15428B, 0xC2D8F1, 0x15428B, true};
constexpr PaneLook kBlackPanes{0x535353, 0x3B3B3B, 0xFFDF8C, 0xFFC65B, 0x000000,
                               0x7A7A7A, 0x464646, 0xFFFFFF, 0x535353, 0xFFFFFF, true};
constexpr PaneLook kSilverPanes{0xD4D8DE, 0xA5ACB5, 0xFFE7A2, 0xFFD06A, 0x2B2B2B,
                                0xF2F3F5, 0xC4CAD2, 0x2B2B2B, 0xD4D8DE, 0x2B2B2B, true};
constexpr PaneLook kClassicPanes{0xF0F0F0, 0xA0A0A0, 0x99B4D1, 0xB9D1EA, 0x000000,
                                 0xBFCDDB, 0xD7E4F2, 0x434E54, 0xF0F0F0, 0x000000, false};
constexpr PaneLook kPlainPanes{0xECE9D8, 0xACA899, 0x316AC5, 0x6B95DB, 0xFFFFFF,
                               0xD4D0C8, 0xECE9D8, 0x000000, 0xECE9D8, 0x000000, false};

// Any style other than 215 and 217 gives black, so an unexpected current style still yields a
// scheme.
LookScheme StyleScheme(int style) {
    switch (style) {
    case 215: return kBlue;
    case 217: return kSilver;
    default: return kBlack;
    }
}

} // namespace

int NormalizeLookId(int id) {
    if (id == 218 || id < kFirstLook || id > kLastLook) {
        return kDefaultAppLook;
    }
    return id;
}

// With a current style of 217, id 212 returns 217, while 218 first becomes 216 and returns 216.
int StyleAfterLook(int id, int currentStyle) {
    id = NormalizeLookId(id);
    return (id >= 215 && id <= 217) ? id : currentStyle;
}

LookScheme SchemeForLook(int id, int currentStyle) {
    id = NormalizeLookId(id);
    // 219 is tested first because it would also pass the test for 211 and above.
    if (id == 219) {
        return kClassic;
    }
    if (id >= 211) {
        return StyleScheme(StyleAfterLook(id, currentStyle));
    }
    return kPlain;
}

PaneLook PaneLookFor(int id, int currentStyle) {
    id = NormalizeLookId(id);
    if (id == 219) {
        return kClassicPanes;
    }
    if (id < 211) {
        return kPlainPanes;
    }
    switch (StyleAfterLook(id, currentStyle)) {
    case 215: return kBluePanes;
    case 217: return kSilverPanes;
    default: return kBlackPanes;
    }
}

bool IsHighContrastTheme(std::u16string_view themeName) {
    // Letters only, in lower case: "High-Contrast", "high_contrast" and "HighContrast" are alike.
    std::u16string letters;
    for (char16_t c : themeName) {
        if (c >= u'A' && c <= u'Z') {
            letters.push_back(static_cast<char16_t>(c - u'A' + u'a'));
        } else if (c >= u'a' && c <= u'z') {
            letters.push_back(c);
        }
    }
    // A mark may sit anywhere among the letters, so "HighContrastInverse" matches by its first
    // part; an empty name matches nothing.
    constexpr std::array<std::u16string_view, 2> marks = {u"highcontrast", u"contrasthigh"};
    return std::any_of(marks.begin(), marks.end(),
                       [&](std::u16string_view mark) { return letters.find(mark) != std::u16string::npos; });
}

bool LooksDrawTheirOwnColours(const LookDisplay& display) {
    return display.bitsPerPixel > 8 && !IsHighContrastTheme(display.themeName);
}

// One channel 48 or more apart is enough to keep the greyed text. Black text on 0xF0F0F0 with
// greyed text 0x202020 differs by 32 in each channel, so the result is the halfway colour
// 0x787878.
std::uint32_t ToolkitDisabledLabel(std::uint32_t greyedText, std::uint32_t text, std::uint32_t background) {
    constexpr int kDistinct = 48;  // a channel at least this far from the text's tells them apart
    const auto channel = [](std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
    std::uint32_t halfway = 0;
    bool distinct = false;
    for (int shift : {16, 8, 0}) {
        distinct = distinct || std::abs(channel(greyedText, shift) - channel(text, shift)) >= kDistinct;
        halfway |= static_cast<std::uint32_t>((channel(text, shift) + channel(background, shift)) / 2) << shift;
    }
    return distinct ? greyedText : halfway;
}
