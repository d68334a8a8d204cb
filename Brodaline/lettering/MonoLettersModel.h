#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Brodaline/lettering/EmbLetterModel.h"
#include "Brodaline/lettering/LetterFontFiles.h"
#include "embroidery/CompressTable.h"
#include "embroidery/DrawCtrl.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbRect.h"

class CRasterCanvas;
class ILetteringFrame;

// Monogram kinds: two or three letters.
constexpr int MONOGRAM_TWO_LETTERS = 1;
constexpr int MONOGRAM_THREE_LETTERS = 2;

constexpr int MONOGRAM_SLOTS = 5;
constexpr char16_t MONOGRAM_PLACEHOLDER = 0x5B;  // a letter not typed yet, drawn as 'Z'
constexpr char16_t MONOGRAM_FRAME_BASE = 0x840;  // frame n is MONOGRAM_FRAME_BASE + n
constexpr int MONOGRAM_FRAMES = 10;
constexpr char16_t MONOGRAM_MIDDLE_OFFSET = 0x7C0;
constexpr char16_t MONOGRAM_LAST_OFFSET = 0x7E0;

// A rectangle of the preview in pixels.
struct tagPreviewSpan {
    int left = 0;
    int width = 0;
    int y = 0;
};

// The two and three letter monogram dialog without its window: the code slots with their
// placeholders and the optional frame, the two lettering nodes built from them (100 % sent,
// 300 % drawn), the caret, the keys, the send rules and the preview geometry. Messages are
// shown through the current message service.
class CMonoLettersModel {
public:
    explicit CMonoLettersModel(int kind);

    // Loads the monogram font of the kind; false, after naming what is missing, when the
    // DataFiles folder or the font file cannot be read.
    bool LoadFont();

    // Inserts a letter A-Z (lower case taken as capitals) or a frame code at a slot index; the
    // new caret, or -1 when nothing changed. Every other character is ignored.
    int InsertLetter(int index, char16_t code);
    // Removes the code at a slot index; returns the caret.
    int DeleteSlot(int index);
    // Builds a lettering node from the slots at a size percent: 0, or -1 when a glyph is
    // missing (reported when report is set) or the node cannot be generated.
    int BuildComposite(CEmbCompData& node, int sizePercent, bool report = true);
    void SetCaret(int index);

    LetterKeyResult Key(LetterKey key);
    // A typed character at the caret: a space is ignored.
    void TypeChar(char16_t ch);
    // The frame buttons 1..10, "DEL" and "All Delete".
    void ChooseFrame(int frame);
    void DeleteFrame();
    void DeleteAll();

    // All letters of the kind are there: OK may send.
    bool CanSend() const;
    // The OK road: true when the monogram went to the frame (the model then empties itself);
    // false (refused, with its message) leaves the letters as they were. OK closes the dialog
    // either way.
    bool SendMonogram();

    // Measures the reference monogram ("AA" or "AAA") and the frame box once, without
    // messages, and sets the preview zoom from the screen's pixels per millimetre.
    void MeasureReference();

    // The preview: the display node centred in an area of the given size with the caret line
    // under the letter at the caret.
    void Paint(CRasterCanvas& canvas);
    // Where the caret line of a slot index lies in an area of the given size.
    tagPreviewSpan CaretSpan(int index, int width, int height) const;
    // The caret a click at x chooses in an area of the given size.
    int CaretAtPoint(int x, int width, int height) const;

    int LetterTarget() const { return m_nKind == MONOGRAM_TWO_LETTERS ? 2 : 3; }
    // The letters typed (frame and placeholders left out).
    std::vector<char16_t> Letters() const;
    // The frame and the letters: the slots the caret can stand before.
    int RealCodeCount() const;

    CCompressTable m_glyphIndex;
    CEmbCompData m_displayMonogram;
    CEmbCompData m_realMonogram;
    EmbRect m_rcReference;  // the reference monogram at display size: left 0, right its width
    EmbRect m_rcFrame;      // the display lettering with a frame: right the frame letter's width
    CDrawCtrl m_drawCtrl;
    int m_nCaret = 0;
    int m_nSpaceWidth = 9;
    int m_nFontType;
    int m_nPlaceholders = 0;
    int m_bFrame = 0;
    int m_nHoopWidth = 2300;
    int m_nHoopHeight = 2300;
    bool m_bMeasured = false;
    int m_nZoom = 30;
    int m_nKind;
    std::array<std::uint32_t, MONOGRAM_SLOTS> m_codes{};

    // Set by the owner.
    ILetteringFrame* m_frame = nullptr;
    DataFolderSource m_dataFolder;
    double m_pixelsPerMm = 96 / 25.4;

private:
    // Writes the slots from a frame (0 for none) and the letters, with the placeholders.
    void WriteSlots(char16_t frame, const std::vector<char16_t>& letters);
    void RebuildBoth();
    void MeasureFrame();
    char16_t PositionOffset(int position) const;
    double PixelsPerUnit() const { return m_pixelsPerMm / 10.0 * m_nZoom / 100.0; }
    // The preview origin of the display node's (0, 0), in pixels.
    void PreviewOrigin(int width, int height, double& x, double& y) const;
    // From a slot to the next, in 0.1 mm: the frame counts what it adds beside the letters.
    double SlotDistance(int slot) const;
    double LetterSlotWidth(int slot) const;
    double FrameSlotWidth() const;
};
