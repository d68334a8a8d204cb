// The input pads without their windows: the keyboards' pages, keys and fonts, the design-font
// picker's codes, the Japanese palette's pages and pairs, and the parts every pad shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brodaline/lettering/DesignFontModel.h"
#include "Brodaline/lettering/InputBoxRules.h"
#include "Brodaline/lettering/JapanesePalette.h"
#include "Brodaline/lettering/KeyboardModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/res/BrodalineTexts.h"
#include "platform/TextCodec.h"
#include "tests/lettering/PadFakes.h"
#include "tests/support/RecordingMessages.h"

namespace {

// Counts the keys with a character on the current page; ShownKey gives 0 for a hidden key.
int ShownKeys(const CKeyboardModel& model) {
    int shown = 0;
    for (int key = 0; key < model.KeyCount(); ++key) shown += model.ShownKey(key) != 0;
    return shown;
}

// A mode decides which pages and sizes are on offer. A start page that the mode disables falls
// back to page 0: capitals mode turns page 4 into 0 but leaves page 3 alone, and micro mode turns
// page 3 into 0.
TEST(Keyboards, ModesLeaveOutPagesAndSizes) {
    const struct {
        int mode;
        int startPage;
        std::vector<bool> enabled;
        int pageShown;
        std::vector<std::u16string> sizes;
    } cases[] = {
        {KEYBOARD_MODE_ALL, 4, {true, true, true, true, true}, 4, {u"S", u"M", u"L"}},
        {KEYBOARD_MODE_CAPITALS, 4, {true, false, true, true, false}, 0, {u"S", u"M", u"L"}},
        {KEYBOARD_MODE_CAPITALS, 3, {true, false, true, true, false}, 3, {u"S", u"M", u"L"}},
        {KEYBOARD_MODE_MICRO, 3, {true, true, true, false, false}, 0, {u"M"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.startPage);
        CKeyboardModel model(KeyboardAlphabet::Latin, c.mode, nullptr, nullptr);
        // The page is written straight into the field because ChoosePage would refuse a disabled
        // one. UpdatePages then has to repair the state, as it must after a change of mode.
        model.m_nPage = c.startPage;
        model.m_nSizeIndex = 2;
        model.UpdatePages();
        for (int page = 0; page < LATIN_KEY_PAGES; ++page) EXPECT_EQ(model.IsPageEnabled(page), c.enabled[page]) << page;
        EXPECT_EQ(model.m_nPage, c.pageShown);
        EXPECT_EQ(model.SizeNames(), c.sizes);
        EXPECT_EQ(model.m_nSizeIndex, c.mode == KEYBOARD_MODE_MICRO ? LETTER_SIZE_M : 2);
        // The combo's entry number and the size index are different things. In micro mode the list
        // holds M alone, so entry 0 has to map to LETTER_SIZE_M, and the round trip through both
        // methods must give back the size in force.
        EXPECT_EQ(model.SizeOfEntry(model.SizeSelection()), model.m_nSizeIndex);
        // A disabled page cannot be chosen.
        model.ChoosePage(LATIN_PAGE_ACCENTED_SMALL);
        EXPECT_EQ(model.m_nPage, c.enabled[4] ? LATIN_PAGE_ACCENTED_SMALL : c.pageShown);
    }
}

// The counts include the closing keys: 27 fits the 26 Latin capitals and the full stop, 34 fits
// the 33 Cyrillic letters and the full stop. A page with fewer characters than the keyboard has
// keys fills the keys from 0 on without gaps, which is why the last character is looked up at
// `shown - 1`.
TEST(Keyboards, EachPageShowsItsKeysAndHidesTheRest) {
    const struct {
        KeyboardAlphabet alphabet;
        int page;
        int shown;
        char16_t first;
        char16_t last;
    } cases[] = {
        {KeyboardAlphabet::Latin, 0, 27, u'A', u'.'},          {KeyboardAlphabet::Latin, 1, 27, u'a', u'.'},
        {KeyboardAlphabet::Latin, 2, 35, u'1', u':'},          {KeyboardAlphabet::Latin, 3, 46, u'\u00C0', u'\u017D'},
        {KeyboardAlphabet::Latin, 4, 46, u'\u00E0', u'\u017E'}, {KeyboardAlphabet::Cyrillic, 0, 34, u'\u0410', u'.'},
        {KeyboardAlphabet::Cyrillic, 1, 34, u'\u0430', u'.'},  {KeyboardAlphabet::Cyrillic, 2, 25, u'1', u'%'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        CKeyboardModel model(c.alphabet, KEYBOARD_MODE_ALL, nullptr, nullptr);
        model.ChoosePage(c.page);
        EXPECT_EQ(ShownKeys(model), c.shown);
        EXPECT_EQ(model.ShownKey(0), c.first);
        EXPECT_EQ(model.ShownKey(c.shown - 1), c.last);
        // The shown keys come first; the rest are hidden.
        for (int key = c.shown; key < model.KeyCount(); ++key) EXPECT_EQ(model.ShownKey(key), 0) << key;
    }
    // U+0401 lies outside the run that starts at U+0410, so key 6 cannot be computed as U+0410
    // plus the key number; that would give U+0416.
    EXPECT_EQ(KeyChar(KeyboardAlphabet::Cyrillic, 0, 6), u'\u0401');  // Ё after Е
    // A page or key past the end of the layout yields 0, the same value as a hidden key, so
    // callers need one test for both.
    EXPECT_EQ(KeyChar(KeyboardAlphabet::Latin, 5, 0), 0);
    EXPECT_EQ(KeyChar(KeyboardAlphabet::Latin, 0, LATIN_KEYS), 0);
}

// The typed character and the caption are separate. An ampersand is doubled in the caption because
// a single one marks the access key in Windows button text, but one ampersand is typed. Capital
// sharp s and U+2016 are shown by substitutes, and the code sent to the letter window must still
// be the real one.
TEST(Keyboards, KeysTypeTheirCharacterWhateverTheirCaption) {
    const struct {
        KeyboardAlphabet alphabet;
        int page;
        int key;
        char16_t typed;
        std::u16string caption;
    } cases[] = {
        {KeyboardAlphabet::Latin, 2, 10, u'&', u"&&"},
        {KeyboardAlphabet::Latin, 3, 27, u'\u1E9E', u"\u00DF"},  // ẞ shows ß
        {KeyboardAlphabet::Latin, 4, 27, u'\u00DF', u"\u00DF"},
        {KeyboardAlphabet::Latin, 2, 31, u'\u2016', u"//"},
        {KeyboardAlphabet::Latin, 0, 0, u'A', u"A"},
        {KeyboardAlphabet::Cyrillic, 2, 10, u'\u2010', u"\u2010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RecordingSink sink;
        CKeyboardModel model(c.alphabet, KEYBOARD_MODE_ALL, &sink, nullptr);
        model.ChoosePage(c.page);
        EXPECT_EQ(KeyCaption(c.alphabet, model.ShownKey(c.key)), c.caption);
        EXPECT_TRUE(model.PressKey(c.key));
        ASSERT_EQ(sink.pairs.size(), 1u);
        EXPECT_EQ(sink.pairs[0].first, c.typed);
        // A keyboard key has no companion character, so the second half of the pair is 0.
        EXPECT_EQ(sink.pairs[0].second, 0);
    }
    // A space would leave the key blank, so its caption is the visible open-box sign.
    EXPECT_EQ(KeyCaption(KeyboardAlphabet::Latin, u' '), u"\u2423");
    RecordingSink sink;
    CKeyboardModel model(KeyboardAlphabet::Latin, KEYBOARD_MODE_ALL, &sink, nullptr);
    // The ABC page shows keys 0 to 26, so key 30 has no character and PressKey reports false
    // without sending anything.
    EXPECT_FALSE(model.PressKey(30));  // hidden on ABC
    model.m_nMode = 7;                 // no such mode: nothing is typed
    EXPECT_FALSE(model.PressKey(0));
    EXPECT_TRUE(sink.pairs.empty());
}

// Choosing a font sets the mode first, and size and page follow from it. The model starts in micro
// mode so that a move to another mode can be seen, and on the small-letter page, which capitals
// mode disables: entries 8 and 9 therefore end on page 0, while entries 1 and 10 keep the page.
TEST(Keyboards, TheFontComboChoosesTheModeAndTheSize) {
    const struct {
        int entry;
        int mode;
        int size;
    } cases[] = {
        {9, KEYBOARD_MODE_CAPITALS, 2},   // Jupiter: the kept size
        {8, KEYBOARD_MODE_CAPITALS, 2},   // Hollowblock
        {10, KEYBOARD_MODE_MICRO, 1},     // Micro Gothic: M
        {1, KEYBOARD_MODE_ALL, 2},        // Script
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        RecordingPadHost host;
        CKeyboardModel model(KeyboardAlphabet::Latin, KEYBOARD_MODE_MICRO, nullptr, &host);
        model.m_nPage = LATIN_PAGE_SMALL;
        model.OnFontChange(c.entry);
        EXPECT_EQ(model.m_nMode, c.mode);
        EXPECT_EQ(model.m_nSizeIndex, c.size);
        EXPECT_EQ(model.m_nFontItem, c.entry);
        EXPECT_EQ(model.FontSelection(), c.entry);
        // The host is told exactly once, and for the Latin keyboard the combo entry is passed on
        // unchanged as the gallery item.
        EXPECT_EQ(host.fonts, std::vector<int>{c.entry});
        EXPECT_EQ(model.m_nPage, c.mode == KEYBOARD_MODE_CAPITALS ? 0 : LATIN_PAGE_SMALL);
    }
    EXPECT_EQ(CKeyboardModel(KeyboardAlphabet::Latin, 0, nullptr, nullptr).FontNameIds().size(), 11u);
    EXPECT_EQ(LoadResString(CKeyboardModel(KeyboardAlphabet::Latin, 0, nullptr, nullptr).FontNameIds()[3]), u"Bauhaus");
}

// The Cyrillic combo has its own numbering: entry 1 stands for gallery item 12, an offset of 11
// that matches the 11 names in the Latin combo. FontSelection looks at the gallery item first and,
// if that is not Cyrillic, at the font type of the letter window. If neither is Cyrillic it
// returns -1, which leaves the combo without a selection.
TEST(Keyboards, TheCyrillicComboShowsACyrillicFontOrNone) {
    RecordingPadHost host;
    CKeyboardModel model(KeyboardAlphabet::Cyrillic, 0, nullptr, &host);
    EXPECT_EQ(LoadResString(model.FontNameIds()[2]), u"шрифт3");
    const struct {
        int item;
        int letterFont;
        int selection;
    } cases[] = {
        {12, LETTER_FONT_CYRILLIC_1, 1},
        {0, LETTER_FONT_CYRILLIC_3, 2},   // a Latin gallery item: the letter window's font
        {5, LETTER_FONT_GOTHIC, -1},      // no Cyrillic font anywhere: nothing selected
        {20, LETTER_FONT_NONE, -1},
    };
    for (const auto& c : cases) {
        // One model serves all the rows, so both inputs are set again each time; a value left from
        // the row before could decide the answer.
        model.m_nFontItem = c.item;
        host.fontType = c.letterFont;
        EXPECT_EQ(model.FontSelection(), c.selection) << c.item;
    }
    // The way back adds the offset: entry 1 is stored and sent as item 12.
    model.OnFontChange(1);
    EXPECT_EQ(model.m_nFontItem, 12);
    EXPECT_EQ(host.fonts, std::vector<int>{12});
    // An empty selection is ignored, so the host still has the single request from the call
    // before.
    model.OnFontChange(-1);
    EXPECT_EQ(host.fonts.size(), 1u);
}

// A text that is not a width of 1..40 is named by the range message, then the width in force
// is written back; an emptied edit becomes "1" without a message.
TEST(InputPads, TheSpaceEditKeepsAWidthOfOneToForty) {
    const struct {
        std::u16string text;
        int space;
        const char16_t* rewrite;
    } cases[] = {
        {u"", 1, u"1"},      {u"50", 9, u"9"}, {u"0", 9, u"9"},   {u"abc", 9, u"9"},
        {u"40", 40, nullptr}, {u" 12 ", 12, nullptr}, {u"1", 1, nullptr}, {u"-3", 9, u"9"},
        {u"99999999999", 9, u"9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.text));
        RecordingPadHost host;
        // The recorder is not handed to the pad, yet it collects what the pad shows, so it has to
        // exist before OnSpaceText is called.
        RecordingMessages messages;
        CInputPadModel pad(nullptr, &host);
        const tagSpaceEditAnswer answer = pad.OnSpaceText(c.text);
        EXPECT_EQ(pad.m_nSpace, c.space);
        // An accepted text gives no rewrite, so the edit keeps what was typed: " 12 " sets the
        // width to 12 and stays as it is.
        EXPECT_EQ(answer.rewrite.has_value(), c.rewrite != nullptr);
        if (c.rewrite) {
            EXPECT_EQ(*answer.rewrite, c.rewrite);
        }
        // The host gets the width in force after a refusal too, so the ribbon and the pad agree
        // whatever was typed.
        EXPECT_EQ(host.ribbonSpace, c.space);
        // An emptied edit is rewritten as well, so a rewrite alone does not mean that a message
        // was shown.
        const bool refused = c.rewrite != nullptr && !c.text.empty();
        ASSERT_EQ(messages.shown.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(messages.shown[0].text, u"Please enter an integer between 1 and 40.");
            EXPECT_EQ(messages.shown[0].caption, LoadResString(IDS_APP_TITLE));
            EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Warning);
        }
    }
}

// The pads share one sink and one host, so each expectation also depends on the calls before it.
// The order matters for the space width above all: the Latin keyboard goes first, and the pads
// after it must leave its value alone.
TEST(InputPads, EditingKeysSpacesSizesAndLayoutReachTheLetterWindow) {
    RecordingSink sink;
    RecordingPadHost host;
    CKeyboardModel latin(KeyboardAlphabet::Latin, KEYBOARD_MODE_ALL, &sink, &host);
    for (LetterKey key : {LetterKey::Return, LetterKey::Back, LetterKey::Delete, LetterKey::Left, LetterKey::Right,
                          LetterKey::Home, LetterKey::End}) {
        latin.Key(key);
    }
    EXPECT_EQ(sink.keys.size(), 7u);
    EXPECT_EQ(sink.keys.front(), LetterKey::Return);
    // SP: the Latin keyboard, the palette and the extra-character picker make their width the
    // letter window's; the Cyrillic keyboard and the design-font picker do not.
    latin.m_nSpace = 14;
    latin.OnSpace();
    EXPECT_EQ(sink.spaceWidth, 14);
    CKeyboardModel cyrillic(KeyboardAlphabet::Cyrillic, 0, &sink, &host);
    cyrillic.m_nSpace = 20;
    cyrillic.OnSpace();
    CDesignFontModel border(DESIGN_FONT_BORDER, &sink, &host);
    border.m_nSpace = 30;
    border.OnSpace();
    // All three spaces arrive with their own pad's width, 14, 20 and 30, while the letter window's
    // lasting width is still 14 from the first call.
    EXPECT_EQ(sink.spaces, (std::vector<int>{14, 20, 30}));
    EXPECT_EQ(sink.spaceWidth, 14);
    // Size: the letter window takes it and the frame applies the gallery's font.
    CKeyboardModel micro(KeyboardAlphabet::Latin, KEYBOARD_MODE_MICRO, &sink, &host);
    // Entry 0 is M in micro mode. Passing the bare entry number would choose a different size.
    micro.OnSizeChange(micro.SizeOfEntry(0));
    EXPECT_EQ(host.letterSizes, std::vector<int>{LETTER_SIZE_M});
    // The value -1 names no gallery item; it asks the frame to apply the font already chosen
    // there. The list also shows that none of the earlier calls asked for a font.
    EXPECT_EQ(host.fonts, std::vector<int>{-1});
    latin.OnLayout(1);
    EXPECT_EQ(host.layout, 1);
    // The layout is kept in the pad as well as sent to the host, so Values reports it later.
    EXPECT_EQ(latin.Values().textLayout, 1);
    // Without a letter window nothing happens.
    CKeyboardModel alone(KeyboardAlphabet::Latin, 0, nullptr, nullptr);
    alone.Key(LetterKey::Back);
    alone.OnSpace();
    alone.OnSizeChange(2);
    EXPECT_EQ(alone.m_nSizeIndex, 2);
}

// A code is the font's first code plus the item number: item 45 of the border font gives 0x1A00 +
// 0x2D = 0x1A2D, and item 101 of the other gives 0x1B00 + 0x65 = 0x1B65.
TEST(DesignFontPicker, BorderAndNormalSewCodes) {
    const struct {
        int font;
        int items;
        char16_t first;
        char16_t last;
        const char16_t* title;
    } cases[] = {{DESIGN_FONT_BORDER, 46, 0x1A00, 0x1A2D, u"Border"},
                 {DESIGN_FONT_NORMAL_SEW, 102, 0x1B00, 0x1B65, u"Normal Sew"}};
    for (const auto& c : cases) {
        RecordingSink sink;
        CDesignFontModel model(c.font, &sink, nullptr);
        EXPECT_EQ(model.ItemCount(), c.items);
        EXPECT_EQ(LoadResString(model.TitleId()), c.title);
        EXPECT_TRUE(model.ChooseItem(0, true));
        EXPECT_TRUE(model.ChooseItem(c.items - 1, true));
        EXPECT_FALSE(model.ChooseItem(c.items, true));
        EXPECT_FALSE(model.ChooseItem(3, false));  // a click beside the pictures
        EXPECT_FALSE(model.ChooseItem(-1, true));
        // Two pairs after five calls prove that the refused ones sent nothing. The assertion stops
        // the test before the indexing below could run past the end.
        ASSERT_EQ(sink.pairs.size(), 2u);
        EXPECT_EQ(sink.pairs[0].first, c.first);
        EXPECT_EQ(sink.pairs[1].first, c.last);
    }
}

// A voiced kana is sent with its plain form as the second character, for example が with か, ぽ with
// ほ and ゔ with う. Plain kana, punctuation and kanji have no such form and send 0.
TEST(JapanesePalette, KanaGoAsPairsAndKanjiAlone) {
    const struct {
        int radio;
        int item;
        char16_t ch;
        char16_t second;
    } cases[] = {
        {PALETTE_RADIO_HIRAGANA, 0, u'あ', 0},      {PALETTE_RADIO_HIRAGANA, 60, u'が', u'か'},
        {PALETTE_RADIO_HIRAGANA, 59, u'〜', 0},     {PALETTE_RADIO_HIRAGANA, 85, u'ゔ', u'う'},
        {PALETTE_RADIO_HIRAGANA, 84, u'ぽ', u'ほ'}, {PALETTE_RADIO_KATAKANA, 60, u'ガ', u'カ'},
        {PALETTE_RADIO_KATAKANA, 48, u'、', 0},     {PALETTE_RADIO_KATAKANA, 85, u'ヴ', u'ウ'},
        {PALETTE_RADIO_KANJI, 7, u'\u80B2', 0},     {PALETTE_RADIO_KANJI, 25, u'\u5973', 0},
        {PALETTE_RADIO_KANJI, 42, u'\u5FA1', 0},    {PALETTE_RADIO_KANJI, 82, u'\u5DE6', 0},
        {PALETTE_RADIO_KANJI, 100, u'十', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio * 1000 + c.item);
        RecordingSink sink;
        CJapanesePaletteModel model(&sink, nullptr);
        model.ChoosePage(c.radio);
        EXPECT_TRUE(model.ClickItem(c.item, true));
        ASSERT_EQ(sink.pairs.size(), 1u);
        EXPECT_EQ(sink.pairs[0].first, c.ch);
        EXPECT_EQ(sink.pairs[0].second, c.second);
    }
    for (int page = 0; page < PALETTE_PAGES; ++page) {
        // Page 2 is the kanji page with 101 items; the others are kana pages with 86, so the last
        // valid item depends on the page.
        EXPECT_EQ(PalettePage(page).chars.size(), page == 2 ? 101u : 86u) << page;
    }
    RecordingSink sink;
    CJapanesePaletteModel model(&sink, nullptr);
    // On the page a new palette opens with, 85 is the last item, so 86 is the first number to be
    // refused. On the kanji page the same number would be valid.
    EXPECT_FALSE(model.ClickItem(86, true));
    EXPECT_FALSE(model.ClickItem(5, false));
    EXPECT_TRUE(sink.pairs.empty());
}

TEST(JapanesePalette, TheFullWidthSpacesSetOnlyTheLetterWindowsSpaceWidth) {
    const struct {
        int item;
        int width;
    } cases[] = {{PALETTE_WIDE_SPACE_ITEM, 18}, {PALETTE_NARROW_SPACE_ITEM, 9}};
    for (const auto& c : cases) {
        RecordingSink sink;
        RecordingPadHost host;
        CJapanesePaletteModel model(&sink, &host);
        // The pad's width differs from both 18 and 9, so a click that wrote to it would show up
        // below.
        model.m_nSpace = 25;
        model.ChoosePage(PALETTE_RADIO_KATAKANA);
        EXPECT_TRUE(model.ClickItem(c.item, true));
        EXPECT_EQ(sink.spaceWidth, c.width);
        // Both items send the same ideographic space, U+3000. What tells them apart is the width
        // set in the letter window.
        EXPECT_EQ(sink.pairs, (std::vector<std::pair<char16_t, char16_t>>{{u'\u3000', 0}}));
        // The pad's width and the ribbon's Space Size stay as they were.
        EXPECT_EQ(model.m_nSpace, 25);
        EXPECT_EQ(model.Values().space, 25);
        // The recording host still holds -1, so the click did not report any width to the ribbon.
        EXPECT_EQ(host.ribbonSpace, -1);
        // SP still inserts a space of the pad's width.
        model.OnSpace();
        EXPECT_EQ(sink.spaceWidth, 25);
        // The single entry comes from OnSpace. The click sent its space as a character pair and
        // left this list empty.
        EXPECT_EQ(sink.spaces, std::vector<int>{25});
    }
    // On the kanji page the same items are kanji and leave the width.
    RecordingSink sink;
    CJapanesePaletteModel model(&sink, nullptr);
    model.ChoosePage(PALETTE_RADIO_KANJI);
    model.ClickItem(PALETTE_WIDE_SPACE_ITEM, true);
    // The sink starts with a width of 9, so this value is the untouched one; the wide item would
    // have set 18 on a kana page.
    EXPECT_EQ(sink.spaceWidth, 9);
    EXPECT_EQ(sink.pairs[0].first, u'曇');
}

// The radio button and the palette page are numbered separately. With Mincho the kanji button
// leads to page 2; with Marumoji the hiragana and katakana buttons lead to pages 3 and 4. A change
// of font must therefore work out the page again, even for the same button.
TEST(JapanesePalette, MarumojiHasNoKanjiPage) {
    RecordingPadHost host;
    CJapanesePaletteModel model(nullptr, &host);
    model.ChoosePage(PALETTE_RADIO_KANJI);
    EXPECT_EQ(model.m_nPalettePage, 2);
    // The kanji page is open when the font changes, so the palette has to leave it: the button
    // goes back to hiragana and the page becomes 3. The size is taken from the host's kept size at
    // the same time.
    model.OnFontChange(PALETTE_FONT_MARUMOJI);
    EXPECT_FALSE(model.IsKanjiEnabled());
    EXPECT_EQ(model.m_nPage, PALETTE_RADIO_HIRAGANA);
    EXPECT_EQ(model.m_nPalettePage, 3);
    EXPECT_EQ(model.m_nSizeIndex, host.keptSize);
    EXPECT_EQ(host.japaneseFonts, std::vector<int>{PALETTE_FONT_MARUMOJI});
    model.ChoosePage(PALETTE_RADIO_KATAKANA);
    EXPECT_EQ(model.m_nPalettePage, 4);
    // Asking for kanji under Marumoji lands on the hiragana page, even from katakana: the page
    // goes from 4 to 3 and does not stay put.
    model.ChoosePage(PALETTE_RADIO_KANJI);
    EXPECT_EQ(model.m_nPalettePage, 3);
    model.OnFontChange(PALETTE_FONT_MINCHO);
    EXPECT_TRUE(model.IsKanjiEnabled());
    model.ChoosePage(PALETTE_RADIO_KANJI);
    EXPECT_EQ(model.Page().pictureId, 369);
    // A number that is not one of the palette's fonts is ignored, so the host still has just the
    // two requests for Marumoji and Mincho.
    model.OnFontChange(5);
    EXPECT_EQ(host.japaneseFonts.size(), 2u);
}

// A size chosen in the palette keeps the palette's font: the frame is asked for Marumoji again,
// never for the Font gallery's font.
TEST(JapanesePalette, ASizeKeepsThePalettesFont) {
    RecordingPadHost host;
    CJapanesePaletteModel model(nullptr, &host);
    model.OnFontChange(PALETTE_FONT_MARUMOJI);
    model.OnSizeChange(2);
    // The first request comes from the font change and the second from the size change. A keyboard
    // would send -1 to the other list here, and the lettering would fall back to the gallery's
    // font.
    EXPECT_EQ(host.japaneseFonts, (std::vector<int>{PALETTE_FONT_MARUMOJI, PALETTE_FONT_MARUMOJI}));
    EXPECT_TRUE(host.fonts.empty());
}

// The limit counts characters and includes 80 itself. The text is made of あ, which takes two bytes
// in Shift-JIS, so a limit on bytes would already refuse the 160 bytes of the first call. An empty
// text is accepted.
TEST(InputBox, MoreThanEightyCharactersAreRefused) {
    RecordingMessages messages;
    EXPECT_TRUE(AcceptInputBoxText(std::u16string(80, u'あ')));
    EXPECT_TRUE(AcceptInputBoxText(u""));
    EXPECT_FALSE(AcceptInputBoxText(std::u16string(81, u'あ')));
    // One message for three calls: the accepted texts pass silently, and the refused one is
    // reported once.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Number of characters exceeds the limit (80 characters).");
    EXPECT_EQ(messages.shown[0].caption, u"Confirm");
}

} // namespace
