#pragma once

#include <cstdint>

#include <wx/colordlg.h>

// The background colour dialog: the colour behind the hoop on the edit screen, started from the
// current one. Colours are 0x00BBGGRR.
class CColoringDialog : public wxColourDialog {
public:
    CColoringDialog(std::uint32_t initialColor, wxWindow* parent);

    std::uint32_t GetChosenColor() const;
};

wxColour ColourFromColorRef(std::uint32_t color);
std::uint32_t ColorRefFromColour(const wxColour& colour);
