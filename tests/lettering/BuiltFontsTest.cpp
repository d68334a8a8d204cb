// The letter window and the monogram dialog with the stitch fonts the build compiles into
// DataFiles (skipped where the build has none, as in the core-only build).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/MonoLettersModel.h"
#include "tests/lettering/LetteringFakes.h"
#include "tests/support/RecordingMessages.h"

namespace {

// Types texts through the letter and monogram models with the stitch fonts found in DataFiles, and
// checks that valid stitches result and that no message was shown. Each test first looks for
// Gothic.uni, which stands for the whole set, and skips itself when the folder or that file is
// absent. It then sets up a message recorder before any model runs; where a text is sent, a fake
// frame handed to the model takes it in.
bool HaveBuiltFonts() {
    std::filesystem::path folder;
    return GetDataFilesFolder(folder) && std::filesystem::exists(folder / "Gothic.uni");
}

TEST(BuiltFonts, EveryGalleryFontTypesAndSendsAText) {
    if (!HaveBuiltFonts()) GTEST_SKIP() << "no stitch fonts in DataFiles";
    RecordingMessages messages;
    FakeLetteringFrame frame;
    for (int item = 0; item < FONT_GALLERY_ITEMS; ++item) {
        const int type = GalleryItemToFontType(item);
        SCOPED_TRACE(type);
        // A fresh model for each font starts with no letters, so the count below covers this text
        // alone.
        CEmbLetterModel model;
        model.m_frame = &frame;
        ASSERT_TRUE(model.SelectFontType(type));
        const bool capitalsOnly = type == LETTER_FONT_HOLLOWBLOCK || type == LETTER_FONT_JUPITER;
        // The text follows what the font is asked to hold: Cyrillic letters, capitals only, or
        // mixed case. The space counts as a letter too, so "BRODA 1" must give 7.
        const std::u16string text = IsCyrillicFontType(type) ? u"Жук 1" : capitalsOnly ? u"BRODA 1" : u"Brodaline 1";
        for (char16_t c : text) EXPECT_TRUE(model.TypeChar(c)) << static_cast<int>(c);
        EXPECT_TRUE(model.m_displayText.HasValidStitches());
        EXPECT_EQ(model.LetterCount(), static_cast<int>(text.size()));
        ASSERT_TRUE(model.SendLetters());
        // The frame is shared by all rounds and keeps what it received, so the last entry is the
        // one just sent.
        EXPECT_TRUE(frame.received.back()->HasValidStitches());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BuiltFonts, KanaPairsAndDesignFontsTypeInTheirFonts) {
    if (!HaveBuiltFonts()) GTEST_SKIP() << "no stitch fonts in DataFiles";
    RecordingMessages messages;
    CEmbLetterModel model;
    ASSERT_TRUE(model.SelectFontType(LETTER_FONT_GOTHIC));
    EXPECT_TRUE(model.TypeChar(u'\u3042'));            // kana from minchou.knj
    EXPECT_TRUE(model.TypeChar(u'\u304C', u'\u304B'));  // a voiced kana as a pair
    EXPECT_TRUE(model.TypeChar(u'\u3000'));            // the full-width space
    // The same model goes on through the font changes and keeps its earlier letters. The count of
    // 6 below is three in Gothic, with the voiced pair as one letter, one in each of these two
    // fonts, and one in the border font.
    for (int type : {LETTER_FONT_MINCHO, LETTER_FONT_MARUMOJI}) {
        ASSERT_TRUE(model.SelectFontType(type));
        EXPECT_TRUE(model.TypeChar(u'\u304B'));
    }
    ASSERT_TRUE(model.SelectFontType(LETTER_FONT_BORDER));
    EXPECT_TRUE(model.TypeChar(0x1A00));
    EXPECT_EQ(model.LetterCount(), 6);
    EXPECT_TRUE(model.m_displayText.HasValidStitches());
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BuiltFonts, MonogramsOfBothKindsWithEveryFrame) {
    if (!HaveBuiltFonts()) GTEST_SKIP() << "no stitch fonts in DataFiles";
    RecordingMessages messages;
    FakeLetteringFrame frame;
    for (int kind : {MONOGRAM_TWO_LETTERS, MONOGRAM_THREE_LETTERS}) {
        // Round 0 is the monogram without a frame; the frames themselves are numbered from 1,
        // hence the inclusive bound.
        for (int f = 0; f <= MONOGRAM_FRAMES; ++f) {
            SCOPED_TRACE(kind * 100 + f);
            CMonoLettersModel model(kind);
            model.m_frame = &frame;
            ASSERT_TRUE(model.LoadFont());
            model.MeasureReference();
            EXPECT_GT(model.m_rcReference.right, 0);
            if (f > 0) model.ChooseFrame(f);
            // Only as many letters are typed as this kind takes: a target of 2 gives "MW", a
            // target of 3 "MWQ".
            for (char16_t c : std::u16string(u"MWQ").substr(0, model.LetterTarget())) model.TypeChar(c);
            ASSERT_TRUE(model.CanSend());
            EXPECT_TRUE(model.m_displayMonogram.HasValidStitches());
            ASSERT_TRUE(model.SendMonogram());
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
