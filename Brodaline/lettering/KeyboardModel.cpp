/*
 * Runs the on-screen keyboards' state: which page, keys, sizes and fonts are on offer. On the
 * Latin keyboard the chosen font sets the mode, and the mode in turn limits pages and sizes; the
 * Cyrillic keyboard ignores the mode. Key presses go through the same lookup that decides what is
 * shown, so a hidden key types nothing. Code that changes m_nMode must call UpdatePages afterwards
 * to bring page and size back in line.
 */
#include "Brodaline/lettering/KeyboardModel.h"

#include "Brodaline/lettering/InputPadHost.h"
#include "Brodaline/lettering/LetterFontTypes.h"

namespace {

// The Cyrillic fonts are the last three items of the Font gallery.
constexpr int kFirstCyrillicItem = 11;
constexpr int kCyrillicFonts = 3;
// Gallery items 0 to 10, ending right before kFirstCyrillicItem; the two numbers have to change
// together.
constexpr int kLatinFonts = 11;

int ModeOfGalleryItem(int item) {
    const int type = GalleryItemToFontType(item);
    if (type == LETTER_FONT_HOLLOWBLOCK || type == LETTER_FONT_JUPITER) return KEYBOARD_MODE_CAPITALS;
    if (type == LETTER_FONT_MICRO_GOTHIC) return KEYBOARD_MODE_MICRO;
    return KEYBOARD_MODE_ALL;
}

} // namespace

// Tests the parameter because m_alphabet is declared after m_nMode and is not yet initialised at
// that point.
CKeyboardModel::CKeyboardModel(KeyboardAlphabet alphabet, int mode, ILetterSink* sink, IInputPadHost* host)
    : CInputPadModel(sink, host), m_nMode(alphabet == KeyboardAlphabet::Latin ? mode : 1), m_alphabet(alphabet) {}

// Capitals mode leaves pages 0, 2 and 3, Micro mode leaves 0, 1 and 2. Page 0 is open in every
// mode, which makes it the fallback.
bool CKeyboardModel::IsPageEnabled(int page) const {
    if (page < 0 || page >= PageCount()) return false;
    if (m_alphabet == KeyboardAlphabet::Cyrillic) return true;
    if (m_nMode == KEYBOARD_MODE_CAPITALS) return page != LATIN_PAGE_SMALL && page != LATIN_PAGE_ACCENTED_SMALL;
    if (m_nMode == KEYBOARD_MODE_MICRO) return page != LATIN_PAGE_ACCENTED_CAPITALS && page != LATIN_PAGE_ACCENTED_SMALL;
    return true;
}

// A Latin mode outside the three known ones leaves the page as it is; ShownKey then hides every
// key.
void CKeyboardModel::UpdatePages() {
    if (m_alphabet == KeyboardAlphabet::Latin && m_nMode >= KEYBOARD_MODE_ALL && m_nMode <= KEYBOARD_MODE_MICRO &&
        !IsPageEnabled(m_nPage)) {
        m_nPage = 0;
    }
    if (m_alphabet == KeyboardAlphabet::Latin && m_nMode == KEYBOARD_MODE_MICRO) {
        m_nSizeIndex = LETTER_SIZE_M;
    }
}

char16_t CKeyboardModel::ShownKey(int key) const {
    if (m_alphabet == KeyboardAlphabet::Latin && (m_nMode < KEYBOARD_MODE_ALL || m_nMode > KEYBOARD_MODE_MICRO)) {
        return 0;
    }
    return KeyChar(m_alphabet, m_nPage, key);
}

bool CKeyboardModel::PressKey(int key) {
    const char16_t ch = ShownKey(key);
    if (ch == 0 || m_sink == nullptr) {
        return false;
    }
    m_sink->InsertChar(ch);
    return true;
}

void CKeyboardModel::ChoosePage(int page) {
    if (IsPageEnabled(page)) {
        m_nPage = page;
    }
}

std::vector<std::u16string> CKeyboardModel::SizeNames() const {
    if (m_alphabet == KeyboardAlphabet::Latin && m_nMode == KEYBOARD_MODE_MICRO) {
        return {u"M"};
    }
    return {u"S", u"M", u"L"};
}

// A list with one entry can only select entry 0, whatever m_nSizeIndex holds. SizeOfEntry is the
// way back: entry 0 of that list means LETTER_SIZE_M, while in the full list the entry number is
// the size index.
int CKeyboardModel::SizeSelection() const { return SizeNames().size() == 1 ? 0 : m_nSizeIndex; }

int CKeyboardModel::SizeOfEntry(int entry) const { return SizeNames().size() == 1 ? LETTER_SIZE_M : entry; }

std::vector<std::uint32_t> CKeyboardModel::FontNameIds() const {
    std::vector<std::uint32_t> ids;
    const int first = m_alphabet == KeyboardAlphabet::Latin ? 0 : kFirstCyrillicItem;
    const int count = m_alphabet == KeyboardAlphabet::Latin ? kLatinFonts : kCyrillicFonts;
    for (int item = first; item < first + count; ++item) {
        ids.push_back(FontTypeNameId(GalleryItemToFontType(item)));
    }
    return ids;
}

int CKeyboardModel::FontSelection() const {
    if (m_alphabet == KeyboardAlphabet::Latin) {
        return m_nFontItem >= 0 && m_nFontItem < kLatinFonts ? m_nFontItem : -1;
    }
    // Gallery item 12 gives entry 1.
    if (m_nFontItem >= kFirstCyrillicItem && m_nFontItem < kFirstCyrillicItem + kCyrillicFonts) {
        return m_nFontItem - kFirstCyrillicItem;
    }
    // A gallery item of another alphabet: the combo shows the letter window's Cyrillic font.
    const int type = m_host ? m_host->GetLetterFontType() : LETTER_FONT_NONE;
    // Relies on the Cyrillic font types being numbered consecutively from LETTER_FONT_CYRILLIC_1.
    // Without a host the type is LETTER_FONT_NONE.
    return IsCyrillicFontType(type) ? type - LETTER_FONT_CYRILLIC_1 : -1;
}

void CKeyboardModel::OnFontChange(int entry) {
    if (entry < 0 || entry >= static_cast<int>(FontNameIds().size())) {
        return;
    }
    if (m_alphabet == KeyboardAlphabet::Cyrillic) {
        m_nFontItem = entry + kFirstCyrillicItem;
    } else {
        m_nFontItem = entry;
        // The mode comes first because the size choice and UpdatePages depend on it. Choosing a
        // capitals-only font while the small letters are shown returns the keyboard to page 0.
        m_nMode = ModeOfGalleryItem(entry);
        if (m_nMode == KEYBOARD_MODE_MICRO) {
            m_nSizeIndex = LETTER_SIZE_M;
        } else {
            m_nSizeIndex = m_host ? m_host->GetKeptSize() : LETTER_SIZE_S;
        }
        UpdatePages();
    }
    if (m_host) {
        // Sent last, when the pad's item, mode, page and size already agree. The host gets the
        // gallery item, not the combo entry: Cyrillic entry 2 is sent as 13.
        m_host->SelectFont(m_nFontItem);
    }
}

// The Cyrillic keyboard inserts a space of its own width without storing that width in the letter
// window.
void CKeyboardModel::OnSpace() { Space(m_alphabet == KeyboardAlphabet::Latin); }
