/*
 * Holds the fixed tables behind the lettering fonts: size percents, gallery order, name ids and
 * gallery groups. The lookups check their index first and answer an out-of-range value with a
 * fallback, so callers may pass LETTER_FONT_NONE. The two size functions share one row lookup and
 * differ only in the column set they read.
 */
#include "Brodaline/lettering/LetterFontTypes.h"

#include <array>

namespace {

// Both arrays are indexed by size S, M, L. For type 0 at M the letter is sewn at 130 percent and
// drawn at 180.
struct SizeRow {
    std::array<int, 3> real;
    std::array<int, 3> display;
};

// Rows by font type 0..23.
constexpr std::array<SizeRow, 24> kSizes = {{
    {{72, 130, 210}, {152, 180, 210}},  // 0 Gothic
    {{70, 126, 210}, {156, 176, 210}},  // 1 Script
    {{76, 145, 218}, {156, 195, 218}},  // 2 Cheltenham
    {{64, 127, 191}, {144, 157, 191}},  // 3 Typist
    {{64, 127, 191}, {144, 157, 191}},  // 4 Bauhaus
    {{64, 127, 191}, {144, 157, 191}},  // 5 Hollowblock
    {{72, 130, 210}, {152, 180, 210}},  // 6 Galant
    {{65, 129, 193}, {156, 159, 193}},  // 7 Brush
    {{63, 126, 188}, {143, 156, 188}},  // 8 First Grade
    {{90, 90, 90}, {245, 285, 325}},    // 9 Micro Gothic
    {{66, 131, 191}, {116, 161, 191}},  // 10 Jupiter
    {{181, 181, 181}, {320, 320, 320}}, // 11 Border
    {{100, 100, 100}, {150, 150, 150}}, // 12 Normal Sew
    {{100, 100, 100}, {100, 100, 100}}, // 13 2 Letters
    {{100, 100, 100}, {100, 100, 100}}, // 14 3 Letters
    {{64, 127, 190}, {114, 157, 190}},  // 15 Cyrillic
    {{64, 127, 190}, {114, 157, 190}},  // 16
    {{64, 127, 190}, {114, 157, 190}},  // 17
    {{72, 130, 210}, {122, 180, 210}},  // 18 Mincho
    {{72, 130, 210}, {122, 180, 210}},  // 19
    {{72, 130, 210}, {122, 180, 210}},  // 20
    {{72, 130, 210}, {122, 180, 210}},  // 21 Marumoji
    {{72, 130, 210}, {122, 180, 210}},  // 22
    {{100, 100, 100}, {100, 100, 100}}, // 23
}};

// Checks the size index along with the font type, so a non-null row also means that sizeIndex can
// index its arrays.
const SizeRow* RowOf(int fontType, int sizeIndex) {
    if (fontType < 0 || fontType >= static_cast<int>(kSizes.size()) || sizeIndex < 0 || sizeIndex > 2) {
        return nullptr;
    }
    return &kSizes[static_cast<std::size_t>(fontType)];
}

} // namespace

int LetterSizePercent(int fontType, int sizeIndex) {
    const SizeRow* row = RowOf(fontType, sizeIndex);
    return row ? row->real[static_cast<std::size_t>(sizeIndex)] : 100;
}

int LetterDisplaySizePercent(int fontType, int sizeIndex) {
    const SizeRow* row = RowOf(fontType, sizeIndex);
    return row ? row->display[static_cast<std::size_t>(sizeIndex)] : 100;
}

int GalleryItemToFontType(int item) {
    // Gallery order differs from type order: item 3 gives type 4, and item 10 gives type 9, which
    // is why Micro Gothic has a gallery constant of its own. Types 11 to 14 and 18 to 23 have no
    // item.
    static constexpr std::array<int, FONT_GALLERY_ITEMS> kTypes = {0, 1, 2, 4, 6, 3, 7, 8, 5, 10, 9, 15, 16, 17};
    return item >= 0 && item < FONT_GALLERY_ITEMS ? kTypes[static_cast<std::size_t>(item)] : item;
}

std::uint32_t FontTypeNameId(int fontType) {
    // Indexed by font type. Types 18 to 20 share one name and 21 to 22 another; type 23 lies past
    // the end and gets 0.
    static constexpr std::array<std::uint32_t, 23> kNames = {
        10250, 10251, 10252, 10253, 10254, 10255, 10256, 10257, 10258, 10268, 10259, 10260,
        10261, 10262, 10263, 10264, 10265, 10266, 10267, 10267, 10267, 10271, 10271,
    };
    return fontType >= 0 && fontType < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(fontType)] : 0;
}

std::vector<FontGalleryGroup> FontGalleryGroups(bool japaneseInterface) {
    std::vector<FontGalleryGroup> groups{{10200, 0, FONT_GALLERY_ALPHABET_ITEMS}};
    if (!japaneseInterface) {
        // The second group starts where the first ends: item 11, with 14 - 11 = 3 items.
        groups.push_back({10201, FONT_GALLERY_ALPHABET_ITEMS, FONT_GALLERY_ITEMS - FONT_GALLERY_ALPHABET_ITEMS});
    }
    return groups;
}
