/*
 * Keeps the typed text as two parallel lists of letters, one sized for display and one for sewing,
 * and edits, scrolls, draws and sends it. A typed letter is made and inserted for each copy in
 * turn, and the copy's stitches are then regenerated and split into layers. Both copies must hold
 * the same letters in the same order, because one caret and one count, taken from the display
 * copy, serve both. The caret shows as the colour of a layer, so an edit ends with SetCaret after
 * its rebuild. Sending works on a further copy and leaves the typed text alone.
 */
#include "Brodaline/lettering/EmbLetterModel.h"

#include <algorithm>
#include <cmath>

#include "Brodaline/setup/ShellSettings.h"
#include "Brodaline/lettering/GlyphPair.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/LetterWidths.h"
#include "Brodaline/lettering/LetteringFrame.h"
#include "Brodaline/lettering/LetteringMessages.h"
#include "Brodaline/lettering/LetteringPlacement.h"
#include "embroidery/ScaledCanvas.h"
#include "Brodaline/res/Resource.h"
#include "embroidery/RasterCanvas.h"

namespace {

constexpr int kCaretColor = 10;     // red
constexpr int kLetterColor = 1;     // black
constexpr int kEndCaretWidth = 120; // 12 mm after the last letter
constexpr int kMargin = 10;         // pixels left of the text

bool IsSpaceCode(char16_t code) { return code == u' ' || code == u'\u3000'; }

// An index outside the layers is ignored, which is how a caret after the last letter colours
// nothing.
void SetLayerColor(CEmbData& copy, int layer, int color) {
    if (layer >= 0 && layer < copy.m_layerCount && layer < static_cast<int>(copy.m_layers.size())) {
        copy.m_layers[static_cast<std::size_t>(layer)].m_colorIndex = color;
    }
}

} // namespace

CEmbLetterModel::CEmbLetterModel() : m_dataFolder(GetDataFilesFolder) {}

bool CEmbLetterModel::SelectFontType(int type) {
    const bool loaded = LoadLetterFonts(m_glyphIndex, m_dataFolder, type);
    const tagLetterFontChoice choice = LetterFontChoice(type);
    // The Japanese type is replaced at each call, the general type only if the choice says so, and
    // both even when loading failed.
    m_nJapaneseFontType = choice.japaneseFontType;
    if (choice.setsFontType) {
        m_nFontType = type;
    }
    return loaded;
}

// The glyph block of a letter: the character's, or the pair block of a character and its
// second code.
bool CEmbLetterModel::ReadLetterGlyph(char16_t code, char16_t second, std::vector<std::uint8_t>& glyph) {
    if (second == 0) {
        return true;
    }
    std::vector<std::uint8_t> secondGlyph;
    if (!m_glyphIndex.ReadGlyph(second, secondGlyph)) {
        ShowLetteringCharMessage(IDS_CHARACTER_NOT_CONVERTED, second);
        return false;
    }
    std::vector<std::uint8_t> pair;
    if (!ComposeGlyphPair(glyph, secondGlyph, pair)) {
        ShowLetteringCharMessage(IDS_CHARACTER_NOT_CONVERTED, code);
        return false;
    }
    // The caller's glyph is replaced only once the pair is complete.
    glyph.swap(pair);
    return true;
}

// Each refusal shows its own message, here or in ReadLetterGlyph, so callers only pass the failure
// on.
bool CEmbLetterModel::MakeLetter(bool display, char16_t code, char16_t second, CEmbCompChar& letter) {
    std::vector<std::uint8_t> glyph;
    if (!m_glyphIndex.ReadGlyph(code, glyph)) {
        ShowLetteringCharMessage(IDS_CHARACTER_NOT_CONVERTED, code);
        return false;
    }
    if (Copy(display).m_chars.size() >= static_cast<std::size_t>(LETTERING_MAX_CHARS)) {
        ShowLetteringNumberMessage(IDS_CHARACTER_LIMIT, LETTERING_MAX_CHARS);
        return false;
    }
    if (!ReadLetterGlyph(code, second, glyph)) {
        return false;
    }
    const int charClass = CCompressTable::GetCharClass(code);
    // Kana and kanji take their size from the Japanese font type, other characters from the
    // general one; the size check below follows the same choice.
    const int sizeType = charClass == CHARCLASS_KANA || charClass == CHARCLASS_KANJI ? m_nJapaneseFontType : m_nFontType;
    if (sizeType == LETTER_FONT_MICRO_GOTHIC && m_nSize != LETTER_SIZE_M) {
        ShowLetteringMessage(IDS_MICRO_GOTHIC_SIZE);
        return false;
    }
    letter = CEmbCompChar();
    letter.SetGlyph(std::move(glyph));
    // This percentage is the only difference between the display letter and the sewn letter.
    letter.m_sizePercent = display ? LetterDisplaySizePercent(sizeType, m_nSize) : LetterSizePercent(sizeType, m_nSize);
    letter.m_fontType = m_nFontType;
    if (IsSpaceCode(code)) {
        letter.m_isSpace = true;
        // A space glyph without a positive advance cannot be given a width.
        if (!letter.SetSpaceWidth(m_nSpaceWidth)) {
            ShowLetteringCharMessage(IDS_CHARACTER_NOT_CONVERTED, code);
            return false;
        }
    }
    return true;
}

bool CEmbLetterModel::Rebuild(CEmbCompData& copy) {
    // Counting up before the result is known makes ScrolledText drop its cached text after a
    // failed build too.
    ++m_textVersion;
    const bool built = copy.Regenerate();
    if (built) {
        copy.SplitLayersAtMarks();
    } else {
        copy.Clear();
    }
    copy.RecalcExtents();
    return built;
}

int CEmbLetterModel::InsertChar(bool display, int index, char16_t code, char16_t second) {
    CEmbCompChar letter;
    if (!MakeLetter(display, code, second, letter)) {
        return -1;
    }
    CEmbCompData& copy = Copy(display);
    // An index outside the text is moved to the nearest end. Inserting at 3 in a text of 3 letters
    // returns 4, the caret position after the new letter.
    const int at = std::clamp(index, 0, static_cast<int>(copy.m_chars.size()));
    copy.InsertChar(at, letter);
    if (!Rebuild(copy)) {
        // A text that cannot be sewn with the letter (a space alone) does not take it.
        copy.RemoveChar(at);
        // The failed build cleared the stitches, so the remaining letters have to be generated
        // again.
        Rebuild(copy);
        return -1;
    }
    return at + 1;
}

bool CEmbLetterModel::TypeChar(char16_t code, char16_t second) {
    const int at = m_nCaret;
    const int caret = InsertChar(false, at, code, second);
    if (caret < 0) {
        return false;
    }
    // If the display copy refuses a letter that the real copy has taken, it is removed there
    // again, at caret - 1, to keep the two in step.
    if (InsertChar(true, at, code, second) < 0) {
        m_realText.RemoveChar(caret - 1);
        Rebuild(m_realText);
        return false;
    }
    SetCaret(caret);
    return true;
}

// MakeLetter reads the space width from the member, so the width is lent to it for one letter and
// put back whether or not the space was taken.
bool CEmbLetterModel::InsertSpace(int widthMm) {
    const int kept = m_nSpaceWidth;
    m_nSpaceWidth = widthMm;
    const bool typed = TypeChar(u' ');
    m_nSpaceWidth = kept;
    return typed;
}

// The old layer is reset before the new one is coloured; in the other order, setting the same
// index again would lose the caret colour. The index is not checked here.
void CEmbLetterModel::SetCaret(int index) {
    SetLayerColor(m_displayText, m_nCaret, kLetterColor);
    SetLayerColor(m_displayText, index, kCaretColor);
    m_nCaret = index;
}

// The caret is left as it was, so the caller has to set it afterwards.
void CEmbLetterModel::RemoveLetter(int index) {
    m_displayText.RemoveChar(index);
    Rebuild(m_displayText);
    m_realText.RemoveChar(index);
    Rebuild(m_realText);
}

LetterKeyResult CEmbLetterModel::Key(LetterKey key) {
    const int count = LetterCount();
    switch (key) {
    case LetterKey::Back:
        // Back removes the letter before the caret and so works with the caret at the end, where
        // Delete has nothing to remove.
        if (m_nCaret > 0 && m_nCaret <= count) {
            RemoveLetter(m_nCaret - 1);
            SetCaret(m_nCaret - 1);
        }
        return LetterKeyResult::Handled;
    case LetterKey::Return:
        SendLetters();
        return LetterKeyResult::Handled;
    case LetterKey::End:
        if (m_nCaret >= count) return LetterKeyResult::Passed;
        SetCaret(count);
        return LetterKeyResult::Handled;
    case LetterKey::Home:
        if (m_nCaret <= 0) return LetterKeyResult::Passed;
        SetCaret(0);
        return LetterKeyResult::Handled;
    case LetterKey::Left:
    case LetterKey::Up:
        // An arrow at the end of its way is used up, while Home, End and Delete without effect go
        // on to the default handling.
        if (m_nCaret <= 0) return LetterKeyResult::Swallowed;
        SetCaret(m_nCaret - 1);
        return LetterKeyResult::Handled;
    case LetterKey::Right:
    case LetterKey::Down:
        if (m_nCaret >= count) return LetterKeyResult::Swallowed;
        SetCaret(m_nCaret + 1);
        return LetterKeyResult::Handled;
    case LetterKey::Delete:
        if (m_nCaret < 0 || m_nCaret >= count) return LetterKeyResult::Passed;
        RemoveLetter(m_nCaret);
        // The index is unchanged but now belongs to the following letter, whose layer still needs
        // the caret colour.
        SetCaret(m_nCaret);
        return LetterKeyResult::Handled;
    }
    return LetterKeyResult::Passed;
}

bool CEmbLetterModel::SendLetters() {
    if (LetterCount() == 0 || m_frame == nullptr) {
        return false;
    }
    auto node = std::make_unique<CEmbCompData>();
    if (!node->CopyFrom(m_realText) || !TrimSpaceLetters(*node)) {
        return false;
    }
    ApplyLetterGaps(*node, true);
    const bool vertical = m_nLayout == 1;
    // Only vertical text with the Japanese interface uses a layout type; horizontal text takes the
    // direction (1, 0) there as well.
    if (vertical && m_bJapaneseInterface) {
        node->m_layoutType = 18;
    } else {
        node->m_dirX = vertical ? 0 : 1;
        node->m_dirY = vertical ? -1 : 0;
    }
    if (!FinishLettering(*node)) {
        return false;
    }
    // Vertical text keeps its x and horizontal text its y; the other coordinate becomes 0.
    node->SetPosition(vertical ? node->m_posX : 0.0, vertical ? 0.0 : node->m_posY);
    return SendLetteringToFrame(std::move(node), *m_frame, LETTERS_FROM_LETTER_WINDOW, m_nHoopWidth, m_nHoopHeight);
}

void CEmbLetterModel::ClearLetters(int result, int source) {
    if (result != LETTERS_ADDED || source == LETTERS_FROM_MONOGRAM_DIALOG) {
        return;
    }
    m_displayText.RemoveAllChars();
    Rebuild(m_displayText);
    m_realText.RemoveAllChars();
    Rebuild(m_realText);
    // With no letters left there is no layer to colour, so the caret is set directly.
    m_nCaret = 0;
}

// At zoom 30 and 96 pixels per inch, 100 units (10 mm) give 11.34, rounded to 11 pixels.
int CEmbLetterModel::ToPixels(long long units, int zoom) const {
    return static_cast<int>(std::lround(static_cast<double>(units) * zoom / 100.0 * m_pixelsPerMm / 10.0));
}

int CEmbLetterModel::GetFirstVisibleChar(int zoom) const {
    const int count = LetterCount();
    if (count == 0) {
        return 0;
    }
    const int room = m_clientWidth - 20;
    const long long textWidth =
        static_cast<long long>(m_displayText.m_extents.left) + m_displayText.m_extents.right + kEndCaretWidth;
    if (ToPixels(textWidth, zoom) < room) {
        return 0;
    }
    long long sum = m_nCaret >= count ? kEndCaretWidth : 0;
    int first = 0;
    // Letters are added from the end backwards until they no longer fit. With room for 100 pixels,
    // five letters of 30 and the caret at 2, the sum passes 100 at letter 1, so first is 2.
    for (int i = count - 1; i >= 0; --i) {
        sum += LetterDistance(m_displayText, i, false);
        if (ToPixels(sum, zoom) > room) {
            first = i + 1;
            break;
        }
    }
    // A caret at or before the first letter pulls the view back to show the letter before it: in
    // the example above first becomes 1.
    if (m_nCaret <= first) {
        first = std::max(m_nCaret - 1, 0);
    }
    return first;
}

int CEmbLetterModel::GetCaretExtent(int index, int& x, int zoom) const {
    const int count = LetterCount();
    long long sum = 0;
    for (int i = GetFirstVisibleChar(zoom); i < index && i < count; ++i) {
        sum += LetterDistance(m_displayText, i);
    }
    // The sum is converted once, so rounding errors do not add up over the letters. An index left
    // of the first visible letter adds nothing.
    x += ToPixels(sum, zoom);
    return index >= count ? ToPixels(kEndCaretWidth, zoom) : ToPixels(LetterWidth(m_displayText, index), zoom);
}

int CEmbLetterModel::CaretAtPoint(int x) const {
    const int count = LetterCount();
    long long sum = 0;
    for (int i = GetFirstVisibleChar(m_nZoom); i < count; ++i) {
        sum += LetterDistance(m_displayText, i);
        // The first letter whose right edge lies beyond x is chosen. With letters of 30 pixels the
        // edges are at 40 and 70, so x 50 chooses the second visible letter; a click left of the
        // text chooses the first.
        if (kMargin + ToPixels(sum, m_nZoom) > x) {
            return i;
        }
    }
    return count;
}

const CEmbCompData& CEmbLetterModel::ScrolledText(int first) {
    // A text that failed to generate is cached as well, without stitches. The reference returned
    // stays the same object, refilled when text, scroll or caret changes.
    if (m_scrolledVersion == m_textVersion && m_scrolledFirst == first && m_scrolledCaret == m_nCaret) {
        return m_scrolled;
    }
    m_scrolled.CopyFrom(m_displayText);
    m_scrolled.m_chars.erase(m_scrolled.m_chars.begin(), m_scrolled.m_chars.begin() + std::min<std::size_t>(
        static_cast<std::size_t>(first), m_scrolled.m_chars.size()));
    if (m_scrolled.Regenerate()) {
        m_scrolled.SplitLayersAtMarks();
        // The layers count from the first letter kept: caret 7 with first 5 colours layer 2.
        SetLayerColor(m_scrolled, m_nCaret - first, kCaretColor);
    } else {
        m_scrolled.Clear();
    }
    m_scrolledVersion = m_textVersion;
    m_scrolledFirst = first;
    m_scrolledCaret = m_nCaret;
    return m_scrolled;
}

void CEmbLetterModel::Paint(CRasterCanvas& canvas, bool showCaret) {
    canvas.Fill(0xFFFFFF);
    if (m_displayText.HasValidStitches()) {
        const int first = GetFirstVisibleChar(m_nZoom);
        const CEmbCompData& text = first == 0 ? m_displayText : ScrolledText(first);
        if (text.HasValidStitches()) {
            canvas.SetYUp(true);
            // With y upwards the origin is the baseline, at row 70 of a canvas 100 pixels high,
            // which leaves 30% below it for descending strokes.
            canvas.SetOrigin(kMargin, canvas.Height() * 70 / 100);
            CScaledCanvas scaled(canvas, m_pixelsPerMm / 10.0);
            m_drawCtrl.DrawData(&text, &scaled, m_nZoom, 0, 0);
        }
    }
    if (showCaret) {
        int x = 0;
        const int width = GetCaretExtent(m_nCaret, x, m_nZoom);
        // The text was drawn with y upwards from the baseline; the caret line counts rows from the
        // top, so both settings are put back first. It fills the bottom two rows.
        canvas.SetYUp(false);
        canvas.SetOrigin(0, 0);
        const tagCanvasPen previous = canvas.SelectPen({0x000000, 1, CANVAS_PEN_SOLID});
        for (int row = canvas.Height() - 2; row < canvas.Height(); ++row) {
            canvas.MoveTo(kMargin + x, row);
            canvas.LineTo(kMargin + x + width, row);
        }
        canvas.SelectPen(previous);
    }
}
