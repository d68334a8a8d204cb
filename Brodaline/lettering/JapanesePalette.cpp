/*
 * Holds the palette's character tables and turns clicks on its pictures into characters for the
 * sink. Font and radio together select one of five pages, and ChoosePage keeps m_nPage and
 * m_nPalettePage in step. A click is looked up by item number in the current page, so the order of
 * characters in the tables must match the pictures.
 */
#include "Brodaline/lettering/JapanesePalette.h"

#include <array>

#include "Brodaline/lettering/InputPadHost.h"
#include "Brodaline/lettering/LetterFontTypes.h"
#include "Brodaline/lettering/PadPictureIds.h"

namespace {

constexpr char16_t kHiraganaToKatakana = 0x60;
// Index of が in the kana page, the first item with a second code. It must move with the table:
// item 60 is が and pairs with か.
constexpr std::size_t kFirstVoiced = 60;

// The hiragana page: the plain kana by rows, two full-width spaces, the small kana and marks,
// then the voiced and half-voiced kana.
std::u16string HiraganaPage() {
    return u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ\u3000\u3000"
           u"らりるれろわをん、。ぁぃぅぇぉっゃゅょ〜がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゔ";
}

// The plain kana each voiced kana is joined to; 0 for the rest.
std::u16string HiraganaSecondCodes() {
    std::u16string second(kFirstVoiced, u'\0');
    second += u"かきくけこさしすせそたちつてとはひふへほはひふへほう";
    return second;
}

// The range ends at ゔ (U+3094). Spaces, punctuation and the 0 entries of the second codes fall
// outside it, so ToKatakana leaves them unchanged.
bool IsHiragana(char16_t c) { return c >= 0x3041 && c <= 0x3094; }

std::u16string ToKatakana(std::u16string text) {
    for (char16_t& c : text) {
        // For example あ U+3042 becomes ア U+30A2.
        if (IsHiragana(c)) c = static_cast<char16_t>(c + kHiraganaToKatakana);
    }
    return text;
}

const std::u16string kKanji =
    u"小中学校幼稚保育園年組部係班子供父母入卒式会社祭男女名前住所春夏秋冬元気晴雨曇雪結婚御見舞待引越礼知慶新誕"
    u"様交通安全祝休株生才時分曜日月火水木金土東西南北平成第上下左右花山川百千万〇一二三四五六七八九十";

// Mincho's pages are stored in radio order, so the radio is the page number; Marumoji's two pages
// follow at 3 and 4.
int PalettePageOf(int font, int radio) {
    if (font == PALETTE_FONT_MARUMOJI) {
        return radio == PALETTE_RADIO_KATAKANA ? 4 : 3;
    }
    return radio;
}

} // namespace

const tagPalettePage& PalettePage(int palettePage) {
    // Built on the first call and kept, so the returned reference stays valid. A page number out
    // of range gives page 0.
    static const std::array<tagPalettePage, PALETTE_PAGES> pages = {
        tagPalettePage{IDB_PALETTE_MINCHO_HIRAGANA, HiraganaPage(), HiraganaSecondCodes()},
        tagPalettePage{IDB_PALETTE_MINCHO_KATAKANA, ToKatakana(HiraganaPage()), ToKatakana(HiraganaSecondCodes())},
        tagPalettePage{IDB_PALETTE_MINCHO_KANJI, kKanji, u""},
        tagPalettePage{IDB_PALETTE_MARUMOJI_HIRAGANA, HiraganaPage(), HiraganaSecondCodes()},
        tagPalettePage{IDB_PALETTE_MARUMOJI_KATAKANA, ToKatakana(HiraganaPage()), ToKatakana(HiraganaSecondCodes())},
    };
    return pages[static_cast<std::size_t>(palettePage >= 0 && palettePage < PALETTE_PAGES ? palettePage : 0)];
}

void CJapanesePaletteModel::ChoosePage(int radio) {
    if (radio < PALETTE_RADIO_HIRAGANA || radio > PALETTE_RADIO_KANJI) {
        return;
    }
    m_nPage = radio == PALETTE_RADIO_KANJI && !IsKanjiEnabled() ? PALETTE_RADIO_HIRAGANA : radio;
    m_nPalettePage = PalettePageOf(m_nFontItem, m_nPage);
}

void CJapanesePaletteModel::OnFontChange(int font) {
    if (font != PALETTE_FONT_MINCHO && font != PALETTE_FONT_MARUMOJI) {
        return;
    }
    m_nFontItem = font;
    // Needs the new font already stored, since ChoosePage reads m_nFontItem. Going from Mincho
    // kanji to Marumoji, radio 2 falls back to 0 and the palette page becomes 3.
    ChoosePage(m_nPage);
    m_nSizeIndex = m_host ? m_host->GetKeptSize() : LETTER_SIZE_S;
    if (m_host) {
        m_host->SetJapaneseFont(font);
    }
}

void CJapanesePaletteModel::ApplyFont() {
    // Reached from OnSizeChange, which has already checked the host.
    m_host->SetJapaneseFont(m_nFontItem);
}

bool CJapanesePaletteModel::ClickItem(int item, bool selected) {
    const tagPalettePage& page = Page();
    if (!selected || item < 0 || item >= static_cast<int>(page.chars.size()) || m_sink == nullptr) {
        return false;
    }
    const bool kana = !page.secondCodes.empty();
    // Only the width is set here; the full-width space itself is still inserted below like any
    // other item, with second code 0.
    if (kana && (item == PALETTE_WIDE_SPACE_ITEM || item == PALETTE_NARROW_SPACE_ITEM)) {
        m_sink->SetSpaceWidth(item == PALETTE_WIDE_SPACE_ITEM ? PALETTE_WIDE_SPACE_MM : PALETTE_NARROW_SPACE_MM);
    }
    const std::size_t i = static_cast<std::size_t>(item);
    const char16_t ch = page.chars[i];
    // The item was checked against chars only; this index holds because both strings of a kana
    // page have 86 entries.
    const char16_t second = kana ? page.secondCodes[i] : 0;
    if (ch == 0) {
        return false;
    }
    m_sink->InsertCharPair(ch, second);
    return true;
}
