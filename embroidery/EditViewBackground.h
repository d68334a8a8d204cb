#pragma once

#include <cstdint>

// What the undo history needs of the edit view: the colour of the hoop area, the off-screen
// background with its rebuild flag, and the picture drawn under the designs.
class IEditViewBackground {
public:
    virtual ~IEditViewBackground() = default;

    // Colour of the hoop area, 0x00BBGGRR.
    virtual std::uint32_t GetHoopAreaColor() const = 0;
    virtual void SetHoopAreaColor(std::uint32_t color) = 0;

    // The off-screen background must be rebuilt before the next drawing.
    virtual bool IsBackgroundRebuildPending() const = 0;
    virtual void MarkBackgroundForRebuild() = 0;

    virtual bool HasBackgroundPicture() const = 0;
    virtual void ReleaseBackgroundPicture() = 0;

    // Rebuilds the off-screen background at the current zoom and clears the rebuild flag.
    virtual void RedrawBackground() = 0;
};
