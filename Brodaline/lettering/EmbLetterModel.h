#pragma once

#include <cstdint>

#include "Brodaline/lettering/LetterFontFiles.h"
#include "Brodaline/lettering/LetterSink.h"
#include "embroidery/CompressTable.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbCompData.h"

class CRasterCanvas;
class ILetteringFrame;

// What an editing key did to the letter window: nothing (the key goes on to the default
// handling), something to redraw, or nothing but the key is used up.
enum class LetterKeyResult { Passed, Handled, Swallowed };

// The letter window without its window: the two copies of the typed text (drawn and sent),
// the caret, the size, space and layout settings, the editing keys, the send rules, the
// horizontal scrolling and the drawing into a pixel buffer. Messages are shown through the
// current message service.
class CEmbLetterModel {
public:
    CEmbLetterModel();

    // Loads the font files of a LetterFontType and makes it the font type in use; letters
    // already typed keep their glyphs. Nothing is shown here: a font file that cannot be read
    // leaves its characters out of the glyph index, so that typing them is refused with a
    // message. False when the type's own file could not be read.
    bool SelectFontType(int type);

    // Inserts one letter into the display copy (display) or the real copy at index; second is
    // 0 for a plain character. The new caret index, or -1 when nothing was inserted: a message
    // has been shown, or the copy could not be generated with the letter (it is taken out
    // again).
    int InsertChar(bool display, int index, char16_t code, char16_t second);
    // Types one letter at the caret into both copies; the caret follows. A refused letter
    // leaves both copies and the caret as they were.
    bool TypeChar(char16_t code, char16_t second = 0);
    // A space of the given width at the caret; m_nSpaceWidth is kept.
    bool InsertSpace(int widthMm);
    void SetCaret(int index);
    LetterKeyResult Key(LetterKey key);

    // The Enter road: a copy of the real text, trimmed and finished, checked against the hoop
    // of the active document and handed to the frame. True when it was sent.
    bool SendLetters();
    // WM_CLEAR_LETTERS: empties both copies after the frame added a letter window's text.
    void ClearLetters(int result, int source);

    int LetterCount() const { return static_cast<int>(m_displayText.m_chars.size()); }

    // Horizontal scrolling, in the window's pixels at the given zoom.
    int GetFirstVisibleChar(int zoom) const;
    // Adds to x the distance from the first visible letter to letter index; returns the width of
    // that letter (12 mm after the last one).
    int GetCaretExtent(int index, int& x, int zoom) const;
    // The caret index a click at client x chooses.
    int CaretAtPoint(int x) const;
    // The display text, and the caret line when showCaret, drawn into a buffer the size of the
    // window's client area.
    void Paint(CRasterCanvas& canvas, bool showCaret);

    // Pixels of a length in 0.1 mm at a zoom.
    int ToPixels(long long units, int zoom) const;

    CCompressTable m_glyphIndex;
    CEmbCompData m_displayText;
    CEmbCompData m_realText;
    CDrawCtrl m_drawCtrl;
    int m_nHoopWidth = 2300;
    int m_nHoopHeight = 2300;
    int m_nZoom = 30;
    int m_nCaret = 0;
    int m_nSize = 1;
    int m_nKeptSize = 1;
    int m_nSpaceWidth = 9;
    int m_nLayout = 0;
    int m_nFontType = -1;
    int m_nJapaneseFontType = -1;
    bool m_bPadOpen = false;

    // Set by the owner: the frame the text is sent to, the Japanese interface, where the font
    // files are, the screen's pixels per millimetre and the window's client size.
    ILetteringFrame* m_frame = nullptr;
    bool m_bJapaneseInterface = false;
    DataFolderSource m_dataFolder;
    double m_pixelsPerMm = 96 / 25.4;
    int m_clientWidth = 0;
    int m_clientHeight = 0;

private:
    CEmbCompData& Copy(bool display) { return display ? m_displayText : m_realText; }
    bool ReadLetterGlyph(char16_t code, char16_t second, std::vector<std::uint8_t>& glyph);
    bool MakeLetter(bool display, char16_t code, char16_t second, CEmbCompChar& letter);
    // Regenerates a copy with one layer per letter; a copy that cannot be generated (spaces
    // only) is left without stitches. False in that case.
    bool Rebuild(CEmbCompData& copy);
    void RemoveLetter(int index);
    const CEmbCompData& ScrolledText(int first);

    // The drawn copy without the letters scrolled out, kept while text, caret and scroll stay.
    CEmbCompData m_scrolled;
    long long m_textVersion = 0;
    long long m_scrolledVersion = -1;
    int m_scrolledFirst = -1;
    int m_scrolledCaret = -1;
};
