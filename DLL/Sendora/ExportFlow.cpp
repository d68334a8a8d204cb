/*
 * Takes an export call from raw arguments to a dialog result. Arguments are checked before the
 * machine is connected, so those early returns have no device to close. The connected device then
 * travels in the request, and the runner takes it over; only when there is no runner is it closed
 * here. The caller's folder buffer is read into the request before the run and written after it.
 */
#include "DLL/Sendora/ExportFlow.h"

#include "DLL/Sendora/MachineComm.h"
#include "DLL/Sendora/SendoraTexts.h"
#include "DLL/Sendora/TransferTypes.h"

namespace {

bool UsesMachine(int mode) {
    return mode == TRANSFER_MODE_MACHINE || mode == TRANSFER_MODE_BOTH;
}

// Binds the machine library and asks for the connected machine (null when none answers);
// false when the library cannot be bound. A machine the library does not support is told,
// and the dialog still opens with it.
bool ConnectMachine(CorvlinkDevice& device) {
    device = nullptr;
    if (!LoadMachineCommLibrary()) {
        return false;
    }
    int status = 0;
    device = MachineComm().GetConnectedDevice(0, -1, &status);
    if (status == 2) {
        ShowSendoraMessage(IDS_MACHINE_NOT_SUPPORTED, IDS_CAPTION_CONFIRM, platform::MessageIcon::Information);
    }
    return true;
}

void CloseMachine(CorvlinkDevice device) {
    // The device is null when the mode uses no machine or when none answered.
    if (device) {
        MachineComm().CloseDevice(device);
    }
}

} // namespace

std::u16string ReadFolderBuffer(const char16_t* buffer, std::uint32_t bytes) {
    std::u16string folder;
    if (buffer == nullptr) {
        return folder;
    }
    // The size is in bytes and a unit takes two, so an odd last byte is dropped: 7 bytes give 3
    // units. Text without a zero ends at that limit.
    const std::uint32_t units = bytes / 2;
    for (std::uint32_t i = 0; i < units && buffer[i] != 0; ++i) {
        folder.push_back(buffer[i]);
    }
    return folder;
}

bool WriteFolderBuffer(char16_t* buffer, std::uint32_t bytes, std::u16string_view folder) {
    // The extra unit is for the terminating zero: a folder of 3 units needs 8 bytes, and 7 bytes
    // are refused.
    if (buffer == nullptr || bytes / 2 < folder.size() + 1) {
        return false;
    }
    std::copy(folder.begin(), folder.end(), buffer);
    buffer[folder.size()] = 0;
    return true;
}

int RunWriteSendExport(const WriteSendArgs& args, bool stx, const WriteDesignRunner& runner) {
    if (args.image == nullptr || args.byteCount == 0 || args.fileName == nullptr || args.mode < 0 ||
        args.mode > TRANSFER_MODE_LAST) {
        return -1;
    }
    const bool machine = UsesMachine(args.mode);
    // The dialog reads the location when it opens and writes it after a send.
    if (machine && args.location == nullptr) {
        return -1;
    }
    WriteDesignRequest request;
    if (machine && !ConnectMachine(request.device)) {
        return -1;
    }
    request.image = std::span(args.image, args.byteCount);
    request.fileName = args.fileName;
    request.listKind = stx ? 1 : 0;
    request.machineEnabled = machine;
    // The status check and checkAndSelect reach the dialog only for a machine mode of the non-STX
    // export; otherwise they stay off and null.
    request.statusCheck = machine && !stx && args.statusCheck != 0;
    request.startFolder = ReadFolderBuffer(args.folderBuffer, args.folderBufferBytes);
    request.location = machine ? args.location : nullptr;
    request.checkAndSelect = machine && !stx ? args.checkAndSelect : nullptr;
    request.mode = args.mode;
    request.deepFolders = args.deepFolders != 0;
    request.parent = args.parent;
    // The machine may already be connected at this point, and without a runner no dialog takes the
    // device over, so it is closed before returning.
    if (!runner) {
        CloseMachine(request.device);
        return -1;
    }
    const WriteDesignOutcome outcome = runner(request);
    // Any other result leaves the caller's buffer as it came.
    if (outcome.result == 1) {
        WriteFolderBuffer(args.folderBuffer, args.folderBufferBytes, outcome.chosenFolder);
    }
    return outcome.result;
}

int RunManageStxExport(void* parent, std::uint8_t deepFolders, int mode, const ManageStxRunner& runner) {
    if (mode < 0 || mode > TRANSFER_MODE_LAST) {
        return -1;
    }
    ManageStxRequest request;
    // For a mode without the machine the connection is skipped and the request's device stays
    // null.
    if (UsesMachine(mode) && !ConnectMachine(request.device)) {
        return -1;
    }
    request.listKind = 1;
    request.machineEnabled = UsesMachine(mode);
    request.mode = mode;
    request.deepFolders = deepFolders != 0;
    request.parent = parent;
    if (!runner) {
        CloseMachine(request.device);
        return -1;
    }
    return runner(request);
}
