/*
 * Builds each dialog on the stack, so its result and chosen folder are taken before it goes out of
 * scope.
 */
#include "DLL/Sendora/wx/SendoraDialogs.h"

#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/wx/FileManagerDlg.h"
#include "DLL/Sendora/wx/WriteDesignDlg.h"

namespace {

// Called only when no dialog was made to take the device over; does nothing for a null device or
// while MachineComm is not bound.
void CloseUntaken(CorvlinkDevice device) {
    if (device && MachineComm().IsBound()) {
        MachineComm().CloseDevice(device);
    }
}

} // namespace

WriteDesignOutcome RunWriteDesignDialog(WriteDesignRequest& request) {
    CWriteDesignDlg dialog(request, static_cast<wxWindow*>(request.parent));
    if (!dialog.Created()) {
        CloseUntaken(request.device);
        return {-1, {}};
    }
    const int result = dialog.Run();
    return {result, dialog.ChosenFolder()};
}

int RunFileManagerDialog(ManageStxRequest& request) {
    CFileManagerDlg dialog(request, static_cast<wxWindow*>(request.parent));
    if (!dialog.Created()) {
        CloseUntaken(request.device);
        return -1;
    }
    return dialog.Run();
}
