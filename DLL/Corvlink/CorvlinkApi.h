#pragma once

// The exports of the machine communication library "Corvlink" as the transfer library calls
// them. Every function is exported by name with C linkage; paths and names are UTF-16 texts
// ending with a zero. A machine path begins with a backslash and has "\" between its parts
// ("\\EMB\Spring"); a location is the machine's storage (1 built-in memory, 2 and 3 the USB
// flash drives in the machine). The results are 0 for success, else a host code 1..13 or a
// machine code 0x8000 + n. Buffers handed out by UploadList and UploadFile are given back
// with GlobalHeapFree.
#include <cstddef>
#include <cstdint>

extern "C" {

// A connected machine; null for none.
typedef void* CorvlinkDevice;

// Device-change notifications: the window (a wxWindow*) receives a wxThreadEvent of type
// wxEVT_THREAD with id CORVLINK_DEVICE_CHANGE_ID, its int CORVLINK_DEVICE_ARRIVAL or
// CORVLINK_DEVICE_REMOVAL and its extra long CORVLINK_DEVICE_TYPE_INTERFACE, whenever the
// machine comes or goes. Null when notifications cannot be delivered.
typedef void* (*RegisterMachineDeviceNotificationFn)(void* window);
typedef void (*UnregisterMachineDeviceNotificationFn)(void* notification);

// The connected machine, or null; *status 0 supported, 1 no machine, 2 not supported.
typedef CorvlinkDevice (*GetConnectedDeviceFn)(int reserved, int port, int* status);
// Releases a device handle.
typedef void (*CloseDeviceFn)(CorvlinkDevice device);
// 0 while the device answers; *type (may be null) receives the machine type.
typedef int (*GetMachineTypeFn)(CorvlinkDevice device, int* type);
// item 0 sewing mode, 3 machine state, 4 machine screen.
typedef int (*GetStatusFn)(CorvlinkDevice device, int item, std::uint8_t* value);
typedef int (*SetStatusFn)(CorvlinkDevice device, int item, std::uint8_t value);
typedef int (*UploadListFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* folder,
                            std::uint8_t** buffer, std::uint32_t* count);
typedef int (*DownloadFileFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                              const std::uint8_t* bytes, std::uint32_t count);
typedef int (*UploadFileFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                            std::uint8_t** buffer, std::uint32_t* count);
typedef int (*EraseFileFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* path);
typedef int (*SelectFileFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* path);
typedef int (*RenameFileFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* oldPath,
                            const char16_t* newName);
typedef int (*CreateFolderFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* parent,
                              const char16_t* name);
typedef int (*RenameFolderFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* oldPath,
                              const char16_t* newName);
typedef int (*DeleteFolderFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* folder);
typedef int (*UploadDesignFn)(CorvlinkDevice device, std::uint16_t location, const char16_t* path,
                              std::uint8_t** buffer, std::uint32_t* count);
typedef int (*GlobalHeapFreeFn)(std::uint8_t** buffer);

} // extern "C"

// The listing UploadList hands over: an int32 record count, then the records back to back,
// little endian. A record: int32 record length in bytes (the next record starts that far on),
// int32 kind (-1 a folder, else a file), eight bytes the PC does not read (the file size),
// then the name, zero-terminated, in the machine's 8-bit code page.
constexpr std::int32_t CORVLINK_LIST_FOLDER = -1;
constexpr std::int32_t CORVLINK_LIST_FILE = 0;
constexpr std::size_t CORVLINK_LIST_NAME_OFFSET = 16;

constexpr int CORVLINK_DEVICE_CHANGE_ID = 0x0219;
constexpr int CORVLINK_DEVICE_ARRIVAL = 0x8000;
constexpr int CORVLINK_DEVICE_REMOVAL = 0x8004;
constexpr long CORVLINK_DEVICE_TYPE_INTERFACE = 5;

// The status items of GetStatus.
constexpr int CORVLINK_STATUS_SEWING_MODE = 0;
constexpr int CORVLINK_STATUS_STATE = 3;
constexpr int CORVLINK_STATUS_SCREEN = 4;
