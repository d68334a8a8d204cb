/*
 * Types, clicks, deletes and sends through a real monogram model and checks the slots, glyphs and
 * caret that come out. Make builds a model of one kind, ties it to the temporary fonts and the
 * fake frame and loads its font at once, so a test that wants another font writes the file before
 * calling Make. The slots hold plain letters, frame codes and placeholders, while the real and
 * display nodes are built from glyphs chosen by position; comparing glyph bytes with the font
 * shows which position code was used. A successful send empties the model, and a refused one
 * leaves it as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brodaline/lettering/MonoLettersModel.h"
#include "embroidery/RasterCanvas.h"
#include "tests/lettering/LetteringFakes.h"
#include "tests/lettering/LetteringTestFonts.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

namespace {

using Codes = std::vector<std::uint32_t>;

// A monogram model of a kind over the test monogram fonts, sending to a fake frame.
class MonogramTest : public ::testing::Test {
protected:
    void SetUp() override { letteringfonts::WriteFonts(m_folder.Path()); }

    // Replaces the model of the call before, so a reference returned earlier must not be used
    // after another call. The folder callback is set before LoadFont, which needs it to find the
    // font files.
    CMonoLettersModel& Make(int kind) {
        m_model = std::make_unique<CMonoLettersModel>(kind);
        m_model->m_dataFolder = [this](std::filesystem::path& folder) {
            folder = m_folder.Path();
            return true;
        };
        m_model->m_frame = &m_frame;
        EXPECT_TRUE(m_model->LoadFont());
        return *m_model;
    }

    Codes Slots() const {
        Codes codes;
        for (std::uint32_t c : m_model->m_codes) {
            // A zero code ends the used part of the array; without one, the whole array is in use.
            if (c == 0) break;
            codes.push_back(c);
        }
        return codes;
    }

    // The glyph codes the sent (100 %) node was built from, read back from the font.
    std::vector<std::vector<std::uint8_t>> GlyphsOf(std::initializer_list<char16_t> codes) const {
        std::vector<std::vector<std::uint8_t>> glyphs;
        for (char16_t code : codes) {
            std::vector<std::uint8_t> glyph;
            m_model->m_glyphIndex.ReadGlyph(code, glyph);
            glyphs.push_back(glyph);
        }
        return glyphs;
    }
    // Returns the glyph bytes of the real node in slot order, ready to be compared with what
    // GlyphsOf reads from the font.
    std::vector<std::vector<std::uint8_t>> RealGlyphs() const {
        std::vector<std::vector<std::uint8_t>> glyphs;
        for (const CEmbCompChar& c : m_model->m_realMonogram.m_chars) glyphs.push_back(c.m_glyph);
        return glyphs;
    }

    TempFolder m_folder;
    RecordingMessages m_messages;
    FakeLetteringFrame m_frame;
    // Declared last and so destroyed first, while the frame it points to and the font folder still
    // exist.
    std::unique_ptr<CMonoLettersModel> m_model;
};

TEST_F(MonogramTest, ThreeLettersTakeTheirPositionCodes) {
    CMonoLettersModel& m = Make(MONOGRAM_THREE_LETTERS);
    // Looping over a string literal also visits its closing zero, which the test inside skips.
    for (char16_t c : u"ABC") {
        if (c) m.TypeChar(c);
    }
    EXPECT_EQ(Slots(), (Codes{'A', 'B', 'C'}));
    // The first letter keeps its own code, the middle one adds 0x7C0 and the last adds 0x7E0: B is
    // 0x42 + 0x7C0 = 0x802 and C is 0x43 + 0x7E0 = 0x823. The slots themselves still hold the
    // plain letters.
    EXPECT_EQ(RealGlyphs(), GlyphsOf({0x41, 0x802, 0x823}));
    EXPECT_EQ(m.m_nCaret, 3);
    EXPECT_TRUE(m.CanSend());
    EXPECT_EQ(m.m_realMonogram.m_chars[0].m_sizePercent, 100);
    // The display node is built beside the real one at three times its size, so measures in the
    // two differ by that factor.
    EXPECT_EQ(m.m_displayMonogram.m_chars[0].m_sizePercent, 300);
    EXPECT_EQ(m.m_realMonogram.m_chars[0].m_fontType, 14);
    EXPECT_EQ(m.m_realMonogram.m_monogramKind, 2);
}

TEST_F(MonogramTest, ALoneLetterGetsAPlaceholderDrawnAsTheLastZ) {
    CMonoLettersModel& m = Make(MONOGRAM_TWO_LETTERS);
    m.TypeChar(u'A');
    EXPECT_EQ(Slots(), (Codes{'A', MONOGRAM_PLACEHOLDER}));
    EXPECT_EQ(m.m_nPlaceholders, 1);
    // The placeholder stands in the last position, so its glyph is Z there: 0x5A + 0x7E0 = 0x83A.
    EXPECT_EQ(RealGlyphs(), GlyphsOf({0x41, 0x83A}));
    ASSERT_EQ(m.m_displayMonogram.m_layerCount, 2);
    EXPECT_EQ(m.m_displayMonogram.m_layers[1].m_colorIndex, 10);  // the caret stands on it
    // The caret goes from slot 1 to slot 0 and colour 10 goes with it, which leaves the
    // placeholder in colour 2.
    m.Key(LetterKey::Home);
    EXPECT_EQ(m.m_displayMonogram.m_layers[0].m_colorIndex, 10);
    EXPECT_EQ(m.m_displayMonogram.m_layers[1].m_colorIndex, 2);
    // A placeholder is not a typed letter, so the monogram counts as incomplete and nothing
    // reaches the frame.
    EXPECT_FALSE(m.CanSend());
    EXPECT_FALSE(m.SendMonogram());
    EXPECT_TRUE(m_frame.received.empty());
}

TEST_F(MonogramTest, AFrameComesFirstAndPullsTheLettersIntoIt) {
    CMonoLettersModel& m = Make(MONOGRAM_TWO_LETTERS);
    // Frame n has the code 0x840 + n, here 0x843, and takes slot 0, so the caret lands behind it
    // at 1.
    m.ChooseFrame(3);
    EXPECT_EQ(Slots(), (Codes{0x843}));  // no placeholders beside a frame alone
    EXPECT_EQ(m.m_nCaret, 1);
    m.TypeChar(u'A');
    m.TypeChar(u'B');
    EXPECT_EQ(Slots(), (Codes{0x843, 'A', 'B'}));
    EXPECT_EQ(RealGlyphs(), GlyphsOf({0x843, 0x41, 0x822}));
    for (const CEmbCompData* node : {&m.m_realMonogram, &m.m_displayMonogram}) {
        EXPECT_EQ(node->m_hasFrame, 1);
        EXPECT_EQ(node->m_layoutType, 3);
    }
    EXPECT_EQ(m.m_realMonogram.m_rowSpacing, -221);
    // The spacing is negative, which draws the letters back over the frame. The display value is
    // three times the real one: 3 * -221 = -663.
    EXPECT_EQ(m.m_displayMonogram.m_rowSpacing, -663);
    EXPECT_GT(m.m_rcFrame.right, 0);
    EXPECT_TRUE(m.CanSend());

    // A letter typed before the frame goes after it.
    m.DeleteSlot(1);
    // The caret stands in front of the frame, but the frame keeps slot 0. C therefore takes slot
    // 1, where A was, B stays last and the caret ends at 2.
    m.SetCaret(0);
    m.TypeChar(u'C');
    EXPECT_EQ(Slots(), (Codes{0x843, 'C', 'B'}));
    EXPECT_EQ(m.m_nCaret, 2);
}

TEST_F(MonogramTest, OnlyCapitalsAndFramesAreTaken) {
    CMonoLettersModel& m = Make(MONOGRAM_THREE_LETTERS);
    // A small letter is taken as its capital, and the two open positions fill with placeholders.
    m.TypeChar(u'a');
    EXPECT_EQ(Slots(), (Codes{'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}));
    // The font holds glyphs under these codes, but none is a letter of the monogram: each is
    // refused with its message; a typed space is ignored.
    for (char16_t c : {u'5', u'[', u' ', u'\r', u'\t', u'\x08', u'\x7F', u'`', u'\x800', u'\x84B'}) {
        SCOPED_TRACE(static_cast<int>(c));
        m_messages.shown.clear();
        // Several of these codes lie just outside an accepted range: '[' follows Z, the backquote
        // precedes a, 0x800 precedes the middle A at 0x801 and 0x84B follows the tenth frame at
        // 0x84A.
        EXPECT_EQ(m.InsertLetter(m.m_nCaret, c), -1);
        m.TypeChar(c);
        // InsertLetter reports every one of these characters and TypeChar reports it again, except
        // for the space, which makes one message instead of two.
        ASSERT_EQ(m_messages.shown.size(), c == u' ' ? 1u : 2u);
        EXPECT_EQ(m_messages.shown[0].text, u"The character (" + std::u16string(1, c) + u") cannot be converted.");
    }
    EXPECT_EQ(Slots(), (Codes{'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}));
}

TEST_F(MonogramTest, LimitsAndMissingGlyphsAreReported) {
    CMonoLettersModel& m = Make(MONOGRAM_TWO_LETTERS);
    m.TypeChar(u'A');
    m.TypeChar(u'B');
    // Two letters fill this kind, so the third is refused, the message names the limit of 2 and
    // the slots stay as they were.
    m.TypeChar(u'C');
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, u"Number of characters exceeds the limit (2 characters).");
    EXPECT_EQ(Slots(), (Codes{'A', 'B'}));

    // A font without a glyph for the letter.
    letteringfonts::Font().Add('A', letteringfonts::BlockGlyph('A', true)).Write(m_folder.Path() / "ThreeLetters.uni");
    // The font file was replaced first because Make loads it. The new font holds just the
    // first-position A, so Q has no glyph.
    CMonoLettersModel& three = Make(MONOGRAM_THREE_LETTERS);
    m_messages.shown.clear();
    three.TypeChar(u'q');
    ASSERT_EQ(m_messages.shown.size(), 1u);
    // The message shows the q as it was typed, not its capital, and the failed letter leaves no
    // placeholders behind.
    EXPECT_EQ(m_messages.shown[0].text, u"The character (q) cannot be converted.");
    EXPECT_TRUE(Slots().empty());
}

TEST_F(MonogramTest, KeysAndDeletionWithAFrame) {
    CMonoLettersModel& m = Make(MONOGRAM_THREE_LETTERS);
    m.ChooseFrame(1);
    m.TypeChar(u'A');
    m.TypeChar(u'B');
    ASSERT_EQ(Slots(), (Codes{0x841, 'A', 'B', MONOGRAM_PLACEHOLDER}));
    struct Step {
        LetterKey key;
        LetterKeyResult result;
        int caret;
        Codes slots;
    };
    // The steps share one model, so each starts from the slots and caret of the step before. End
    // goes to the first placeholder, which is slot 3 at first and slot 2 once B is gone; Home and
    // End are passed on when the caret is already there. The last Back removes A, and the frame
    // left alone has no placeholders.
    const Step steps[] = {
        {LetterKey::End, LetterKeyResult::Passed, 3, {0x841, 'A', 'B', MONOGRAM_PLACEHOLDER}},
        {LetterKey::Right, LetterKeyResult::Swallowed, 3, {0x841, 'A', 'B', MONOGRAM_PLACEHOLDER}},
        // On the placeholder Delete is the dialog's key but removes nothing.
        {LetterKey::Delete, LetterKeyResult::Handled, 3, {0x841, 'A', 'B', MONOGRAM_PLACEHOLDER}},
        {LetterKey::Up, LetterKeyResult::Swallowed, 3, {0x841, 'A', 'B', MONOGRAM_PLACEHOLDER}},
        {LetterKey::Left, LetterKeyResult::Handled, 2, {0x841, 'A', 'B', MONOGRAM_PLACEHOLDER}},
        {LetterKey::Delete, LetterKeyResult::Handled, 2, {0x841, 'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}},
        {LetterKey::Home, LetterKeyResult::Handled, 0, {0x841, 'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}},
        {LetterKey::Home, LetterKeyResult::Passed, 0, {0x841, 'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}},
        {LetterKey::Back, LetterKeyResult::Swallowed, 0, {0x841, 'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}},
        {LetterKey::End, LetterKeyResult::Handled, 2, {0x841, 'A', MONOGRAM_PLACEHOLDER, MONOGRAM_PLACEHOLDER}},
        {LetterKey::Back, LetterKeyResult::Handled, 1, {0x841}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.key));
        EXPECT_EQ(m.Key(s.key), s.result);
        EXPECT_EQ(m.m_nCaret, s.caret);
        EXPECT_EQ(Slots(), s.slots);
    }
    // "DEL" takes the frame and keeps the letters; without a frame it does nothing.
    m.TypeChar(u'C');
    m.TypeChar(u'D');
    // Slot 0 goes and the letters move up. Two of three letters are typed, so one placeholder
    // remains, and the flags and the layout type return to their unframed values.
    m.DeleteFrame();
    EXPECT_EQ(Slots(), (Codes{'C', 'D', MONOGRAM_PLACEHOLDER}));
    EXPECT_EQ(m.m_bFrame, 0);
    EXPECT_EQ(m.m_realMonogram.m_hasFrame, 0);
    EXPECT_EQ(m.m_realMonogram.m_layoutType, 1);
    m.DeleteFrame();
    EXPECT_EQ(Slots(), (Codes{'C', 'D', MONOGRAM_PLACEHOLDER}));
    m.DeleteAll();
    EXPECT_TRUE(Slots().empty());
    EXPECT_EQ(m.m_nCaret, 0);
    EXPECT_TRUE(m.m_realMonogram.m_chars.empty());
}

TEST_F(MonogramTest, SendingGivesTheFrameACentredMonogramAndEmptiesTheDialog) {
    CMonoLettersModel& m = Make(MONOGRAM_THREE_LETTERS);
    m.ChooseFrame(2);
    for (char16_t c : {u'X', u'Y', u'Z'}) m.TypeChar(c);
    ASSERT_TRUE(m.SendMonogram());
    ASSERT_EQ(m_frame.received.size(), 1u);
    EXPECT_EQ(m_frame.sources[0], LETTERS_FROM_MONOGRAM_DIALOG);
    const CEmbCompData& sent = *m_frame.received[0];
    // The frame counts as a character of its own, so three letters give four.
    EXPECT_EQ(sent.m_chars.size(), 4u);
    EXPECT_EQ(sent.m_hasFrame, 1);
    EXPECT_EQ(sent.m_chars.back().m_gap, 0);
    EXPECT_EQ(sent.m_posX, 0.0);
    EXPECT_EQ(sent.m_posY, 0.0);
    EXPECT_TRUE(Slots().empty());
    // The fake frame reports hoop 28, which is 230 mm wide, and the send leaves that width in the
    // model as 2300 tenths of a millimetre.
    EXPECT_EQ(m.m_nHoopWidth, 2300);
}

TEST_F(MonogramTest, ARefusedSendKeepsTheLetters) {
    CMonoLettersModel& m = Make(MONOGRAM_TWO_LETTERS);
    m.TypeChar(u'A');
    m.TypeChar(u'B');
    struct Case {
        const char* what;
        int hoop;
        bool document;
        std::size_t messages;
    };
    // A hoop that is too small is the one refusal with a message. Without a document, or with a
    // code the hoop table does not hold, the send fails silently.
    const Case cases[] = {
        {"a hoop too small", 33, true, 1},
        {"no document", 28, false, 0},
        {"a hoop code outside the table", 77, true, 0},
    };
    // The letters are typed once before the loop, so the later cases also depend on an earlier
    // refusal having kept them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.shown.clear();
        m_frame.hoopCode = c.hoop;
        m_frame.hasDocument = c.document;
        EXPECT_FALSE(m.SendMonogram());
        EXPECT_EQ(m_messages.shown.size(), c.messages);
        EXPECT_EQ(Slots(), (Codes{'A', 'B'}));
    }
    EXPECT_EQ(m_messages.shown.size(), 0u);
    EXPECT_TRUE(m_frame.received.empty());
}

TEST_F(MonogramTest, TheReferenceIsMeasuredOnceWithoutMessagesAndTheClicksUseIt) {
    // A font whose 'A' is missing must not raise a message while measuring.
    letteringfonts::Font().Add(0x842, letteringfonts::BlockGlyph('B', true)).Write(m_folder.Path() / "TwoLetters.uni");
    CMonoLettersModel& broken = Make(MONOGRAM_TWO_LETTERS);
    broken.MeasureReference();
    EXPECT_TRUE(m_messages.shown.empty());
    // The flag is set even though the measuring found no glyph for A.
    EXPECT_TRUE(broken.m_bMeasured);

    letteringfonts::MonogramFont().Write(m_folder.Path() / "TwoLetters.uni");
    CMonoLettersModel& m = Make(MONOGRAM_TWO_LETTERS);
    m.m_pixelsPerMm = 4.0;
    m.MeasureReference();
    EXPECT_EQ(m.m_nZoom, 21);  // 2800 / 40 pixels per 10 mm, of 30
    // "AA" at 300 %: two advances of 240.
    EXPECT_EQ(m.m_rcReference.right, 480);
    EXPECT_GT(m.m_rcReference.top, m.m_rcReference.bottom);
    EXPECT_GT(m.m_rcFrame.right, m.m_rcReference.right);
    // Measuring lays out "AA" for the reference box but leaves neither codes nor characters behind
    // in the model.
    EXPECT_TRUE(Slots().empty());
    EXPECT_TRUE(m.m_displayMonogram.m_chars.empty());

    m.TypeChar(u'A');
    m.TypeChar(u'B');
    constexpr int w = 300, h = 200;
    const tagPreviewSpan first = m.CaretSpan(0, w, h);
    const tagPreviewSpan second = m.CaretSpan(1, w, h);
    // The reference box is centred: "AA" is 480 units, 40 px at zoom 21 and 0.4 px a unit.
    EXPECT_NEAR(first.left, (w - 480 * 0.4 * 0.21) / 2, 1);
    // Two pixels inside a span is clearly that slot. The point w - 5 lies far to the right of both
    // letters and gives 2, the caret place behind the last one.
    EXPECT_EQ(m.CaretAtPoint(first.left + 2, w, h), 0);
    EXPECT_EQ(m.CaretAtPoint(second.left + 2, w, h), 1);
    EXPECT_EQ(m.CaretAtPoint(w - 5, w, h), 2);

    CRasterCanvas canvas(w, h);
    m.SetCaret(0);
    m.Paint(canvas);
    // With the caret on slot 0, its mark runs along the span's y, so the pixel halfway along it is
    // black.
    EXPECT_EQ(canvas.Pixel(first.left + first.width / 2, first.y), 0u);
    std::size_t inked = 0;
    // Counts whatever is not the white background, to show that letters were drawn and not just
    // the caret.
    for (std::uint32_t p : canvas.Pixels()) inked += p != 0xFFFFFF;
    EXPECT_GT(inked, 100u);
}

// A click chooses the slot drawn under the pointer, for both kinds, framed or not: the walk
// starts at the drawn left edge of the centred monogram and counts the frame as wide as it is
// drawn beside the letters.
TEST_F(MonogramTest, AClickOnADrawnLetterPutsTheCaretOnIt) {
    constexpr int w = 300, h = 200;
    for (int kind : {MONOGRAM_TWO_LETTERS, MONOGRAM_THREE_LETTERS}) {
        for (int frame : {0, 3}) {
            SCOPED_TRACE(kind * 10 + frame);
            CMonoLettersModel& m = Make(kind);
            m.m_pixelsPerMm = 4.0;
            // The scale has to be set first, since the zoom is worked out from it during the
            // measuring.
            m.MeasureReference();
            if (frame != 0) m.ChooseFrame(frame);
            // Types as many letters as the kind takes, "AB" or "ABC", so no placeholder stands
            // among the slots that are clicked.
            for (char16_t c : std::u16string(u"ABC").substr(0, m.LetterTarget())) m.TypeChar(c);
            const int count = m.RealCodeCount();
            // A frame takes a slot of its own, so the three-letter kind has four slots with a
            // frame and three without.
            ASSERT_EQ(count, m.LetterTarget() + (frame != 0 ? 1 : 0));
            for (int slot = 0; slot < count; ++slot) {
                const tagPreviewSpan span = m.CaretSpan(slot, w, h);
                EXPECT_EQ(m.CaretAtPoint(span.left + span.width / 2, w, h), slot);
                // The last pixel of the span must still belong to its slot, which catches a walk
                // whose widths drift from the drawn ones.
                EXPECT_EQ(m.CaretAtPoint(span.left + span.width - 1, w, h), slot);
            }
            // Clicks beside the monogram go to its ends: the left edge of the preview gives slot 0
            // and the right edge gives the place after the last slot.
            EXPECT_EQ(m.CaretAtPoint(0, w, h), 0);
            EXPECT_EQ(m.CaretAtPoint(w - 1, w, h), count);
        }
    }
}

} // namespace
