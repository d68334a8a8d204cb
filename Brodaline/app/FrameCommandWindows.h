#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class IColorChangeHost;

// What the main frame's commands need of the windows around the document: the ribbon's edit
// boxes and hoop gallery, the dialogs they run and the desktop.
class IFrameCommandWindows {
public:
    virtual ~IFrameCommandWindows() = default;

    // The text of a ribbon edit box (Resize, Rotate, Grid Size), and a text put into it without
    // a change event.
    virtual std::u16string GetEditText(int commandId) const = 0;
    virtual void SetEditText(int commandId, std::u16string_view text) = 0;
    // The hoop gallery's chosen item, -1 for none.
    virtual int GetHoopGallerySelection() const = 0;

    // The colour dialog from a start colour (0x00BBGGRR); the chosen colour, or none when
    // cancelled.
    virtual std::optional<std::uint32_t> ChooseHoopAreaColor(std::uint32_t start) = 0;
    // The thread colour dialog of the selected design, and the custom colour dialog.
    virtual void RunColorsDialog(IColorChangeHost& host) = 0;
    virtual void RunCustomColorDialog() = 0;
    // Hands a web address to the desktop's browser; false when it could not be opened.
    virtual bool OpenWebAddress(std::u16string_view address) = 0;
};
