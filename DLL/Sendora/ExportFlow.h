#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "DLL/Corvlink/CorvlinkApi.h"

// The display-free part of the library's exports: the argument checks, the machine
// connection made before a dialog opens and the folder buffer handed back. The dialogs
// themselves are run by the caller-supplied runners (the library's wx layer).

// The arguments of WriteSendDialog and WriteSendStxDialog as they arrive.
struct WriteSendArgs {
    const std::uint8_t* image = nullptr;
    std::uint32_t byteCount = 0;
    const char16_t* fileName = nullptr;
    int statusCheck = 0;
    char16_t* folderBuffer = nullptr;
    std::uint32_t folderBufferBytes = 0;
    int* location = nullptr;
    const int* checkAndSelect = nullptr;
    int mode = 0;
    std::uint8_t deepFolders = 0;
    void* parent = nullptr;
};

// What the Write a Design dialog is built with. The dialog takes over the device.
struct WriteDesignRequest {
    CorvlinkDevice device = nullptr;
    std::span<const std::uint8_t> image;
    std::u16string fileName;
    int listKind = 0;
    bool machineEnabled = false;
    bool statusCheck = false;
    std::u16string startFolder;
    int* location = nullptr;
    const int* checkAndSelect = nullptr;
    int mode = 0;
    bool deepFolders = false;
    void* parent = nullptr;
};

// The dialog's modal result and, after IDOK, the folder written or sent to.
struct WriteDesignOutcome {
    int result = -1;
    std::u16string chosenFolder;
};
using WriteDesignRunner = std::function<WriteDesignOutcome(WriteDesignRequest&)>;

// What the File Manager is built with; it takes over the device.
struct ManageStxRequest {
    CorvlinkDevice device = nullptr;
    int listKind = 0;
    bool machineEnabled = false;
    int mode = 0;
    bool deepFolders = false;
    void* parent = nullptr;
};
using ManageStxRunner = std::function<int(ManageStxRequest&)>;

// WriteSendDialog (stx false) and WriteSendStxDialog (stx true): -1 for bad arguments or a
// missing machine library in modes 1 and 2, else the dialog's result. No runner: the
// dialog cannot be created (-1).
int RunWriteSendExport(const WriteSendArgs& args, bool stx, const WriteDesignRunner& runner);
// ManageStxDialog.
int RunManageStxExport(void* parent, std::uint8_t deepFolders, int mode, const ManageStxRunner& runner);

// The folder in a caller's buffer of `bytes` bytes: the text up to its first zero, never
// read past the buffer's size.
std::u16string ReadFolderBuffer(const char16_t* buffer, std::uint32_t bytes);
// Copies a folder and its terminating zero into the buffer when they fit; false (the
// buffer untouched) otherwise.
bool WriteFolderBuffer(char16_t* buffer, std::uint32_t bytes, std::u16string_view folder);
