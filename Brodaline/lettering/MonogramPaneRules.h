#pragma once

#include <string>

// The input pads the Monogram pane opens (InputPadKind).
enum InputPadKind : int {
    PAD_LATIN = 0,             // Latin keyboard, all pages
    PAD_LATIN_CAPITALS = 1,    // Latin keyboard, capitals only (Hollowblock, Jupiter)
    PAD_LATIN_MICRO = 2,       // Latin keyboard for Micro Gothic
    PAD_CYRILLIC = 3,
    PAD_BORDER = 4,            // design-font picker, Border
    PAD_NORMAL_SEW = 5,        // design-font picker, Normal Sew
    PAD_JAPANESE = 6,          // kana and kanji palette
    PAD_EXTRA_CHARACTERS = 7,
};

// The pad the pane's Keyboard button opens for the letter window's font type.
int KeyboardPadKind(int fontType, bool japaneseInterface);

// The pane's caption for a font type: its name; in the Japanese interface a type outside
// Mincho and Marumoji is named inside the Japanese caption. Empty for a type without a name.
std::u16string MonogramCaption(int fontType, bool japaneseInterface);

// A control of the pane in pixels.
struct tagPaneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The pane's layout for a pane width: below 180 pixels nothing moves; from 300 the letter
// window reaches to 10 pixels before the right edge and the Keyboard button sits 10 pixels
// from it; in between the button sits at 290 - its width.
void AdjustMonogramLayout(int paneWidth, tagPaneRect& letterWindow, tagPaneRect& keyboardButton);

// The letter window's zoom for its height in 0.1 mm: 64 mm of lettering fill it.
int LetterZoomForHeight(int heightUnits);

// The Japanese interface: language 1041 with the program's Japanese texts loaded.
bool IsJapaneseInterfaceActive();
