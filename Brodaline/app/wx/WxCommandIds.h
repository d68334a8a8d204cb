#pragma once

// wxWidgets takes the ids of menu items, accelerators and the ribbon's buttons only below 0x7FFF
// (a menu item above fails an assertion), while the program's command numbers run up to 59393:
// 32771.. for its own commands, 57600.. for the file, print, help and window commands. Every
// command number the frame hands to wx goes through WxIdOfCommand and every id wx hands back
// through CommandOfWxId; everywhere else the program speaks of its own command numbers.
//
// Numbers below 0x1000 (the looks) are taken as they are; 0x8000 to 0xEFFE move down by 0x7000,
// into 0x1000..0x7FFE.
inline constexpr int kWxCommandShift = 0x7000;
inline constexpr int kFirstShiftedCommand = 0x8000;
inline constexpr int kWxIdLimit = 0x7FFF;  // the first id wx refuses

constexpr int WxIdOfCommand(int commandId) {
    return commandId >= kFirstShiftedCommand && commandId < kWxIdLimit + kWxCommandShift ? commandId - kWxCommandShift
                                                                                          : commandId;
}

constexpr int CommandOfWxId(int wxId) {
    return wxId >= kFirstShiftedCommand - kWxCommandShift && wxId < kWxIdLimit ? wxId + kWxCommandShift : wxId;
}
