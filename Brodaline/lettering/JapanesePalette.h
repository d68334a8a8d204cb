#pragma once

#include <string>

#include "Brodaline/lettering/InputPadModel.h"

// The Japanese palette's fonts, page radios and palette pages.
constexpr int PALETTE_FONT_MINCHO = 0;
constexpr int PALETTE_FONT_MARUMOJI = 1;
constexpr int PALETTE_RADIO_HIRAGANA = 0;
constexpr int PALETTE_RADIO_KATAKANA = 1;
constexpr int PALETTE_RADIO_KANJI = 2;
constexpr int PALETTE_PAGES = 5;
// The two full-width spaces of the kana pages: a wide one and a narrow one, in mm.
constexpr int PALETTE_WIDE_SPACE_ITEM = 38;
constexpr int PALETTE_NARROW_SPACE_ITEM = 39;
constexpr int PALETTE_WIDE_SPACE_MM = 18;
constexpr int PALETTE_NARROW_SPACE_MM = 9;

// One page of the palette: its picture strip and the characters of its items, with the plain
// kana that a voiced kana is joined to (none on the kanji page).
struct tagPalettePage {
    int pictureId;
    std::u16string chars;
    std::u16string secondCodes;  // empty on the kanji page
};

// Palette pages: 0-2 Mincho hiragana, katakana, kanji; 3-4 Marumoji hiragana, katakana.
const tagPalettePage& PalettePage(int palettePage);

// The Japanese palette: kana and kanji pictures that type their characters (voiced kana as a
// pair with their plain kana), the Mincho/Marumoji choice, sizes, layout, space and SP.
class CJapanesePaletteModel : public CInputPadModel {
public:
    CJapanesePaletteModel(ILetterSink* sink, IInputPadHost* host) : CInputPadModel(sink, host) {}

    // The page radios: a page the font lacks (Marumoji has no kanji) falls back to hiragana.
    void ChoosePage(int radio);
    // The font combo: the letter window changes to Mincho or Marumoji at once.
    void OnFontChange(int font);
    bool IsKanjiEnabled() const { return m_nFontItem != PALETTE_FONT_MARUMOJI; }
    const tagPalettePage& Page() const { return PalettePage(m_nPalettePage); }

    // A picture was clicked (the item at the selection mark, when it is selected): its
    // character goes to the letter window. The two full-width spaces first set the letter
    // window's space width (18 or 9 mm); the pad's own width and the ribbon's stay as they were,
    // and the pad's width is the letter window's again once the pad closes.
    bool ClickItem(int item, bool selected);
    // SP: the pad's width becomes the letter window's space width, then a space of it.
    void OnSpace() { Space(true); }

    int m_nPage = PALETTE_RADIO_HIRAGANA;
    int m_nPalettePage = 0;

protected:
    // A size keeps the palette's font (Mincho or Marumoji), not the Font gallery's.
    void ApplyFont() override;
};
