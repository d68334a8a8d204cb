#pragma once

// The editing keys of the letter window (the keyboard's, and the buttons of the input pads).
enum class LetterKey { Return, Back, Delete, Left, Right, Up, Down, Home, End };

// How the input pads feed the letter window: every pad button ends in one of these calls,
// never in a synthesised key stroke. Each call acts at the caret and redraws the window; a
// refused letter has shown its message and changed nothing.
class ILetterSink {
public:
    virtual ~ILetterSink() = default;

    // WM_CHAR: one character typed at the caret. False when it was refused.
    virtual bool InsertChar(char16_t ch) = 0;
    // WM_INSERT_CHAR_PAIR: one letter made of a character and a second code joined to it
    // (the Japanese palette's voiced kana); a second code of 0 types the character alone.
    virtual bool InsertCharPair(char16_t ch, char16_t second) = 0;
    // WM_INSERT_SPACE: one space widthMm (1..40) wide; the stored space width is kept.
    virtual bool InsertSpace(int widthMm) = 0;
    // WM_KEYDOWN: an editing key; Return sends the text to the layout.
    virtual void Key(LetterKey key) = 0;
    // The space width (1..40 mm) that later spaces typed as characters take.
    virtual void SetSpaceWidth(int widthMm) = 0;
};
