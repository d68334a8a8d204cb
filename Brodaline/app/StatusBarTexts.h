#pragma once

#include <cstdint>
#include <string>

#include "embroidery/EmbRect.h"

class CEmbCtrl;

// The texts of the status bar's value panes on the edit screen.
struct StatusBarTexts {
    std::u16string dimensions;  // "W : %d x H : %d mm"
    std::u16string stitches;    // "%d st"
    std::u16string colors;      // "%d Color" or "%d Colors"
    std::u16string machine;     // "Machine : <model names>"
};

// The string of the model names the Machine pane shows for a machine type.
std::uint32_t MachineModelStringId(int machineType);

// "W : %d x H : %d mm" of the smallest box that holds the layout box and the hoop centre, in
// whole millimetres (0.1 mm rounded half up).
std::u16string FormatDimensions(const EmbRect& layoutBox);

// The texts for a layout (null: no document, "0 st", 0 colours, an empty box).
StatusBarTexts ComputeStatusBarTexts(const CEmbCtrl* layout, int machineType);
