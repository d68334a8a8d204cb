/*
 * Wraps the toolkit's colour dialog so that callers deal only in packed integer colours.
 */
#include "Brodaline/app/wx/ColoringDialog.h"

namespace {

wxColourData InitialData(std::uint32_t color) {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(ColourFromColorRef(color));
    return data;
}

} // namespace

wxColour ColourFromColorRef(std::uint32_t color) {
    // For example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; the top byte is ignored.
    return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::uint32_t ColorRefFromColour(const wxColour& colour) {
    return static_cast<std::uint32_t>(colour.Red()) | (static_cast<std::uint32_t>(colour.Green()) << 8) |
           (static_cast<std::uint32_t>(colour.Blue()) << 16);
}

CColoringDialog::CColoringDialog(std::uint32_t initialColor, wxWindow* parent) {
    wxColourData data = InitialData(initialColor);
    // Created in two steps, because the colour data must be built first.
    Create(parent, &data);
}

std::uint32_t CColoringDialog::GetChosenColor() const {
    return ColorRefFromColour(const_cast<CColoringDialog*>(this)->GetColourData().GetColour());
}
