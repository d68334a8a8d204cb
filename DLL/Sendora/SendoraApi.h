#pragma once

// The exports of the transfer library "Sendora" as a host binds them (dlsym by name). The
// host loads the library by full path from its own folder and calls these on its UI thread,
// inside its own running wx application. Window handles are wxWindow pointers (null for
// none); wide strings are UTF-16 (char16_t) ending with a zero; buffer sizes are in bytes.
// The image, the name and the folder buffer stay the caller's.
#include <cstdint>

extern "C" {

// Puts 1033 (English) or 1041 (Japanese, from "SendoraJ" beside the library) in force;
// non-zero when the language asked for is in force afterwards.
typedef int (*SendoraChangeLanguageFn)(int languageId);

// Connection Settings; the settings pointer is kept but never read or written. The dialog's
// result: 1 IDOK, 2 IDCANCEL, -1 when it cannot be created.
typedef int (*SendoraComSetDialogFn)(void* parent, void* settings);

// Write a Design for a design (WriteSendDialog) or an STX pattern (WriteSendStxDialog):
// the file image and its byte count, the file name with its extension, the status-check
// switch, a folder buffer (in: the last folder, out: the chosen one when it fits; may be
// null) and its size in bytes, the machine location (in/out; required in modes 1 and 2), the
// check-and-select value, the mode (0 removable drives, 1 machine, 2 both), the
// deep-folders flag and the parent window. -1 for bad arguments, a missing machine library
// in modes 1 and 2, or a dialog that cannot be created; else the dialog's result.
typedef int (*SendoraWriteSendDialogFn)(const std::uint8_t* image, std::uint32_t byteCount,
                                        const char16_t* fileName, int statusCheck, char16_t* folder,
                                        std::uint32_t folderBytes, int* location, const int* checkAndSelect,
                                        int mode, std::uint8_t deepFolders, void* parent);

// The File Manager for STX patterns.
typedef int (*SendoraManageStxDialogFn)(void* parent, std::uint8_t deepFolders, int mode);

} // extern "C"
