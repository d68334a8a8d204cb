#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Brodaline/lettering/InputPadModel.h"
#include "Brodaline/lettering/KeyboardTables.h"

// Latin keyboard modes.
constexpr int KEYBOARD_MODE_ALL = 0;
constexpr int KEYBOARD_MODE_CAPITALS = 1;  // Hollowblock, Jupiter
constexpr int KEYBOARD_MODE_MICRO = 2;     // Micro Gothic

// The on-screen keyboards (Latin with five pages, Cyrillic with three): the page shown, the
// pages and sizes the font allows, the keys, the font combo and SP.
class CKeyboardModel : public CInputPadModel {
public:
    CKeyboardModel(KeyboardAlphabet alphabet, int mode, ILetterSink* sink, IInputPadHost* host);

    KeyboardAlphabet Alphabet() const { return m_alphabet; }
    int PageCount() const { return KeyPageCount(m_alphabet); }
    int KeyCount() const { return ::KeyCount(m_alphabet); }

    // The pages and the size list by the mode: a page the mode leaves out falls back to the
    // first page. The Cyrillic keyboard has every page and every size.
    void UpdatePages();
    bool IsPageEnabled(int page) const;
    // The character of key i on the page shown; 0 when the key is hidden.
    char16_t ShownKey(int key) const;
    // A key press: its character goes to the letter window. False for a hidden key.
    bool PressKey(int key);
    // A page button.
    void ChoosePage(int page);

    // The size combo's entries ("M" alone for Micro Gothic), the entry selected, and the size
    // index of an entry.
    std::vector<std::u16string> SizeNames() const;
    int SizeSelection() const;
    int SizeOfEntry(int entry) const;

    // The font combo: the names' string ids in Font gallery order, the entry of the font in
    // use (-1 when it is not one of them), and a choice in it.
    std::vector<std::uint32_t> FontNameIds() const;
    int FontSelection() const;
    void OnFontChange(int entry);

    // SP: the Latin keyboard makes its width the letter window's space width first.
    void OnSpace();

    int m_nMode;
    int m_nPage = 0;

private:
    KeyboardAlphabet m_alphabet;
};
