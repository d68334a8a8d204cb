#pragma once

#include <string>
#include <string_view>

#include "Brodaline/lettering/InputPadHost.h"

class CEmbLetterModel;

// The Style page of the ribbon as the lettering commands read and set it.
class ILetteringRibbon {
public:
    virtual ~ILetteringRibbon() = default;
    // The Font gallery's last chosen item; 0 when there is no gallery.
    virtual int GetFontGalleryItem() const = 0;
    virtual void SelectFontGalleryItem(int item) = 0;
    // The Size combo: its text, and the entry to select (0 S, 1 M, 2 L).
    virtual std::u16string GetSizeText() const = 0;
    virtual void SelectSize(int sizeIndex) = 0;
    // The Space Size edit: its integer, and a text to put into it.
    virtual int GetSpaceSize() const = 0;
    virtual void SetSpaceSizeText(std::u16string_view text) = 0;
};

// The Monogram pane as the frame's commands reach it.
class IMonogramPane {
public:
    virtual ~IMonogramPane() = default;
    // The letter window's model; null while the pane has no letter window.
    virtual CEmbLetterModel* GetLetterModel() = 0;
    // Selects a font type in the letter window and names it in the caption.
    virtual void SelectFontType(int fontType) = 0;
    // Runs an input pad modally (InputPadKind); extra is the pad's extra value.
    virtual void OpenInputDialog(int kind, int extra) = 0;
    // Shows the pane when hidden and gives the letter window the keyboard focus.
    virtual void ShowAndFocus() = 0;
};

// What the pane hands to an input pad and takes back from it.
struct tagInputPadValues {
    int space = 9;        // space width, mm
    int sizeIndex = 1;
    int fontItem = 0;     // the Font gallery item
    int textLayout = 0;   // 0 horizontal, 1 vertical
};

// The main frame's lettering commands: the Style page's Font gallery, Size, Space Size,
// Keyboard, layout and design-font buttons, the Japanese palette's font message, and the
// settings an input pad carries in and out. The frame forwards its ribbon events here after
// its own checks (screen, print preview, document). The input pads reach the letter window's
// settings and the ribbon through it.
class CLetteringCommands : public IInputPadHost {
public:
    CLetteringCommands(ILetteringRibbon& ribbon, IMonogramPane& pane, bool japaneseInterface);

    // Monogram and Font (the gallery's last chosen item).
    void OnFont();
    void OnSize();
    // Keyboard: 0 Alphabet, 1 Cyrillic, 2 Japanese.
    void OnKeyboard(int which);
    // Border (true) or Normal Sew.
    void OnDesignFont(bool border);
    void OnLayout(int layout);
    bool IsLayoutChecked(int layout);
    void OnSpaceSize();
    // WM_SET_JAPANESE_FONT: 0 Mincho, 1 Marumoji; 1 handled, 0 ignored.
    int OnSetJapaneseFont(int font);
    // CMainFrame::SetMonogramFont, for the input pads.
    void SetMonogramFont(int fontType);
    // The Size combo is enabled (besides the edit screen).
    bool CanChooseSize() const;

    // The pane's side of an input pad: the values the pad starts with (the letter window then
    // takes the pads' input), and what follows the pad: the font chosen again where the pad
    // changed it, the Space Size edit, the Size combo and the letter window's settings.
    tagInputPadValues BeginInputPad();
    void EndInputPad(int kind, int extra, int startItem, const tagInputPadValues& values, bool fromKeyboardButton);

    // IInputPadHost
    int GetLetterFontType() const override;
    int GetKeptSize() const override;
    void SetLetterSize(int sizeIndex) override { SetSize(sizeIndex); }
    void SetLetterLayout(int layout) override { OnLayout(layout); }
    void SelectFont(int galleryItem) override;
    void SetJapaneseFont(int font) override { OnSetJapaneseFont(font); }
    void ShowSpaceSize(int space) override;

    int m_nFontGalleryItem = 0;

private:
    // The size that follows a font choice: M for Micro Gothic, else the kept size.
    void ApplyFontSize(bool microGothic);
    void SetSize(int sizeIndex);

    ILetteringRibbon& m_ribbon;
    IMonogramPane& m_pane;
    bool m_japanese;
};
