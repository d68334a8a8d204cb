#pragma once

#include <optional>
#include <string>
#include <string_view>

// The numbers typed into the ribbon's Resize, Rotate, Grid Size and Space Size edit boxes, and
// the steps of their spin arrows.

// The integer a text starts with: leading blanks, an optional sign and digits; 0 when there are
// no digits; beyond the int range it stops at the range's end.
int EditBoxInteger(std::u16string_view text);

// What the command does with a typed value: the value it uses, and the text the edit box then
// shows when the value had to change (none when the typed value stands).
struct EditBoxValue {
    int value = 0;
    std::optional<std::u16string> shown;
};

// Resize: 79 or less becomes 80, 121 or more becomes 120.
EditBoxValue ResizePercentOf(int typed);
// Rotate: a negative angle a becomes 359 - ((-a - 1) mod 360), 360 or more becomes a mod 360.
EditBoxValue RotateAngleOf(int typed);
// Grid Size in mm: 0 or less becomes 1, 31 or more becomes 30.
EditBoxValue GridSizeOf(int typed);

// The range of a number box's spin arrows: Resize 80..120, Rotate -360..720, Grid Size 1..30,
// Space Size 0..100 (its command keeps 1..40); none for another command.
struct EditBoxRange {
    int low = 0;
    int high = 0;
};
std::optional<EditBoxRange> EditBoxRangeOf(int commandId);

// A click on a spin arrow (step +1 up, -1 down): the box's number moved by the step and kept in
// the range; none when that is the number the box shows already (an arrow at its end of the
// range does nothing).
std::optional<int> SpinStep(const EditBoxRange& range, std::u16string_view text, int step);
