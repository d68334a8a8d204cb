#pragma once

#include <cstdint>
#include <string>

// The key tables of the on-screen keyboards: key i of a page types the page's character i,
// 0 hides the key on that page.
enum class KeyboardAlphabet { Latin, Cyrillic };

constexpr int LATIN_KEY_PAGES = 5;     // ABC, abc, 123, AAA, aaa
constexpr int LATIN_KEYS = 46;
constexpr int CYRILLIC_KEY_PAGES = 3;  // АБВ, абв, 123
constexpr int CYRILLIC_KEYS = 49;

// Pages of the Latin keyboard.
constexpr int LATIN_PAGE_CAPITALS = 0;
constexpr int LATIN_PAGE_SMALL = 1;
constexpr int LATIN_PAGE_DIGITS = 2;
constexpr int LATIN_PAGE_ACCENTED_CAPITALS = 3;
constexpr int LATIN_PAGE_ACCENTED_SMALL = 4;

int KeyPageCount(KeyboardAlphabet alphabet);
int KeyCount(KeyboardAlphabet alphabet);

// The character of a key; 0 for a hidden key or a page or key out of range.
char16_t KeyChar(KeyboardAlphabet alphabet, int page, int key);

// What a key shows: its character, except "&" shown as "&&" (a single one marks a mnemonic),
// U+0020 as "␣", U+2016 as "//" and ẞ as ß (Latin). The Cyrillic hyphen U+2010 shows itself:
// a soft hyphen, which the toolkit draws only at a line break, would leave the key blank.
std::u16string KeyCaption(KeyboardAlphabet alphabet, char16_t ch);
