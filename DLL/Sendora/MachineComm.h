#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <type_traits>

#include "DLL/Corvlink/CorvlinkApi.h"
#include "platform/DynamicLibrary.h"

// The entry points of the machine communication library that the transfer library calls.
struct CorvlinkEntryPoints {
    RegisterMachineDeviceNotificationFn RegisterMachineDeviceNotification = nullptr;
    UnregisterMachineDeviceNotificationFn UnregisterMachineDeviceNotification = nullptr;
    GetConnectedDeviceFn GetConnectedDevice = nullptr;
    CloseDeviceFn CloseDevice = nullptr;
    GetMachineTypeFn GetMachineType = nullptr;
    GetStatusFn GetStatus = nullptr;
    UploadListFn UploadList = nullptr;
    DownloadFileFn DownloadFile = nullptr;
    UploadFileFn UploadFile = nullptr;
    EraseFileFn EraseFile = nullptr;
    RenameFileFn RenameFile = nullptr;
    SelectFileFn SelectFile = nullptr;
    CreateFolderFn CreateFolder = nullptr;
    RenameFolderFn RenameFolder = nullptr;
    DeleteFolderFn DeleteFolder = nullptr;
    GlobalHeapFreeFn GlobalHeapFree = nullptr;
};

// The binding of the machine communication library "Corvlink": its module and every entry
// point the transfer library looks up. The library counts as loaded only when every one of
// them is there, so no caller ever meets a null entry point.
class CMachineComm : public CorvlinkEntryPoints {
public:
    // Loads the library at a full path and binds every export; false, with nothing bound,
    // when it does not load or lacks one of them. An earlier binding stays when this fails.
    bool Load(const std::filesystem::path& library);
    bool IsBound() const { return m_bound.load(); }

private:
    std::unique_ptr<platform::DynamicLibrary> m_library;
    std::atomic<bool> m_bound{false};
};

// The process-wide binding. It is made once, by whoever first needs the machine, and stays
// for the life of the process.
CMachineComm& MachineComm();

// Binds MachineComm() to "Corvlink" in the transfer library's folder unless it is bound
// already; false when the library is missing or incomplete. Safe from any thread.
bool LoadMachineCommLibrary();
