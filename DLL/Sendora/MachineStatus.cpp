/*
 * Maps the machine's state and screen numbers to transfer results through two independent
 * switches, where 0 means no refusal.
 */
#include "DLL/Sendora/MachineStatus.h"

#include "DLL/Sendora/TransferTypes.h"

int MachineStateRefusal(int state) {
    namespace TR = TransferResult;
    switch (state) {
    case 0: return 0;
    case 2: return TR::MachineError;
    case 4: return TR::MachineSewing;
    case 7: return TR::MachineBusy2;
    case 8: return TR::MachineWinding;
    case 1:
    case 3:
    case 5:
    case 6:
    case 9: return TR::MachineBusy;
    // A state number not listed above is refused as well, so an unknown value does not pass as
    // ready.
    default: return TR::MachineBase;
    }
}

int MachineScreenRefusal(int screen) {
    namespace TR = TransferResult;
    switch (screen) {
    case 0: return 0;
    case 1: return TR::MachineLocked;
    case 2: return TR::MachineMessage;
    case 3: return TR::MachineHelp;
    case 4: return TR::MachineSettingMode;
    case 5: return TR::MachineOpeningFile;
    case 6: return TR::MachineDialog;
    default: return TR::MachineBase;
    }
}
