#pragma once

// Resource numbers of the input pads' pictures.
enum PadPictureId : int {
    IDB_LAYOUT_HORIZONTAL = 352,
    IDB_LAYOUT_VERTICAL = 353,
    IDB_PAGE_DIGITS = 354,
    IDB_PAGE_CYRILLIC_CAPITALS = 355,
    IDB_PAGE_CYRILLIC_SMALL = 356,
    IDI_SPACE = 357,
    IDB_PAGE_CAPITALS = 358,
    IDB_PAGE_SMALL = 359,
    IDB_PAGE_ACCENTED_CAPITALS = 360,
    IDB_PAGE_ACCENTED_SMALL = 361,
    IDB_PALETTE_MINCHO_HIRAGANA = 368,
    IDB_PALETTE_MINCHO_KANJI = 369,
    IDB_PALETTE_MINCHO_KATAKANA = 370,
    IDB_PALETTE_MARUMOJI_HIRAGANA = 371,
    IDB_PALETTE_MARUMOJI_KATAKANA = 372,
    IDB_BORDER_GLYPHS = 373,
    IDB_NORMAL_SEW_GLYPHS = 374,
    // The ribbon Font gallery's items (its Alphabet and Cyrillic alphabet groups), drawn from the
    // same fonts.
    IDB_FONT_GALLERY_ALPHABET = 375,
    IDB_FONT_GALLERY_CYRILLIC = 376,
};

// The glyph strips: one square picture per item, side by side, on the mask grey (180, 180, 180).
constexpr int PAD_STRIP_PICTURE = 30;
constexpr unsigned char PAD_MASK_GREY = 180;

// The Font gallery's strips: one white square per item, the font's sample above a band at the
// bottom that the program leaves for the font's name.
constexpr int FONT_GALLERY_PICTURE = 64;
constexpr int FONT_GALLERY_NAME_BAND = 16;
