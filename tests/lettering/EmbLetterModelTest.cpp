/*
 * Types characters and editing keys into a CEmbLetterModel and compares its fields, the recorded
 * messages and what reaches a fake frame with expected values. The model keeps the text twice,
 * letter for letter: m_displayText at the window's size and m_realText at the sewing size, and
 * sending passes on a trimmed version at the real size. A font has to be chosen before letters are
 * typed, because the choice loads the glyph index that typing looks in. The fonts lie in a
 * temporary folder given by the m_dataFolder callback, so a test can swap a file between calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetteringFrame.h"
#include "embroidery/RasterCanvas.h"
#include "tests/lettering/LetteringFakes.h"
#include "tests/lettering/LetteringTestFonts.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// A letter window model over the test fonts, Gothic selected, sending to a fake frame.
class LetterModelTest : public ::testing::Test {
protected:
    // The font files and the folder callback must be in place before SelectFontType, which reads
    // the Gothic file at once. If that last assertion fails, the test body does not run.
    void SetUp() override {
        letteringfonts::WriteFonts(m_folder.Path());
        m_model.m_dataFolder = [this](std::filesystem::path& folder) {
            folder = m_folder.Path();
            return true;
        };
        m_model.m_frame = &m_frame;
        m_model.m_clientWidth = 600;
        m_model.m_clientHeight = 60;
        ASSERT_TRUE(m_model.SelectFontType(LETTER_FONT_GOTHIC));
    }

    // Drops the result of TypeChar, so a refused letter passes unnoticed here. Tests about
    // refusals call TypeChar themselves or check the count afterwards.
    void Type(std::u16string_view text) {
        for (char16_t c : text) m_model.TypeChar(c);
    }

    // The letters of both copies must always be the same.
    void ExpectCopiesInStep() {
        // The sizes are compared first because the loop indexes the display copy by the length of
        // the real one. A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(m_model.m_displayText.m_chars.size(), m_model.m_realText.m_chars.size());
        for (std::size_t i = 0; i < m_model.m_realText.m_chars.size(); ++i) {
            EXPECT_EQ(m_model.m_displayText.m_chars[i].m_glyph, m_model.m_realText.m_chars[i].m_glyph) << i;
        }
    }

    TempFolder m_folder;
    RecordingMessages m_messages;
    FakeLetteringFrame m_frame;
    CEmbLetterModel m_model;
};

TEST_F(LetterModelTest, TypingALetterFillsBothCopiesAtTheirSizesAndMovesTheCaret) {
    ASSERT_TRUE(m_model.TypeChar(u'A'));
    ASSERT_EQ(m_model.m_displayText.m_chars.size(), 1u);
    EXPECT_EQ(m_model.m_displayText.m_chars[0].m_sizePercent, 180);
    EXPECT_EQ(m_model.m_realText.m_chars[0].m_sizePercent, 130);
    EXPECT_EQ(m_model.m_realText.m_chars[0].m_fontType, LETTER_FONT_GOTHIC);
    // Gaps are in tenths of a millimetre, so 10 is 1 mm.
    EXPECT_EQ(m_model.m_realText.m_chars[0].m_gap, 10);
    EXPECT_EQ(m_model.m_nCaret, 1);
    EXPECT_TRUE(m_model.m_displayText.HasValidStitches());
    EXPECT_TRUE(m_messages.shown.empty());

    // Each letter has its own layer; the one at the caret is red.
    Type(u"B");
    // Home puts the caret before A, so layer 0 takes colour 10 and layer 1 goes to 1. Right moves
    // it before B and the two colours change places.
    m_model.Key(LetterKey::Home);
    ASSERT_EQ(m_model.m_displayText.m_layerCount, 2);
    EXPECT_EQ(m_model.m_displayText.m_layers[0].m_colorIndex, 10);
    EXPECT_EQ(m_model.m_displayText.m_layers[1].m_colorIndex, 1);
    m_model.Key(LetterKey::Right);
    EXPECT_EQ(m_model.m_displayText.m_layers[0].m_colorIndex, 1);
    EXPECT_EQ(m_model.m_displayText.m_layers[1].m_colorIndex, 10);
}

TEST_F(LetterModelTest, ARefusedLetterShowsOneMessageAndChangesNeitherCopy) {
    Type(u"AB");
    struct Case {
        const char* what;
        int fontType;
        int size;
        char16_t ch;
        std::u16string message;
    };
    const Case cases[] = {
        {"Cyrillic letter in a Latin font", LETTER_FONT_GOTHIC, 1, u'Ж', u"The character (Ж) cannot be converted."},
        {"Micro Gothic at size S", LETTER_FONT_MICRO_GOTHIC, 0, u'C', u"\"Micro Gothic\" can only be used for \"M\" size."},
        {"Micro Gothic at size L", LETTER_FONT_MICRO_GOTHIC, 2, u'C', u"\"Micro Gothic\" can only be used for \"M\" size."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Choosing Micro Gothic succeeds even while m_nSize is 0, as it still is from the second
        // case when the third begins. The size rule is applied when a letter is typed.
        ASSERT_TRUE(m_model.SelectFontType(c.fontType));
        m_model.m_nSize = c.size;
        m_messages.shown.clear();
        EXPECT_FALSE(m_model.TypeChar(c.ch));
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, c.message);
        EXPECT_EQ(m_messages.shown[0].caption, u"Confirm");
        EXPECT_EQ(m_model.LetterCount(), 2);
        EXPECT_EQ(m_model.m_nCaret, 2);
        ExpectCopiesInStep();
    }
    // Micro Gothic at M takes letters at 90 % and 285 %.
    m_model.m_nSize = 1;
    ASSERT_TRUE(m_model.TypeChar(u'C'));
    EXPECT_EQ(m_model.m_realText.m_chars[2].m_sizePercent, 90);
    EXPECT_EQ(m_model.m_displayText.m_chars[2].m_sizePercent, 285);
}

TEST_F(LetterModelTest, TheEightyFirstLetterIsRefusedAndBackSpaceStillWorks) {
    // The codes wrap after Z, so 80 letters are three alphabets and A, B. All are ordinary Latin
    // letters, which leaves the count as the reason for the refusal that follows.
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(m_model.TypeChar(static_cast<char16_t>(u'A' + i % 26)));
    EXPECT_FALSE(m_model.TypeChar(u'Z'));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"Number of characters exceeds the limit (80 characters).");
    EXPECT_EQ(m_model.LetterCount(), 80);
    m_model.Key(LetterKey::Back);
    EXPECT_EQ(m_model.LetterCount(), 79);
    EXPECT_EQ(m_model.m_nCaret, 79);
    ExpectCopiesInStep();
}

TEST_F(LetterModelTest, SpacesAreSizedFromTheSpaceWidthAndTheGlyphsAdvance) {
    Type(u"A ");
    EXPECT_TRUE(m_model.m_realText.m_chars[1].m_isSpace);
    // The width of 9 mm is 90 tenths, and 90 * 100 / 45 = 200. Both copies get the same
    // percentage, unlike letters, which take 130 % and 180 %.
    EXPECT_EQ(m_model.m_realText.m_chars[1].m_sizePercent, 200);  // 9 mm over an advance of 45
    EXPECT_EQ(m_model.m_displayText.m_chars[1].m_sizePercent, 200);

    // A pad's space of 20 mm, the stored width untouched.
    ASSERT_TRUE(m_model.InsertSpace(20));
    // 200 tenths * 100 / 45 = 444.4, kept as the whole number 444. The width goes in as an
    // argument, so the next typed space would again use m_nSpaceWidth.
    EXPECT_EQ(m_model.m_realText.m_chars[2].m_sizePercent, 444);
    EXPECT_EQ(m_model.m_nSpaceWidth, 9);
    EXPECT_EQ(m_model.m_nCaret, 3);
}

TEST_F(LetterModelTest, ASpaceGlyphWithoutAdvanceIsRefusedInsteadOfDividingByZero) {
    // The file is replaced before the font is chosen, since the choice reads it. The space's
    // percentage is its width divided by the advance, here 0.
    letteringfonts::LatinFont(true, 0).Write(m_folder.Path() / "Cheltenham.uni");
    ASSERT_TRUE(m_model.SelectFontType(LETTER_FONT_CHELTENHAM));
    Type(u"A");
    m_messages.shown.clear();
    EXPECT_FALSE(m_model.TypeChar(u' '));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"The character ( ) cannot be converted.");
    EXPECT_EQ(m_model.LetterCount(), 1);
    ExpectCopiesInStep();
}

TEST_F(LetterModelTest, ASpaceIntoAnEmptyTextIsRefusedInBothCopiesWithoutAMessage) {
    EXPECT_FALSE(m_model.TypeChar(u' '));
    EXPECT_EQ(m_model.LetterCount(), 0);
    EXPECT_TRUE(m_model.m_realText.m_chars.empty());
    EXPECT_EQ(m_model.m_nCaret, 0);
    EXPECT_TRUE(m_messages.shown.empty());

    // Before a letter a space is fine; deleting that letter leaves a space that draws nothing.
    Type(u"A");
    // The space goes in at 0 and moves the caret to 1, between the space and A. Delete takes the
    // letter after the caret, which is A, so the space is what remains.
    m_model.Key(LetterKey::Home);
    ASSERT_TRUE(m_model.TypeChar(u' '));
    m_model.Key(LetterKey::Delete);
    EXPECT_EQ(m_model.LetterCount(), 1);
    ExpectCopiesInStep();
    EXPECT_FALSE(m_model.m_displayText.HasValidStitches());
    EXPECT_FALSE(m_model.SendLetters());
    EXPECT_TRUE(m_frame.received.empty());
}

TEST_F(LetterModelTest, EditingKeysFollowTheCaretRules) {
    Type(u"ABC");
    // One row is one key press on the state left by the row before, so the order of the rows is
    // part of the test.
    struct Step {
        LetterKey key;
        int caretBefore;
        LetterKeyResult result;
        int caretAfter;
        int countAfter;
    };
    // A key that cannot act gives different answers: Right at 3 and Left at 0 are Swallowed, End
    // at 3, Delete at 3 and Home at 0 are Passed, and Back at 0 is Handled though nothing changes.
    // Up moves as Left does. The letters go from ABC to AB with the Delete at 2, and to A with the
    // last Back.
    const Step steps[] = {
        {LetterKey::Right, 3, LetterKeyResult::Swallowed, 3, 3},
        {LetterKey::Down, 3, LetterKeyResult::Swallowed, 3, 3},
        {LetterKey::End, 3, LetterKeyResult::Passed, 3, 3},
        {LetterKey::Delete, 3, LetterKeyResult::Passed, 3, 3},
        {LetterKey::Left, 3, LetterKeyResult::Handled, 2, 3},
        {LetterKey::Delete, 2, LetterKeyResult::Handled, 2, 2},
        {LetterKey::Up, 2, LetterKeyResult::Handled, 1, 2},
        {LetterKey::Home, 1, LetterKeyResult::Handled, 0, 2},
        {LetterKey::Home, 0, LetterKeyResult::Passed, 0, 2},
        {LetterKey::Left, 0, LetterKeyResult::Swallowed, 0, 2},
        {LetterKey::Back, 0, LetterKeyResult::Handled, 0, 2},
        {LetterKey::End, 0, LetterKeyResult::Handled, 2, 2},
        {LetterKey::Back, 2, LetterKeyResult::Handled, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.key));
        ASSERT_EQ(m_model.m_nCaret, s.caretBefore);
        EXPECT_EQ(m_model.Key(s.key), s.result);
        EXPECT_EQ(m_model.m_nCaret, s.caretAfter);
        EXPECT_EQ(m_model.LetterCount(), s.countAfter);
    }
    ExpectCopiesInStep();
    EXPECT_EQ(m_model.m_realText.m_chars[0].m_glyph, letteringfonts::BlockGlyph('A', true).Bytes(256));
}

TEST_F(LetterModelTest, SendingTrimsSpacesSetsTheGapsAndCentresTheText) {
    Type(u"AB");
    m_model.Key(LetterKey::Home);
    Type(u"  ");
    m_model.Key(LetterKey::End);
    Type(u"  ");
    ASSERT_EQ(m_model.LetterCount(), 6);
    ASSERT_TRUE(m_model.SendLetters());
    ASSERT_EQ(m_frame.received.size(), 1u);
    EXPECT_EQ(m_frame.sources[0], LETTERS_FROM_LETTER_WINDOW);
    const CEmbCompData& sent = *m_frame.received[0];
    ASSERT_EQ(sent.m_chars.size(), 2u);
    // A gap belongs to the letter on its left: 10 after A, and 0 after B because nothing follows
    // it once the trailing spaces are trimmed.
    EXPECT_EQ(sent.m_chars[0].m_gap, 10);
    EXPECT_EQ(sent.m_chars[1].m_gap, 0);
    EXPECT_EQ(sent.m_chars[0].m_sizePercent, 130);
    EXPECT_EQ(sent.m_layerCount, 1);  // no part marks left
    EXPECT_EQ(sent.m_posX, 0.0);
    // The text stays until the frame answers.
    EXPECT_EQ(m_model.LetterCount(), 6);
}

TEST_F(LetterModelTest, GapsJoinLettersOfScriptAndNormalSewAndAroundSpaces) {
    // gaps holds one value for each letter sent, and the last is 0 in all rows. Script on either
    // side of a pair, or Normal Sew on its left, makes the gap 0. A space between two letters does
    // the same and is itself sent, so that row has three values.
    struct Case {
        const char* what;
        int firstFont;
        int secondFont;
        bool spaceBetween;
        std::vector<int> gaps;
    };
    const Case cases[] = {
        {"two Gothic letters", LETTER_FONT_GOTHIC, LETTER_FONT_GOTHIC, false, {10, 0}},
        {"Script on the left", LETTER_FONT_SCRIPT, LETTER_FONT_GOTHIC, false, {0, 0}},
        {"Script on the right", LETTER_FONT_GOTHIC, LETTER_FONT_SCRIPT, false, {0, 0}},
        {"Normal Sew on the left", LETTER_FONT_NORMAL_SEW, LETTER_FONT_GOTHIC, false, {0, 0}},
        {"a space between", LETTER_FONT_GOTHIC, LETTER_FONT_GOTHIC, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text survives a send, so it is cleared by playing the frame's answer. The received
        // list is emptied too, which makes at(0) this case's text.
        m_model.ClearLetters(LETTERS_ADDED, LETTERS_FROM_LETTER_WINDOW);
        m_frame.received.clear();
        ASSERT_TRUE(m_model.SelectFontType(c.firstFont));
        Type(u"A");
        if (c.spaceBetween) Type(u" ");
        ASSERT_TRUE(m_model.SelectFontType(c.secondFont));
        Type(u"B");
        ASSERT_TRUE(m_model.SendLetters());
        std::vector<int> gaps;
        for (const CEmbCompChar& ch : m_frame.received.at(0)->m_chars) gaps.push_back(ch.m_gap);
        EXPECT_EQ(gaps, c.gaps);
    }
}

TEST_F(LetterModelTest, VerticalLayoutTurnsTheTextOrMakesAJapaneseColumn) {
    Type(u"AB");
    // Without the Japanese flag, layout 1 runs the text along (0, -1), a quarter turn. The second
    // send uses the same two letters and differs in the flag alone: layout 18 with the direction
    // back at (1, 0).
    m_model.m_nLayout = 1;
    ASSERT_TRUE(m_model.SendLetters());
    const CEmbCompData& turned = *m_frame.received.at(0);
    EXPECT_EQ(turned.m_dirX, 0);
    EXPECT_EQ(turned.m_dirY, -1);
    EXPECT_EQ(turned.m_layoutType, 1);
    EXPECT_EQ(turned.m_posY, 0.0);
    const EmbExtents box = turned.m_extents;
    EXPECT_GT(box.up + box.down, box.left + box.right);  // taller than wide

    m_model.m_bJapaneseInterface = true;
    ASSERT_TRUE(m_model.SendLetters());
    const CEmbCompData& column = *m_frame.received.at(1);
    EXPECT_EQ(column.m_layoutType, 18);
    EXPECT_EQ(column.m_dirX, 1);
    EXPECT_EQ(column.m_dirY, 0);
}

TEST_F(LetterModelTest, EmptyOrSpaceOnlyTextsAndAMissingDocumentSendNothing) {
    // One cause is tested at a time. The document is put back before the hoop code changes, so its
    // refusal cannot hide the refusal for a code without a row.
    EXPECT_FALSE(m_model.SendLetters());
    Type(u"A");
    m_frame.hasDocument = false;
    EXPECT_FALSE(m_model.SendLetters());
    m_frame.hasDocument = true;
    m_frame.hoopCode = 50;  // not a row of the hoop table
    EXPECT_FALSE(m_model.SendLetters());
    m_frame.hoopCode = -1;
    EXPECT_FALSE(m_model.SendLetters());
    EXPECT_TRUE(m_frame.received.empty());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(LetterModelTest, ALetteringLargerThanTheHoopIsRefusedAndTheTextStays) {
    Type(u"ABCDEFGHIJ");  // about 10 x 9.1 mm wide at 130 %
    m_frame.hoopCode = 33;  // 6 x 6 mm
    // 10 * 7 * 1.3 = 91 mm of letters and nine gaps of 1 mm make about 100 mm. This refusal shows
    // a message, while a missing document or hoop row is refused silently.
    EXPECT_FALSE(m_model.SendLetters());
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"The embroidery design is larger than the hoop size.");
    EXPECT_TRUE(m_frame.received.empty());
    EXPECT_EQ(m_model.LetterCount(), 10);
    EXPECT_EQ(m_model.m_nHoopWidth, 60);
}

TEST_F(LetterModelTest, TheFramesAnswerEmptiesTheWindowOnlyForAnAddedLetterWindowText) {
    Type(u"AB");
    struct Case {
        int result;
        int source;
        int countAfter;
    };
    // The row that empties the text comes last, because all three run on the same AB. Result and
    // source must both match before anything is cleared.
    const Case cases[] = {
        {LETTERS_REFUSED, LETTERS_FROM_LETTER_WINDOW, 2},
        {LETTERS_ADDED, LETTERS_FROM_MONOGRAM_DIALOG, 2},
        {LETTERS_ADDED, LETTERS_FROM_LETTER_WINDOW, 0},
    };
    for (const Case& c : cases) {
        m_model.ClearLetters(c.result, c.source);
        EXPECT_EQ(m_model.LetterCount(), c.countAfter);
        EXPECT_EQ(m_model.m_realText.m_chars.size(), static_cast<std::size_t>(c.countAfter));
    }
    // The caret must go back with the letters, or the next one typed would be put in at place 2 of
    // an empty text.
    EXPECT_EQ(m_model.m_nCaret, 0);
    EXPECT_EQ(m_model.m_displayText.m_stitchCount, 0);
}

// A font type whose file cannot be read is chosen without a message; its letters are refused
// when typed, once each, and the font chosen before never sews in its place.
TEST_F(LetterModelTest, AFontWhoseFileCannotBeReadIsChosenAndItsLettersAreRefusedWhenTyped) {
    struct Case {
        const char* what;
        int fontType;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"missing file", LETTER_FONT_SCRIPT, [](const auto& folder) { std::filesystem::remove(folder / "Script.uni"); }},
        {"file without glyphs", LETTER_FONT_NORMAL_SEW,
         [](const auto& folder) { letteringfonts::Font().Write(folder / "NormalSew.uni"); }},
        {"unknown DataFiles folder", LETTER_FONT_MICRO_GOTHIC, [this](const auto&) {
             // This one breaks the folder instead of a file and stays in force after the loop, so
             // it must be the last row: each round begins by loading Gothic again.
             m_model.m_dataFolder = [](std::filesystem::path& folder) {
                 folder.clear();
                 return false;
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(m_model.SelectFontType(LETTER_FONT_GOTHIC));
        ASSERT_TRUE(m_model.TypeChar(u'A'));
        const int count = m_model.LetterCount();
        c.damage(m_folder.Path());
        m_messages.shown.clear();

        // false reports the unreadable file, yet the choice itself stands: the type changes, the
        // Japanese type is left alone, and the Gothic index and path are gone.
        EXPECT_FALSE(m_model.SelectFontType(c.fontType));
        EXPECT_TRUE(m_messages.shown.empty());
        EXPECT_EQ(m_model.m_nFontType, c.fontType);
        EXPECT_EQ(m_model.m_nJapaneseFontType, LETTER_FONT_MINCHO);
        EXPECT_TRUE(m_model.m_glyphIndex.m_fontIndex.empty());
        EXPECT_NE(m_model.m_glyphIndex.m_fontPath.filename(), "Gothic.uni");

        EXPECT_FALSE(m_model.TypeChar(u'B'));
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, u"The character (B) cannot be converted.");
        EXPECT_EQ(m_model.LetterCount(), count);
        EXPECT_EQ(m_model.m_nCaret, count);
        EXPECT_EQ(m_model.m_realText.m_chars.back().m_fontType, LETTER_FONT_GOTHIC);
        ExpectCopiesInStep();
    }
    // Never the root folder's files for an unknown folder.
    EXPECT_TRUE(m_model.m_glyphIndex.m_kanjiFontIndex.empty());
    EXPECT_TRUE(m_model.m_glyphIndex.m_kanjiFontPath.empty());

    // The file put back is read at the next choice of its type.
    m_model.m_dataFolder = [this](std::filesystem::path& folder) {
        folder = m_folder.Path();
        return true;
    };
    letteringfonts::LatinFont(false).Write(m_folder.Path() / "Script.uni");
    // Script was chosen in the first case while its file was missing. It loads now, so a failed
    // load is not remembered.
    EXPECT_TRUE(m_model.SelectFontType(LETTER_FONT_SCRIPT));
    EXPECT_TRUE(m_model.TypeChar(u'B'));
}

TEST_F(LetterModelTest, JapaneseFontsLoadTheirOwnKanaFile) {
    // minchou.knj keeps kana under CP932 codes.
    ASSERT_TRUE(m_model.TypeChar(u'\u3042'));
    EXPECT_EQ(m_model.m_nJapaneseFontType, LETTER_FONT_MINCHO);
    ASSERT_TRUE(m_model.SelectFontType(LETTER_FONT_MINCHO));
    // Latin and Japanese types are held apart: the choice of Mincho sets the kanji path and leaves
    // Gothic in use for Latin letters.
    EXPECT_EQ(m_model.m_nFontType, LETTER_FONT_GOTHIC);
    EXPECT_EQ(m_model.m_glyphIndex.m_kanjiFontPath.filename(), "min.uni");
    ASSERT_TRUE(m_model.TypeChar(u'\u304B'));
    // Kana take the Japanese font type's sizes: Mincho M is 130 % and 180 %.
    EXPECT_EQ(m_model.m_realText.m_chars[1].m_sizePercent, 130);
    EXPECT_EQ(m_model.m_displayText.m_chars[1].m_sizePercent, 180);
    // Marumoji's file is missing here: it is chosen without a message, and its kana are
    // refused when typed instead of coming from Mincho; the Latin font stays.
    m_messages.shown.clear();
    EXPECT_FALSE(m_model.SelectFontType(LETTER_FONT_MARUMOJI));
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_model.m_nJapaneseFontType, LETTER_FONT_MARUMOJI);
    EXPECT_TRUE(m_model.m_glyphIndex.m_kanjiFontIndex.empty());
    EXPECT_FALSE(m_model.TypeChar(u'\u304B'));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"The character (\u304B) cannot be converted.");
    EXPECT_EQ(m_model.LetterCount(), 2);
    EXPECT_EQ(m_model.m_nFontType, LETTER_FONT_GOTHIC);
    EXPECT_TRUE(m_model.TypeChar(u'A'));
}

TEST_F(LetterModelTest, ACharacterPairBecomesOneLetterOrOneMessage) {
    ASSERT_TRUE(m_model.TypeChar(u'\u304C', u'\u304B'));
    EXPECT_EQ(m_model.LetterCount(), 1);
    EXPECT_EQ(m_model.m_nCaret, 1);
    EXPECT_TRUE(m_model.m_displayText.HasValidStitches());
    // The first character went through in the pair before, so the message names the second.
    // Nothing of the pair is kept, and the count stays 1.
    EXPECT_FALSE(m_model.TypeChar(u'\u304C', u'\u30F6'));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"The character (\u30F6) cannot be converted.");
    EXPECT_EQ(m_model.LetterCount(), 1);
}

TEST_F(LetterModelTest, ALongTextScrollsSoThatItsEndAndTheCaretStayVisible) {
    m_model.m_pixelsPerMm = 4.0;  // 0.4 px a unit at zoom 100
    m_model.m_nZoom = 100;
    m_model.m_clientWidth = 200;
    // 16 letters of about 54 px are some 870 px, and about three fit in the room, so the first
    // visible index lies near 13.
    Type(u"ABCDEFGHIJKLMNOP");
    // Each letter is 7 mm + 1 mm gap at 180 %: 12.6 + 1 mm, about 54 px; 180 px of room.
    const int first = m_model.GetFirstVisibleChar(m_model.m_nZoom);
    EXPECT_GT(first, 10);
    int x = 0;
    m_model.GetCaretExtent(m_model.m_nCaret, x, m_model.m_nZoom);
    EXPECT_LT(x, 180);
    // Moving left past the first visible letter shows the letter before the caret first.
    for (int i = 0; i < 10; ++i) m_model.Key(LetterKey::Left);
    ASSERT_EQ(m_model.m_nCaret, 6);
    EXPECT_EQ(m_model.GetFirstVisibleChar(m_model.m_nZoom), 5);

    // The drawing shows the scrolled text with the caret letter in red, and the caret line.
    CRasterCanvas canvas(200, 60);
    m_model.Paint(canvas, true);
    bool red = false;
    // A pixel counts as red when its low byte is above 0x80 and its third byte below 0x40. The
    // range admits lighter and darker reds, and one such pixel is enough.
    for (std::uint32_t p : canvas.Pixels()) red = red || (p != 0xFFFFFF && (p & 0xFF) > 0x80 && (p >> 16) < 0x40);
    EXPECT_TRUE(red);
    x = 0;
    const int width = m_model.GetCaretExtent(m_model.m_nCaret, x, m_model.m_nZoom);
    // The text begins 10 px from the left edge, so the caret's middle is at 10 + x + width / 2.
    // Rows 59 and 58 are the last two of the 60 px canvas, and 0 is black.
    EXPECT_EQ(canvas.Pixel(10 + x + width / 2, 59), 0u);
    EXPECT_EQ(canvas.Pixel(10 + x + width / 2, 58), 0u);
}

TEST_F(LetterModelTest, AClickPutsTheCaretBeforeTheLetterUnderThePointer) {
    m_model.m_pixelsPerMm = 4.0;
    m_model.m_nZoom = 100;
    Type(u"ABC");
    // Letter 0 spans 10..about 60 px, letter 1 to about 115.
    EXPECT_EQ(m_model.CaretAtPoint(30), 0);
    EXPECT_EQ(m_model.CaretAtPoint(80), 1);
    EXPECT_EQ(m_model.CaretAtPoint(500), 3);
}

} // namespace
