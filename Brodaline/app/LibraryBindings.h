#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>

#include "DLL/Peekwell/PeekwellExports.h"
#include "DLL/Sendora/SendoraApi.h"
#include "platform/DynamicLibrary.h"

class wxWindow;

// The exports of the transfer library (Sendora) and the preview library (Peekwell) that the
// program calls, as their own headers give them. Wide strings cross as UTF-16 with the byte
// sizes of their buffers; windows as wxWindow pointers.
// Switches the library's interface language; true when the language is in force afterwards.
using ChangeLanguageFn = std::remove_pointer_t<SendoraChangeLanguageFn>;
// Write a Design: image, its length, file name, status check, folder buffer (in/out) and its size
// in bytes, machine location (in/out), check-and-select value, mode, deep-folders flag, owner.
using WriteSendDialogFn = std::remove_pointer_t<SendoraWriteSendDialogFn>;
// The file dialog with a preview is PeekwellDialogFn of PeekwellExports.h: 1 when a path was chosen.

// Flags handed to the preview library's dialog: long names, overwrite prompt, hide read-only.
inline constexpr std::uint32_t kOpenDialogFlags = 0x200000 | 0x2 | 0x4;

// One library bound by name from a folder: the module and its exports, all or nothing.
struct CTransferLibrary {
    std::unique_ptr<platform::DynamicLibrary> module;
    ChangeLanguageFn* changeLanguage = nullptr;
    WriteSendDialogFn* writeSendDialog = nullptr;
    bool IsBound() const { return module != nullptr; }
};

struct CPreviewLibrary {
    std::unique_ptr<platform::DynamicLibrary> module;
    ChangeLanguageFn* changeLanguage = nullptr;
    PeekwellDialogFn* peekwellDialog = nullptr;
    bool IsBound() const { return module != nullptr; }
};

// The program's bindings of its two libraries: made once per run, never retried, released in
// the order transfer library then preview library. A library that lacks one of its exports is
// treated as not loaded: it is released again and none of its exports is kept.
class CLibraryBindings {
public:
    // Loads "Sendora" from the folder (absolute) and binds ChangeLanguage and WriteSendDialog;
    // on success calls ChangeLanguage with the language. True when bound (also when already).
    bool BindTransferLibrary(const std::filesystem::path& folder, int languageId);
    // The same for "Peekwell" with ChangeLanguage and PeekwellDialog.
    bool BindPreviewLibrary(const std::filesystem::path& folder, int languageId);
    void Release();

    const CTransferLibrary& Transfer() const { return m_transfer; }
    const CPreviewLibrary& Preview() const { return m_preview; }

private:
    CTransferLibrary m_transfer;
    CPreviewLibrary m_preview;
    bool m_transferTried = false;
    bool m_previewTried = false;
};

inline constexpr std::string_view kTransferLibraryName = "Sendora";
inline constexpr std::string_view kPreviewLibraryName = "Peekwell";
