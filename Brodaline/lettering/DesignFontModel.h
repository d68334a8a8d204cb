#pragma once

#include <cstdint>

#include "Brodaline/lettering/InputPadModel.h"

constexpr int DESIGN_FONT_BORDER = 0;
constexpr int DESIGN_FONT_NORMAL_SEW = 1;

// The design-font picker for Border (46 border elements, 0x1A00..) and Normal Sew (102
// decorative stitches, 0x1B00..): a chosen picture types its glyph's private code.
class CDesignFontModel : public CInputPadModel {
public:
    CDesignFontModel(int designFont, ILetterSink* sink, IInputPadHost* host);

    int DesignFont() const { return m_nDesignFont; }
    int ItemCount() const;
    // The code of item i; 0 outside the table.
    char16_t ItemCode(int item) const;
    // The window title's and the picture strip's resource numbers.
    std::uint32_t TitleId() const;
    int PictureId() const;

    // The picture at the selection mark was chosen (a click, Enter or Space on the list):
    // its code goes to the letter window. Nothing without a selected item.
    bool ChooseItem(int item, bool selected);
    // SP inserts a space of the pad's width; the letter window's space width is left alone.
    void OnSpace() { Space(false); }

private:
    int m_nDesignFont;
};
