/*
 * Builds the key pages of both alphabets and looks characters up in them. Each page is a plain
 * list in key order, filled up with 0 to the alphabet's key count, so every page can be indexed by
 * any valid key. The captions are worked out separately and do not alter what a key types.
 */
#include "Brodaline/lettering/KeyboardTables.h"

#include <array>
#include <vector>

namespace {

using Page = std::vector<char16_t>;

// Both ends are included. last must be below 0xFFFF, or the 16-bit counter would wrap and the loop
// never end.
void AddRange(Page& page, char16_t first, char16_t last) {
    for (char16_t c = first; c <= last; ++c) page.push_back(c);
}

Page Padded(Page page, int keys) {
    // resize would also cut off a longer page without notice, so a table must not outgrow its key
    // count. The accented pages fill all 46 keys exactly; the Latin digits page has 35 characters
    // and hides 11 keys.
    page.resize(static_cast<std::size_t>(keys), 0);
    return page;
}

std::array<Page, LATIN_KEY_PAGES> MakeLatin() {
    Page capitals, small, digits, accentedCapitals, accentedSmall;
    AddRange(capitals, u'A', u'Z');
    capitals.push_back(u'.');
    AddRange(small, u'a', u'z');
    small.push_back(u'.');
    digits = {u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'0', u'&', u'_', u'$', u'@', u'.', u'\u00B7',
              u',', u'?', u'\u00BF', u'!', u'\u00A1', u'\u2018', u'\u2019', u'<', u'>', u'(', u')', u'-', u'+',
              u'=', u'/', u'\u2016', u'%', u'~', u':'};
    // The ranges step over U+00D0 and U+00D7, and U+00DD comes later in the list.
    AddRange(accentedCapitals, 0x00C0, 0x00CF);
    AddRange(accentedCapitals, 0x00D1, 0x00D6);
    AddRange(accentedCapitals, 0x00D8, 0x00DC);
    for (char16_t c : {0x1E9E, 0x0104, 0x0106, 0x010C, 0x0118, 0x011E, 0x0130, 0x0132, 0x0141, 0x0143, 0x0147,
                       0x0152, 0x015A, 0x015E, 0x0160, 0x00DD, 0x0179, 0x017B, 0x017D}) {
        accentedCapitals.push_back(c);
    }
    // Keeps the order of the accented capitals, so a key holds matching letters on both pages: key
    // 0 is À and à, key 27 is ẞ and ß. An insertion in one list needs its partner in the other.
    AddRange(accentedSmall, 0x00E0, 0x00EF);
    AddRange(accentedSmall, 0x00F1, 0x00F6);
    AddRange(accentedSmall, 0x00F8, 0x00FC);
    for (char16_t c : {0x00DF, 0x0105, 0x0107, 0x010D, 0x0119, 0x011F, 0x0131, 0x0133, 0x0142, 0x0144, 0x0148,
                       0x0153, 0x015B, 0x015F, 0x0161, 0x00FD, 0x017A, 0x017C, 0x017E}) {
        accentedSmall.push_back(c);
    }
    return {Padded(capitals, LATIN_KEYS), Padded(small, LATIN_KEYS), Padded(digits, LATIN_KEYS),
            Padded(accentedCapitals, LATIN_KEYS), Padded(accentedSmall, LATIN_KEYS)};
}

std::array<Page, CYRILLIC_KEY_PAGES> MakeCyrillic() {
    Page capitals, small;
    AddRange(capitals, 0x0410, 0x0415);
    // Ё lies outside the main run of code points and is put in by hand after Е; the small ё
    // follows the same way.
    capitals.push_back(0x0401);
    AddRange(capitals, 0x0416, 0x042F);
    capitals.push_back(u'.');
    AddRange(small, 0x0430, 0x0435);
    small.push_back(0x0451);
    AddRange(small, 0x0436, 0x044F);
    small.push_back(u'.');
    const Page digits = {u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'0', u'\u2010', u',', u'.',
                         u':', u'!', u'?', u'<', u'>', u'(', u')', u'=', u'-', u'+', u'/', u'%'};
    return {Padded(capitals, CYRILLIC_KEYS), Padded(small, CYRILLIC_KEYS), Padded(digits, CYRILLIC_KEYS)};
}

} // namespace

int KeyPageCount(KeyboardAlphabet alphabet) {
    return alphabet == KeyboardAlphabet::Latin ? LATIN_KEY_PAGES : CYRILLIC_KEY_PAGES;
}

int KeyCount(KeyboardAlphabet alphabet) { return alphabet == KeyboardAlphabet::Latin ? LATIN_KEYS : CYRILLIC_KEYS; }

char16_t KeyChar(KeyboardAlphabet alphabet, int page, int key) {
    // Both tables are built on the first call, whichever alphabet is asked for, and then reused.
    static const std::array<Page, LATIN_KEY_PAGES> latin = MakeLatin();
    static const std::array<Page, CYRILLIC_KEY_PAGES> cyrillic = MakeCyrillic();
    // The limits depend on the alphabet: page 3 exists for Latin but gives 0 for Cyrillic.
    // Negative values must be caught here, before the casts to an unsigned index.
    if (page < 0 || page >= KeyPageCount(alphabet) || key < 0 || key >= KeyCount(alphabet)) {
        return 0;
    }
    const Page& keys = alphabet == KeyboardAlphabet::Latin ? latin[static_cast<std::size_t>(page)]
                                                            : cyrillic[static_cast<std::size_t>(page)];
    return keys[static_cast<std::size_t>(key)];
}

std::u16string KeyCaption(KeyboardAlphabet alphabet, char16_t ch) {
    switch (ch) {
    case u' ': return u"\u2423";
    case u'&': return u"&&";
    case u'\u2016': return u"//";
    default: break;
    }
    // Changes the caption only; the key still types U+1E9E.
    if (alphabet == KeyboardAlphabet::Latin && ch == u'\u1E9E') return u"\u00DF";
    // A hidden key's 0 comes back as a string of one zero character, not as an empty string.
    return std::u16string(1, ch);
}
