#pragma once

// What an input pad changes besides the letter window's text: the letter window's size and
// layout settings, and the Style page of the ribbon through the frame's lettering commands.
// The letter window's text itself is reached through ILetterSink.
class IInputPadHost {
public:
    virtual ~IInputPadHost() = default;

    // The letter window's font type; -1 when the pane has no letter window.
    virtual int GetLetterFontType() const = 0;
    // The size last chosen for a font other than Micro Gothic; 0 without a letter window.
    virtual int GetKeptSize() const = 0;
    // The letter window's size index, kept too unless its font is Micro Gothic.
    virtual void SetLetterSize(int sizeIndex) = 0;
    // The letter window's layout (0 horizontal, 1 vertical).
    virtual void SetLetterLayout(int layout) = 0;
    // ID_FONT_SELECT: the Font gallery's item (chosen first when item >= 0) applied to the
    // letter window with its size.
    virtual void SelectFont(int galleryItem) = 0;
    // WM_SET_JAPANESE_FONT: 0 Mincho, 1 Marumoji.
    virtual void SetJapaneseFont(int font) = 0;
    // The ribbon's Space Size edit shows a pad's space width.
    virtual void ShowSpaceSize(int space) = 0;
};
