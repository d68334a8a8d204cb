/*
 * Runs the lettering commands between a fake ribbon and a fake pane, while the letter model behind
 * the pane is the real one and reads fonts written to a temporary folder. A fixture test sets a
 * value on the ribbon, calls a command and then reads the outcome from the model, from the ribbon
 * or from the pads and messages that were recorded. State carries over between the steps of one
 * test, so their order matters, but each test gets a fresh fixture. The gallery tests need no
 * fixture, as they call free functions for gallery order, captions, pad kinds and pane layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetteringCommands.h"
#include "Brodaline/lettering/MonogramPaneRules.h"
#include "tests/lettering/LetteringTestFonts.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// Getter and setter of the gallery share one field, so a command that corrects the gallery choice
// changes what the next command reads.
class FakeRibbon : public ILetteringRibbon {
public:
    int GetFontGalleryItem() const override { return galleryItem; }
    void SelectFontGalleryItem(int item) override { galleryItem = item; }
    std::u16string GetSizeText() const override { return sizeText; }
    void SelectSize(int index) override { selectedSize = index; }
    int GetSpaceSize() const override { return space; }
    void SetSpaceSizeText(std::u16string_view text) override { spaceText = text; }

    int galleryItem = 0;
    std::u16string sizeText = u"M";
    // -1 is not one of the size indices, so a selection made by a command shows.
    int selectedSize = -1;
    int space = 9;
    // Stays empty unless a command writes a text back, which is how the space test tells a
    // corrected value from an accepted one.
    std::u16string spaceText;
};

// A pane whose letter window model selects fonts from the test fonts; pads are recorded.
class FakePane : public IMonogramPane {
public:
    // Null stands for a pane without a letter window; the end of the space test runs the layout
    // commands in that state.
    CEmbLetterModel* GetLetterModel() override { return hasWindow ? &letter : nullptr; }
    // Records the request and also passes it on, so a test can check both the call and the font
    // the model ends up with.
    void SelectFontType(int type) override {
        selected.push_back(type);
        letter.SelectFontType(type);
    }
    void OpenInputDialog(int kind, int extra) override { pads.push_back({kind, extra}); }
    void ShowAndFocus() override { ++shown; }

    CEmbLetterModel letter;
    bool hasWindow = true;
    std::vector<int> selected;
    std::vector<std::pair<int, int>> pads;
    int shown = 0;
};

class CommandsTest : public ::testing::Test {
protected:
    // WriteFonts covers the shared fonts and the loop adds further files as copies of the satin
    // Latin font. The files and the folder callback are in place before the first font is
    // selected.
    void SetUp() override {
        letteringfonts::WriteFonts(m_folder.Path());
        for (const char* name : {"Cheltenham.uni", "Typist.uni", "Bauhaus.uni", "Hollowblock.uni", "Galant.uni",
                                 "BrushScript.uni", "FirstGrade.uni", "Jupiter.uni", "Border.uni", "troman.uni",
                                 "crsiva.uni", "mru.uni"}) {
            letteringfonts::LatinFont(true).Write(m_folder.Path() / name);
        }
        // The callback captures the fixture, which owns both the folder and the model, so the
        // captured pointer lasts as long as the model does.
        m_pane.letter.m_dataFolder = [this](std::filesystem::path& folder) {
            folder = m_folder.Path();
            return true;
        };
        m_pane.letter.SelectFontType(LETTER_FONT_GOTHIC);
    }

    TempFolder m_folder;
    RecordingMessages m_messages;
    FakeRibbon m_ribbon;
    FakePane m_pane;
    // Declared after the ribbon and the pane because it is built from them, and members are
    // constructed in the order of declaration.
    CLetteringCommands m_commands{m_ribbon, m_pane, false};
};

TEST(LetteringGallery, ItemsMapToFontTypesAndNames) {
    // The index is the gallery item and the value its font type. The two orders part at item 4,
    // which is type 6, and the last three items, 11 to 13, are types 15 to 17.
    const int types[] = {0, 1, 2, 4, 6, 3, 7, 8, 5, 10, 9, 15, 16, 17};
    for (int item = 0; item < 14; ++item) EXPECT_EQ(GalleryItemToFontType(item), types[item]) << item;
    // Values outside the gallery come back unchanged, so a caller has to check the range itself.
    EXPECT_EQ(GalleryItemToFontType(20), 20);
    EXPECT_EQ(GalleryItemToFontType(-3), -3);
    EXPECT_EQ(MonogramCaption(LETTER_FONT_MICRO_GOTHIC, false), u"Micro Gothic");
    EXPECT_EQ(MonogramCaption(LETTER_FONT_CYRILLIC_2, false), u"шрифт2");
    EXPECT_EQ(MonogramCaption(20, false), u"Mincho");
    EXPECT_EQ(MonogramCaption(22, true), u"Marumoji");
    // On Japanese an alphabet font is captioned together with the Japanese font beside it, while
    // type 22 above gives its own name alone.
    EXPECT_EQ(MonogramCaption(LETTER_FONT_BRUSH, true), u"日本語：明朝体 / アルファベット：Brush");
    EXPECT_EQ(MonogramCaption(23, false), u"");
    EXPECT_EQ(MonogramCaption(-1, false), u"");
}

TEST(LetteringGallery, TheGroupsAreTheAlphabetAndOnEnglishTheCyrillicAlphabet) {
    const std::vector<FontGalleryGroup> english = FontGalleryGroups(false);
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0].titleId, 10200u);
    EXPECT_EQ(english[0].first, 0);
    EXPECT_EQ(english[0].count, 11);
    EXPECT_EQ(english[1].titleId, 10201u);
    EXPECT_EQ(english[1].first, 11);
    EXPECT_EQ(english[1].count, 3);
    // The second group starts where the first ends: items 11 to 13 map to types 15 to 17, and 11 +
    // 3 makes the 14 items of the gallery.
    for (int item = english[1].first; item < english[1].first + english[1].count; ++item) {
        EXPECT_TRUE(IsCyrillicFontType(GalleryItemToFontType(item))) << item;
    }
    const std::vector<FontGalleryGroup> japanese = FontGalleryGroups(true);
    ASSERT_EQ(japanese.size(), 1u);
    EXPECT_EQ(japanese[0].titleId, 10200u);
    EXPECT_EQ(japanese[0].count, 11);
}

TEST(LetteringGallery, TheKeyboardButtonOpensThePadOfTheFont) {
    struct Case {
        int fontType;
        bool japanese;
        int kind;
    };
    // Font and language decide together: Gothic opens the Latin pad on English but the extra
    // characters on Japanese. The unknown type -1 falls back to the Latin pad.
    const Case cases[] = {
        {LETTER_FONT_GOTHIC, false, PAD_LATIN},        {LETTER_FONT_JUPITER, false, PAD_LATIN_CAPITALS},
        {LETTER_FONT_HOLLOWBLOCK, false, PAD_LATIN_CAPITALS}, {LETTER_FONT_MICRO_GOTHIC, false, PAD_LATIN_MICRO},
        {LETTER_FONT_CYRILLIC_3, false, PAD_CYRILLIC}, {LETTER_FONT_BORDER, false, PAD_BORDER},
        {LETTER_FONT_NORMAL_SEW, true, PAD_NORMAL_SEW}, {LETTER_FONT_CYRILLIC_1, true, PAD_EXTRA_CHARACTERS},
        {LETTER_FONT_GOTHIC, true, PAD_EXTRA_CHARACTERS}, {-1, false, PAD_LATIN},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyboardPadKind(c.fontType, c.japanese), c.kind) << c.fontType;
}

TEST(LetteringGallery, ThePaneLaysOutItsControlsByItsWidth) {
    struct Case {
        int paneWidth;
        int letterWidth;
        int buttonX;
    };
    // At 170 nothing moves. At 250 and 299 the button's right edge stands at 290, so x is 210, and
    // the letter area keeps its width. At 300 and 600 the letter area is the pane less 20 and the
    // button ends 10 inside the pane: 600 - 10 - 80 = 510.
    const Case cases[] = {{170, 150, 200}, {250, 150, 290 - 80}, {299, 150, 210}, {300, 280, 210}, {600, 580, 510}};
    for (const Case& c : cases) {
        // Both rectangles are changed in place, so each case starts from new ones.
        tagPaneRect letter{10, 30, 150, 60};
        tagPaneRect button{200, 96, 80, 24};
        AdjustMonogramLayout(c.paneWidth, letter, button);
        EXPECT_EQ(letter.width, c.letterWidth) << c.paneWidth;
        EXPECT_EQ(button.x, c.buttonX) << c.paneWidth;
        EXPECT_EQ(letter.height, 60);
        EXPECT_EQ(button.width, 80);
    }
    EXPECT_EQ(LetterZoomForHeight(160), 25);
}

TEST_F(CommandsTest, FontChoiceSelectsTheTypeAndTheSizeThatGoesWithIt) {
    // Current and kept size both start at L, which differs from the M that Micro Gothic brings, so
    // the checks can tell which of the two fields changed.
    m_pane.letter.m_nSize = m_pane.letter.m_nKeptSize = LETTER_SIZE_L;
    m_ribbon.galleryItem = FONT_GALLERY_MICRO_GOTHIC;
    m_commands.OnFont();
    EXPECT_EQ(m_pane.selected.back(), LETTER_FONT_MICRO_GOTHIC);
    EXPECT_EQ(m_ribbon.selectedSize, LETTER_SIZE_M);
    EXPECT_EQ(m_pane.letter.m_nSize, LETTER_SIZE_M);
    EXPECT_EQ(m_pane.letter.m_nKeptSize, LETTER_SIZE_L);  // kept for leaving Micro Gothic
    EXPECT_FALSE(m_commands.CanChooseSize());
    EXPECT_EQ(m_pane.shown, 1);

    // Size changes while Micro Gothic is in force leave the kept size alone.
    m_ribbon.sizeText = u"s";
    // The lower case letter is accepted as size S, and the size is applied although CanChooseSize
    // has just answered false.
    m_commands.OnSize();
    EXPECT_EQ(m_pane.letter.m_nSize, LETTER_SIZE_S);
    EXPECT_EQ(m_pane.letter.m_nKeptSize, LETTER_SIZE_L);

    m_ribbon.galleryItem = 3;  // Bauhaus
    m_commands.OnFont();
    EXPECT_EQ(m_pane.letter.m_nFontType, LETTER_FONT_BAUHAUS);
    // The size returns from the kept L and not from the S typed under Micro Gothic.
    EXPECT_EQ(m_ribbon.selectedSize, LETTER_SIZE_L);
    EXPECT_EQ(m_pane.letter.m_nSize, LETTER_SIZE_L);
    EXPECT_EQ(m_commands.m_nFontGalleryItem, 3);
    EXPECT_TRUE(m_commands.CanChooseSize());

    // An item outside the gallery does nothing.
    m_ribbon.galleryItem = 14;
    // Item 14 is the first past the end. The mapping lets outside values through, so the command
    // itself has to stop, and the remembered item stays 3.
    m_commands.OnFont();
    EXPECT_EQ(m_commands.m_nFontGalleryItem, 3);
}

TEST_F(CommandsTest, KeyboardCommandsChooseFontAndPad) {
    struct Case {
        int which;
        int itemBefore;
        int fontType;
        int itemAfter;
        int kind;
        int extra;
    };
    // Command 0 keeps a Latin item but leaves the Cyrillic item 12 for item 0. Command 1 keeps
    // item 12, but from item 4 it goes to item 11 and passes the 4 on as the extra value. Command
    // 2 selects Mincho and leaves the gallery where it was.
    const Case cases[] = {
        {0, 1, LETTER_FONT_SCRIPT, 1, PAD_LATIN, 0},
        {0, 9, LETTER_FONT_JUPITER, 9, PAD_LATIN_CAPITALS, 0},
        {0, 10, LETTER_FONT_MICRO_GOTHIC, 10, PAD_LATIN_MICRO, 0},
        {0, 12, LETTER_FONT_GOTHIC, 0, PAD_LATIN, 0},
        {1, 12, LETTER_FONT_CYRILLIC_2, 12, PAD_CYRILLIC, 0},
        {1, 4, LETTER_FONT_CYRILLIC_1, 11, PAD_CYRILLIC, 4},
        {2, 4, LETTER_FONT_MINCHO, 4, PAD_JAPANESE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which * 100 + c.itemBefore);
        m_ribbon.galleryItem = c.itemBefore;
        m_commands.OnKeyboard(c.which);
        EXPECT_EQ(m_pane.selected.back(), c.fontType);
        EXPECT_EQ(m_ribbon.galleryItem, c.itemAfter);
        EXPECT_EQ(m_pane.pads.back(), std::make_pair(c.kind, c.extra));
    }
}

TEST_F(CommandsTest, DesignFontsAreRefusedForAJapaneseVerticalLayout) {
    m_commands.OnDesignFont(true);
    EXPECT_EQ(m_pane.letter.m_nFontType, LETTER_FONT_BORDER);
    EXPECT_EQ(m_pane.pads.back(), std::make_pair(int(PAD_BORDER), 0));

    // This second command object works on the same pane, so the pad recorded above is still there
    // and a refused call must leave the count at 1.
    CLetteringCommands japanese(m_ribbon, m_pane, true);
    m_pane.letter.m_nLayout = 1;
    japanese.OnDesignFont(false);
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"Border and NormalSew can't edit by vertical layout. \nPlease set horizontal layout.");
    EXPECT_EQ(m_pane.pads.size(), 1u);
}

TEST_F(CommandsTest, SpaceSizeLayoutAndTheJapaneseFontMessage) {
    struct Case {
        int typed;
        int space;
        std::u16string text;
    };
    // Widths are held between 1 and 40, and the text is written back only after a correction: 41
    // becomes 40 and shows "40", while 20 is taken as typed and writes nothing.
    const Case cases[] = {{0, 1, u"1"}, {-5, 1, u"1"}, {99, 40, u"40"}, {41, 40, u"40"}, {20, 20, u""}};
    for (const Case& c : cases) {
        // Without clearing, the "40" of the case before would still be there when the accepted 20
        // is checked.
        m_ribbon.spaceText.clear();
        m_ribbon.space = c.typed;
        m_commands.OnSpaceSize();
        EXPECT_EQ(m_pane.letter.m_nSpaceWidth, c.space) << c.typed;
        EXPECT_EQ(m_ribbon.spaceText, c.text) << c.typed;
    }

    m_commands.OnLayout(1);
    EXPECT_TRUE(m_commands.IsLayoutChecked(1));
    EXPECT_FALSE(m_commands.IsLayoutChecked(0));

    // Index 2 is refused with 0; indices 0 and 1 return 1. The Japanese font has its own field, so
    // the alphabet font is still Gothic afterwards.
    EXPECT_EQ(m_commands.OnSetJapaneseFont(2), 0);
    EXPECT_EQ(m_commands.OnSetJapaneseFont(0), 1);
    EXPECT_EQ(m_pane.letter.m_nJapaneseFontType, LETTER_FONT_MINCHO);
    EXPECT_EQ(m_commands.OnSetJapaneseFont(1), 1);
    EXPECT_EQ(m_pane.letter.m_nJapaneseFontType, LETTER_FONT_MARUMOJI);
    EXPECT_EQ(m_pane.letter.m_nFontType, LETTER_FONT_GOTHIC);

    m_pane.hasWindow = false;
    m_commands.OnLayout(0);
    // Without a letter window no layout counts as checked, not even layout 0.
    EXPECT_FALSE(m_commands.IsLayoutChecked(0));
}

TEST_F(CommandsTest, AfterAPadTheGalleryFontReturnsAndMicroGothicKeepsSizeM) {
    m_ribbon.galleryItem = 2;  // Cheltenham
    tagInputPadValues values = m_commands.BeginInputPad();
    EXPECT_TRUE(m_pane.letter.m_bPadOpen);
    EXPECT_EQ(values.fontItem, 2);
    m_pane.SelectFontType(LETTER_FONT_BORDER);  // the picker's font
    values.space = 14;
    values.sizeIndex = LETTER_SIZE_S;
    values.textLayout = 1;
    // The 2 is the gallery item that was current when the pad opened. It brings Cheltenham back
    // over the Border font, and the edited values reach the model and the ribbon.
    m_commands.EndInputPad(PAD_BORDER, 0, 2, values, false);
    EXPECT_EQ(m_pane.letter.m_nFontType, LETTER_FONT_CHELTENHAM);
    EXPECT_EQ(m_ribbon.spaceText, u"14");
    EXPECT_EQ(m_pane.letter.m_nSize, LETTER_SIZE_S);
    EXPECT_EQ(m_pane.letter.m_nSpaceWidth, 14);
    EXPECT_EQ(m_pane.letter.m_nLayout, 1);
    EXPECT_FALSE(m_pane.letter.m_bPadOpen);

    m_pane.SelectFontType(LETTER_FONT_MICRO_GOTHIC);
    values = m_commands.BeginInputPad();
    values.sizeIndex = LETTER_SIZE_L;
    // Item 10 is Micro Gothic, so the L coming from the pad is replaced by M in both the model and
    // the ribbon.
    m_commands.EndInputPad(PAD_LATIN_MICRO, 0, 10, values, true);
    EXPECT_EQ(m_pane.letter.m_nSize, LETTER_SIZE_M);
    EXPECT_EQ(m_ribbon.selectedSize, LETTER_SIZE_M);
}

} // namespace
