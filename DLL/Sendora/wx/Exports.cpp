// The exports of the transfer library "Sendora". The host loads it by full path and calls
// them on its UI thread; the library runs inside the host's wx application and makes no
// second one. Wide strings are UTF-16 (char16_t) with the byte sizes of their buffers;
// window handles are wxWindow pointers (null for none).
#include <cstdint>

#include <wx/window.h>

#include "DLL/Sendora/ExportFlow.h"
#include "DLL/Sendora/SendoraApp.h"
#include "DLL/Sendora/SendoraApi.h"
#include "DLL/Sendora/wx/ComSetDlg.h"
#include "DLL/Sendora/wx/SendoraDialogs.h"
#include "DLL/Sendora/wx/SendoraWx.h"

// Gives the functions unmangled C names and keeps them visible in the shared library even when it
// is built with hidden visibility, so the host can look them up by name.
#define SENDORA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The cast back is valid only if the host converted a wxWindow pointer itself to void*; null stays
// null.
wxWindow* WindowOf(void* handle) {
    return static_cast<wxWindow*>(handle);
}

// Common body of the two write exports, which differ only in stx. It gathers the long parameter
// list into a WriteSendArgs and passes the dialog in as a function, so the flow in
// RunWriteSendExport needs no window code of its own.
int RunWriteSend(const std::uint8_t* image, std::uint32_t byteCount, const char16_t* fileName, int statusCheck,
                 char16_t* folder, std::uint32_t folderBytes, int* location, const int* checkAndSelect, int mode,
                 std::uint8_t deepFolders, void* parent, bool stx) {
    // Lives until the function returns, so it covers the whole export flow and not just the
    // dialog.
    CSendoraMessageScope messages(WindowOf(parent));
    WriteSendArgs args;
    args.image = image;
    args.byteCount = byteCount;
    args.fileName = fileName;
    args.statusCheck = statusCheck;
    args.folderBuffer = folder;
    args.folderBufferBytes = folderBytes;
    args.location = location;
    args.checkAndSelect = checkAndSelect;
    args.mode = mode;
    args.deepFolders = deepFolders;
    args.parent = parent;
    return RunWriteSendExport(args, stx, RunWriteDesignDialog);
}

} // namespace

SENDORA_EXPORT int ChangeLanguage(int languageId) {
    return CSendoraApp::Get().ChangeLanguage(languageId) ? 1 : 0;
}

// The connection type is left at its default, so the dialog opens on USB at every call. Returns
// what Run returns: 1, 2 or -1.
SENDORA_EXPORT int ComSetDialog(void* parent, void* settings) {
    CSendoraMessageScope messages(WindowOf(parent));
    CComSetDlg dialog(WindowOf(parent), settings);
    return dialog.Run();
}

SENDORA_EXPORT int WriteSendDialog(const std::uint8_t* image, std::uint32_t byteCount, const char16_t* fileName,
                                   int statusCheck, char16_t* folder, std::uint32_t folderBytes, int* location,
                                   const int* checkAndSelect, int mode, std::uint8_t deepFolders, void* parent) {
    return RunWriteSend(image, byteCount, fileName, statusCheck, folder, folderBytes, location, checkAndSelect, mode,
                        deepFolders, parent, false);
}

// Takes the same parameters in the same order as WriteSendDialog; only the final flag passed on
// differs.
SENDORA_EXPORT int WriteSendStxDialog(const std::uint8_t* image, std::uint32_t byteCount, const char16_t* fileName,
                                      int statusCheck, char16_t* folder, std::uint32_t folderBytes, int* location,
                                      const int* checkAndSelect, int mode, std::uint8_t deepFolders, void* parent) {
    return RunWriteSend(image, byteCount, fileName, statusCheck, folder, folderBytes, location, checkAndSelect, mode,
                        deepFolders, parent, true);
}

// The dialog is handed over as a function here too, leaving it to RunManageStxExport whether and
// with what request it runs.
SENDORA_EXPORT int ManageStxDialog(void* parent, std::uint8_t deepFolders, int mode) {
    CSendoraMessageScope messages(WindowOf(parent));
    return RunManageStxExport(parent, deepFolders, mode, RunFileManagerDialog);
}
