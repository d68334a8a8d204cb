#pragma once

#include <cstdint>
#include <vector>

// The stitch-font types of the lettering (LetterFontType), shared by the letter window, the
// monogram dialog, the input pads and the frame's font commands.
enum LetterFontType : int {
    LETTER_FONT_NONE = -1,
    LETTER_FONT_GOTHIC = 0,
    LETTER_FONT_SCRIPT = 1,
    LETTER_FONT_CHELTENHAM = 2,
    LETTER_FONT_TYPIST = 3,
    LETTER_FONT_BAUHAUS = 4,
    LETTER_FONT_HOLLOWBLOCK = 5,
    LETTER_FONT_GALANT = 6,
    LETTER_FONT_BRUSH = 7,
    LETTER_FONT_FIRST_GRADE = 8,
    LETTER_FONT_MICRO_GOTHIC = 9,
    LETTER_FONT_JUPITER = 10,
    LETTER_FONT_BORDER = 11,
    LETTER_FONT_NORMAL_SEW = 12,
    LETTER_FONT_TWO_LETTERS = 13,
    LETTER_FONT_THREE_LETTERS = 14,
    LETTER_FONT_CYRILLIC_1 = 15,
    LETTER_FONT_CYRILLIC_2 = 16,
    LETTER_FONT_CYRILLIC_3 = 17,
    LETTER_FONT_MINCHO = 18,
    LETTER_FONT_MINCHO_LAST = 20,
    LETTER_FONT_MARUMOJI = 21,
    LETTER_FONT_MARUMOJI_LAST = 22,
    LETTER_FONT_SIZE_ONLY = 23,
};

// Size indexes of the Size combo.
constexpr int LETTER_SIZE_S = 0;
constexpr int LETTER_SIZE_M = 1;
constexpr int LETTER_SIZE_L = 2;

// Size percent of a letter as it is sewn and as the letter window draws it, by font type and
// size index; 100 for a type outside 0..23 or a size index outside 0..2.
int LetterSizePercent(int fontType, int sizeIndex);
int LetterDisplaySizePercent(int fontType, int sizeIndex);

inline bool IsJapaneseFontType(int fontType) {
    return fontType >= LETTER_FONT_MINCHO && fontType <= LETTER_FONT_MARUMOJI_LAST;
}
inline bool IsCyrillicFontType(int fontType) {
    return fontType >= LETTER_FONT_CYRILLIC_1 && fontType <= LETTER_FONT_CYRILLIC_3;
}

// The ribbon's Font gallery: 14 items, in the groups "Alphabet" (items 0..10) and "Cyrillic
// alphabet" (11..13); a Japanese interface shows the first group alone.
constexpr int FONT_GALLERY_ITEMS = 14;
constexpr int FONT_GALLERY_ALPHABET_ITEMS = 11;
constexpr int FONT_GALLERY_MICRO_GOTHIC = 10;

struct FontGalleryGroup {
    std::uint32_t titleId;  // the group's title
    int first;              // its first item
    int count;
};
std::vector<FontGalleryGroup> FontGalleryGroups(bool japaneseInterface);

// The font type of a Font gallery item 0..13; any other value comes back unchanged.
int GalleryItemToFontType(int item);

// The string id of a font type's name (the Monogram pane's caption); 0 when it has none.
std::uint32_t FontTypeNameId(int fontType);
